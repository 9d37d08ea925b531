#pragma once

#include "sandbox/battle/BattlePlan.h"
#include "world/regions/RegionEntity.h"
#include "world/regions/RegionPayloads.h"

#include <memory>

namespace Com::Brenmoor::Talvane {
struct RegionOverview;
}

namespace Com::Brenmoor::Talvane::Sandbox {

struct Account;
class LiveRegion;
class Skirmish;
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

/// The battle of a raider of the region that attacks a resident who holds their ground: the raider in the hulls that
/// it is seen in against the resident's fleet in space, from that moment, the defenders under the corporation that the
/// resident was a member of then.
BattlePlan StandPlan(World& world, const RegionEntity& raider, const Account& commander, const std::string& battleId,
                     DateTime from);
/// A raider of the region attacks a resident who holds their ground: the battle engine fights the raider in the
/// hulls that it is seen in against the resident's fleet in space, as if from that time, and leaves it unrecorded.
/// The same raider, commander, id and time give the same battle.
std::unique_ptr<Skirmish> FightStand(World& world, const RegionEntity& raider, const Account& commander,
                                     const std::string& battleId, DateTime from);

/// Fills a region with the landmarks of its overview, with rocks and wrecks in its fields, and with traffic.
void Populate(LiveRegion& region, World& world, const RegionOverview& overview);

} // namespace Com::Brenmoor::Talvane::Sandbox
