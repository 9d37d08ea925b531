#pragma once

namespace Com::Brenmoor::Talvane::Startup {

/// Enters the settings window, the e-mail link window and the review prompt in the resources.
void RegisterSettingsWindows();

} // namespace Com::Brenmoor::Talvane::Startup
