#pragma once

#include <string>

namespace Com::Brenmoor::Talvane {

/// Decides which view of the world is shown.
class WorldController {
public:
    static bool IsViewingBattle();
    /// Joins the player's own live battle, and opens any other as a replay.
    static void ViewBattle(const std::string& battleId);
};

} // namespace Com::Brenmoor::Talvane
