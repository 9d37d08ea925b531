/*
 * Declares the call that registers the drone bay and mission windows.
 */
#pragma once

namespace Com::Brenmoor::Talvane::Windows::Drones {

void RegisterDroneWindows();

} // namespace Com::Brenmoor::Talvane::Windows::Drones
