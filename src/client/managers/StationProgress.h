#pragma once

namespace Com::Brenmoor::Talvane {

struct Station;

/// Finds what the player has achieved between two states of their station, queues the popups that celebrate it and
/// tells the platform's game services. A comparison that the codex has no data for is logged and left out.
void ReportStationProgress(const Station& before, const Station& after);

} // namespace Com::Brenmoor::Talvane
