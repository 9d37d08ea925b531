#pragma once

#include "ui/windows/Window.h"

namespace Com::Brenmoor::Talvane {

/// A window whose template is all there is to it.
class GenericPopupWindow final : public Window {};

} // namespace Com::Brenmoor::Talvane
