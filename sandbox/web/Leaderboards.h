#pragma once

#include "model/events/LeaderboardItem.h"

#include <optional>
#include <string_view>

namespace Com::Brenmoor::Talvane::Sandbox {

class WebServer;
class World;

/// Serves the pages and the single entries of every leaderboard, ranked from the world as it is at each request.
void AddLeaderboardRoutes(WebServer& web, const World& world);

/// The row of that player or corporation on the board, its rank counted from 0 and its earlier rank the one it held a
/// day before; none when it is not on the board.
std::optional<LeaderboardItem> PlaceOn(const World& world, std::string_view board, std::string_view id);

} // namespace Com::Brenmoor::Talvane::Sandbox
