#pragma once

#include "base/DateTime.h"
#include "model/codex/LeagueClass.h"
#include "model/social/ModerationLevel.h"
#include "model/station/Stats.h"
#include "net/messaging/MessageFwd.h"

#include <optional>
#include <string>

namespace Com::Brenmoor::Talvane {

struct Station;

/// What everybody may know about a player.
struct PlayerProfile {
    std::string _id;
    DateTime dateAdded;
    Stats stats;
    std::optional<std::string> corporationId;
    int score = 0;
    ModerationLevel moderationLevel = ModerationLevel::User;
    int fleetBounty = 0;

    static PlayerProfile Read(const MessageDictionary& message);
    /// The player's own profile, which needs no request. A corporation they have only applied to is left out.
    static PlayerProfile From(const Station& station);

    LeagueClass League() const;
};

} // namespace Com::Brenmoor::Talvane
