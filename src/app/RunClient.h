#pragma once

#include "platform/Launch.h"

namespace Com::Brenmoor::Talvane {

/// Opens the window and the sound device, and plays until the player quits. Returns the exit status.
/// `prepareScene` may add to the scene before the game fills it.
int RunClient(const LaunchOptions& options, const std::function<void()>& prepareScene = {});

} // namespace Com::Brenmoor::Talvane
