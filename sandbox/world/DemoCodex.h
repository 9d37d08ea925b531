#pragma once

#include "net/messaging/MessageDictionary.h"

#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane::Sandbox {

/// The codex of the demo world, as the station server sends it. Names are translation tags wherever the language
/// packs have one. An item's icon is the id of its family, and so is a hull's.
MessageDictionary DemoCodexMessage();

/// A bounty hunt of the galaxy map: pirates at a level, at a place on the innermost orbit.
struct HuntDraft {
    std::string id;
    int level = 0;
    /// Where on the orbit, counterclockwise from the right.
    float degrees = 0;
    std::string pirates;
};

/// The levels that a hunt's battle can be drawn at.
inline constexpr int LowestHuntLevel = 1;
inline constexpr int HighestHuntLevel = 23;
/// The stretch of the innermost orbit that the missions take, in degrees, which no hunt lies on.
inline constexpr float MissionsFromDegrees = 255;
inline constexpr float MissionsSpanDegrees = 30;

/// The bounty hunts that a player is offered until they beat one.
std::vector<HuntDraft> DemoHunts();
/// The hunt in its wire form.
MessageDictionary HuntMessage(const HuntDraft& hunt);
/// The bounty hunts that every player is offered at first, which `World::hunts` holds as fought.
MessageList DemoHuntsMessage();

} // namespace Com::Brenmoor::Talvane::Sandbox
