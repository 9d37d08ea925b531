#pragma once

#include "platform/Launch.h"

namespace Com::Brenmoor::Talvane {

/// Opens the window and the sound device, and plays until the player quits. Returns the exit status.
int RunClient(const LaunchOptions& options);

} // namespace Com::Brenmoor::Talvane
