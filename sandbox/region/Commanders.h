#pragma once

#include "base/DateTime.h"

#include <optional>
#include <string_view>

namespace Com::Brenmoor::Talvane {
struct RegionFleetStatus;
}

namespace Com::Brenmoor::Talvane::Sandbox {

class World;
struct Account;

/// Where that commander's fleet is out in space, in the record that the player's own fleet is kept in; null while it is
/// docked at their station, and for a name that the world does not know. A region shows the commander there and only
/// there, and a live battle or a call for aid takes them from there.
const RegionFleetStatus* WhereIs(World& world, std::string_view commanderId);

/// The first moment after `after`, and not after `by`, at which the resident's timeline takes their fleet out of the
/// region that it was in: their time of play ends, the yard takes the fleet, or a battle of the world's that is fought
/// away from the regions begins. None when nothing does by then.
std::optional<DateTime> LeavesAt(const World& world, const Account& resident, DateTime after, DateTime by);
/// The latest moment after `after`, and not after `by`, at which the resident's timeline sends their fleet out to a
/// region, as their time of play begins or the fleet comes out of the yard, when it stays out from then until `by`.
/// None when their fleet has been out since `after`, or is not out at `by`.
std::optional<DateTime> ComesAt(const World& world, const Account& resident, DateTime after, DateTime by);

} // namespace Com::Brenmoor::Talvane::Sandbox
