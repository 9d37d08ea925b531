#pragma once

#include <string_view>

namespace Com::Brenmoor::Talvane {

/// Where the player's activity would be published for their friends outside the game. This build publishes nothing.
class DiscordManager {
public:
    static void SetStatus(std::string_view /*state*/, std::string_view /*details*/) {}
    static void ClearStatus() {}
};

} // namespace Com::Brenmoor::Talvane
