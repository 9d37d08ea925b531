#pragma once

namespace Com::Brenmoor::Talvane::Windows::Events {

/// The goal event window with its three tabs.
void RegisterEventWindows();

} // namespace Com::Brenmoor::Talvane::Windows::Events
