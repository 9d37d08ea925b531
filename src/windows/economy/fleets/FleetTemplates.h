/*
 * Declares the call that registers the layouts of the fleet windows.
 */
#pragma once

namespace Com::Brenmoor::Talvane::Windows::Fleets {

void RegisterFleetWindows();

} // namespace Com::Brenmoor::Talvane::Windows::Fleets
