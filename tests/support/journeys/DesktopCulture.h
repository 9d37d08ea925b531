#pragma once

#include "base/Culture.h"

#include <string_view>

namespace Com::Brenmoor::Talvane {

/// Makes the desktop's locale that one while it lives, as if the player's desktop were set so.
struct DesktopCulture {
    explicit DesktopCulture(std::string_view locale) { Culture::SetDesktop(Culture::Named(locale)); }
    ~DesktopCulture() { Culture::SetDesktop(Culture::Invariant()); }
    DesktopCulture(const DesktopCulture&) = delete;
    DesktopCulture& operator=(const DesktopCulture&) = delete;
};

} // namespace Com::Brenmoor::Talvane
