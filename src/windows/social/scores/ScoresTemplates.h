#pragma once

#include "ui/kit/Node.h"

namespace Com::Brenmoor::Talvane::Windows {

class LeaderboardItemDisplay;
class ReplayLeadeboardItem;

/// The row of a stored battle, for any list of replays.
Kit::Node ReplayRowTemplate(ReplayLeadeboardItem& row);
/// The leaderboard rows of a player and of a corporation.
Kit::Node PlayerScoreRowTemplate(LeaderboardItemDisplay& row);
Kit::Node CorporationScoreRowTemplate(LeaderboardItemDisplay& row);

void RegisterScoresWindows();

} // namespace Com::Brenmoor::Talvane::Windows
