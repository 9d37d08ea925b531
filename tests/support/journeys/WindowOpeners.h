#pragma once

#include "sandbox/Backend.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// One way into a window, and the window that it must show.
struct WindowOpener {
    std::string_view name;
    std::function<void()> open;
    std::string_view window;
    /// False for a window that does its work and goes, which is then checked only as it opens.
    bool stays = true;
};

/// Every opener of `GameWindowController`, for the veteran `ann` at home: the ways into each window that a journey can
/// walk. The ones that leave home for a battle come last.
std::vector<WindowOpener> WindowOpeners(Sandbox::Backend& sandbox, const Sandbox::Account& ann);

/// The class of the top window that is open, or nothing.
std::string ShownWindow();

} // namespace Com::Brenmoor::Talvane
