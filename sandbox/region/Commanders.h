#pragma once

#include <string_view>

namespace Com::Brenmoor::Talvane {
struct RegionFleetStatus;
}

namespace Com::Brenmoor::Talvane::Sandbox {

class World;

/// Where that commander's fleet is out in space, in the record that the player's own fleet is kept in; null while it is
/// docked at their station, and for a name that the world does not know. A region shows the commander there and only
/// there, and a live battle or a call for aid takes them from there.
const RegionFleetStatus* WhereIs(World& world, std::string_view commanderId);

} // namespace Com::Brenmoor::Talvane::Sandbox
