#pragma once

namespace Com::Brenmoor::Talvane::Sandbox {

class WebServer;
class World;

/// Serves the pages and the single entries of every leaderboard, ranked from the world as it is at each request.
void AddLeaderboardRoutes(WebServer& web, const World& world);

} // namespace Com::Brenmoor::Talvane::Sandbox
