#pragma once

namespace Com::Brenmoor::Talvane {

/// Adds to the scene what every view relies on: the UI camera that casts the taps, the message popup and the pause
/// panel.
void CreateInterfaceRoot();

} // namespace Com::Brenmoor::Talvane
