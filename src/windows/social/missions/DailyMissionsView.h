#pragma once

namespace Com::Brenmoor::Talvane::Windows::Missions {

/// Shows the daily drop, the daily goal and the major reward.
class DailyMissionsView {
public:
    /// Asks the server for the daily missions when those held are stale.
    static void RefreshIfRequired();
};

} // namespace Com::Brenmoor::Talvane::Windows::Missions
