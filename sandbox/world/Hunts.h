#pragma once

#include "base/DateTime.h"
#include "net/messaging/MessageList.h"

#include <optional>
#include <string>

namespace Com::Brenmoor::Talvane::Sandbox {

class World;
struct Account;

/// Where a hunt of the galaxy map stands for one player, once they have beaten it: each player's offer follows their
/// own victories.
struct HuntStanding {
    std::string id;
    /// Where on the innermost orbit, and at what level, as it was offered when they last beat it, or as it came back.
    float degrees = 0;
    int level = 0;
    /// When they beat it, while it has yet to come back; none once it has.
    std::optional<DateTime> beatenAt;

    bool operator==(const HuntStanding&) const = default;
};

/// A beaten hunt stays away from the player who beat it for a while drawn between these.
inline constexpr float SoonestHuntReturnMinutes = 25;
inline constexpr float LatestHuntReturnMinutes = 60;

/// The hunts on offer to the player at that time, in their wire form. One that they beat comes back 25 to 60 minutes
/// later, drawn anew: elsewhere on its orbit, clear of the other hunts and of the missions, and a level up or down.
MessageList HuntsOffered(const World& world, const Account& player, DateTime at);
/// The player beat that hunt, as they were offered it then: it leaves their offer until it comes back. Those that
/// came back by then stay where they came back to.
void BeatHunt(Account& player, const std::string& id, DateTime at);

} // namespace Com::Brenmoor::Talvane::Sandbox
