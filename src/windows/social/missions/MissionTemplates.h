#pragma once

namespace Com::Brenmoor::Talvane::Windows::Missions {

/// The missions window with its tabs, the login notice and the progress popups.
void RegisterMissionWindows();

} // namespace Com::Brenmoor::Talvane::Windows::Missions
