#pragma once

#include "world/regions/RegionEntity.h"
#include "world/regions/RegionPayloads.h"

namespace Com::Brenmoor::Talvane {
struct RegionOverview;
}

namespace Com::Brenmoor::Talvane::Sandbox {

struct Account;
class LiveRegion;
class World;

/// One of the player's fleets as the others see it, in the shape of its strongest ship, with the bounty on the station.
/// It must not be empty.
RegionEntity PlayerFleet(const Account& account, int fleetId, Vector2 position);
/// The faction is a system name, such as "_Red Sun".
RegionEntity ComputerFleet(const std::string& faction, ShipHull hull, int strength, Vector2 position);
RegionEntity ResourceField(RegionEntityResourceComponent::RegionEntityResourceType resource, int amount,
                           Vector2 position);
RegionEntity Wreck(RegionVisualType type, Vector2 position);
RegionEntity ShieldedBuilding(RegionVisualType type, const std::string& corporationId, Vector2 position);

/// A commander's fleet arrives in the region that their record names, at a post beside their corporation's outpost,
/// and takes up a duty there.
void AddCommander(LiveRegion& region, World& world, Account& commander, AddEntityReason reason);

/// Fills a region with the landmarks of its overview, with rocks and wrecks in its fields, and with traffic.
void Populate(LiveRegion& region, World& world, const RegionOverview& overview);

} // namespace Com::Brenmoor::Talvane::Sandbox
