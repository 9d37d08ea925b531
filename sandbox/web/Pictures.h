#pragma once

#include "sandbox/web/WebMessages.h"

#include <string_view>

namespace Com::Brenmoor::Talvane::Sandbox {

/// A view of space with a planet, the same for the same subject (by default the name): a JPEG if the name ends in
/// ".jpg", or else a PNG.
WebResponse PaintPicture(std::string_view name, int width, int height);
WebResponse PaintPicture(std::string_view name, int width, int height, std::string_view subject);

} // namespace Com::Brenmoor::Talvane::Sandbox
