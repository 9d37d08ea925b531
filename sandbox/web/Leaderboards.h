#pragma once

#include <optional>
#include <string_view>

namespace Com::Brenmoor::Talvane::Sandbox {

class WebServer;
class World;

/// Serves the pages and the single entries of every leaderboard, ranked from the world as it is at each request.
void AddLeaderboardRoutes(WebServer& web, const World& world);

/// The place of that player's row on the board, counted from 0; none when the player is not on it.
std::optional<int> RankOn(const World& world, std::string_view board, std::string_view playerId);

} // namespace Com::Brenmoor::Talvane::Sandbox
