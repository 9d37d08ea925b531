#pragma once

namespace Com::Brenmoor::Talvane {

/// Adds to the scene what every view relies on: the UI camera that casts the taps, the maker of windows, and what lies
/// above them all: the message popup, the pause panel, the tooltip and the toasts.
void CreateInterfaceRoot();

} // namespace Com::Brenmoor::Talvane
