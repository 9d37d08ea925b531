#include "sandbox/region/DemoRegions.h"

#include "base/Ranges.h"
#include "base/Uuid.h"
#include "model/Exp.h"
#include "sandbox/battle/BattlePlan.h"
#include "sandbox/battle/Skirmish.h"
#include "sandbox/battle/Tally.h"
#include "sandbox/region/LiveRegion.h"
#include "sandbox/world/DemoContent.h"
#include "sandbox/world/World.h"
#include "world/regions/RegionAreaMap.h"

namespace Com::Brenmoor::Talvane::Sandbox {
namespace {

using Look = RegionVisualType;
using Resource = RegionEntityResourceComponent::RegionEntityResourceType;

constexpr const char* RedSun = "_Red Sun";
constexpr const char* NightRaven = "_Night Raven";
constexpr int FindsPerArea = 6;

constexpr std::array Wrecks{Look::Debris_Ship_1, Look::Debris_Ship_2, Look::Debris_Junk_1, Look::Debris_Junk_2,
                            Look::Debris_Junk_3, Look::Debris_Junk_4, Look::Debris_Junk_5};
constexpr std::array Buildings{Look::Outpost_1,      Look::CoreOutpost_1,     Look::PrimaryOutpost_1,
                               Look::AsteroidMine_1, Look::ShieldGenerator_1, Look::DefenseHanger_1};
constexpr std::array RaiderHulls{ShipHull::Corsair_1, ShipHull::Predator_1, ShipHull::Arbiter_1, ShipHull::Goliath_1};
/// Heavier hulls would outgun a new commander's corvettes however weak their weapons.
constexpr std::array TraineeRaiderHulls{ShipHull::Corsair_1, ShipHull::Predator_1};

/// "Corsair_3" looks like a "Corsair".
Look LookOf(ShipHull hull) {
    const std::string name = EnumName(hull);
    return ParseEnum<Look>(name.substr(0, name.find('_'))).value_or(Look::Corsair);
}

/// Turned by an angle that follows from its place, so that no two neighbours lie alike.
RegionEntity Scenery(Look type, Vector2 position) {
    const float rotation = Repeat(position.x * 37 + position.y * 11, 360);
    return {.CoreComponent = {.visualType = type, .position = position, .rotation = rotation}};
}

Vector2 PointIn(const AreaDefinition& area, Random& random) {
    const AreaDefinition::Triangle& triangle = random.Pick(area.Triangles);
    return glm::mix(glm::mix(triangle.a, triangle.b, random.Value()), triangle.c, random.Range(0.1F, 0.6F));
}

/// Next to the home corporation's outpost, where there is one.
Vector2 HubOf(const RegionOverview& overview) {
    const auto home = std::ranges::find(overview.items, World::HomeCorporation, &RegionOverviewItem::corporationId);
    return home == overview.items.end() ? Vector2(0) : home->position - Vector2(26, 14);
}

/// A corporation's building at the level that its own rows show, with a shield that its level gives, whole until
/// someone bombards it.
RegionEntity CorporationBuilding(Look type, const RegionBuilding& held) {
    RegionEntity building = ShieldedBuilding(type, held.corporationId, held.position);
    building.BuildingComponent->level = held.level;
    const int shield = 4000 + 3000 * held.level;
    building.ShieldComponent = {.strength = shield, .strengthMax = shield};
    return building;
}

void AddLandmarks(LiveRegion& region, const World& world, const RegionOverview& overview) {
    for (const RegionOverviewItem& item : overview.items) {
        const bool isBuilding = item.corporationId && std::ranges::count(Buildings, item.itemType) > 0;
        if (!isBuilding) {
            region.Add(Scenery(item.itemType, item.position));
            continue;
        }
        const Corporation* holder = FindBy(world.corporations, &Corporation::_id, *item.corporationId);
        const RegionBuilding* held =
            holder ? FindBy(holder->buildings, &RegionBuilding::position, item.position) : nullptr;
        region.Add(held ? CorporationBuilding(item.itemType, *held)
                        : ShieldedBuilding(item.itemType, *item.corporationId, item.position));
    }
    for (const Corporation& corporation : world.corporations) {
        for (const RegionBuilding& building : corporation.buildings) {
            const bool isListed = std::ranges::count(overview.items, building.position, &RegionOverviewItem::position);
            if (building.regionId == overview._id && building.type == BuildingType::AsteroidMine && !isListed) {
                region.Add(CorporationBuilding(Look::AsteroidMine_1, building));
            }
        }
    }
    for (const RegionOverviewArea& area : overview.areas) {
        region.Add(RegionTotem{.CoreComponent = {.position = area.position, .range = area.range},
                               .InfluenceAreaComponent = {{area.corporationId, area.name}}});
    }
}

/// The strongest fleet of the game's own that the region holds. New commanders learn to fly in the tutorial region, so
/// none there outmatches the fleet that a new station starts with.
int RaiderCeiling(const RegionOverview& overview) {
    constexpr int Strongest = 39;
    if (overview._id != RegionOverview::TutorialID) {
        return Strongest;
    }
    Account newcomer;
    EquipNewPlayer(newcomer);
    return std::min(newcomer.station.GetFleet(0)->RatingLevel(), Strongest);
}

/// What the region's raiders fly, by its level; its beaten raiders come back as the same kind.
LiveRegion::Raiders RaidersOf(const RegionOverview& overview) {
    const int ceiling = RaiderCeiling(overview);
    const bool isTutorial = overview._id == RegionOverview::TutorialID;
    return {
        .hulls = isTutorial ? std::vector(TraineeRaiderHulls.begin(), TraineeRaiderHulls.end())
                            : std::vector(RaiderHulls.begin(), RaiderHulls.end()),
        .factions = {RedSun, NightRaven},
        .weakest = std::min(8, ceiling / 2),
        .strongest = ceiling,
    };
}

void AddRaider(LiveRegion& region, Random& random, Vector2 centre, float radius) {
    const char* faction = random.Chance(0.5F) ? RedSun : NightRaven;
    const ShipHull hull = random.Pick(region.raiders.hulls);
    const int strength = random.Range(region.raiders.weakest, region.raiders.strongest + 1);
    const int id = region.Add(ComputerFleet(faction, hull, strength, centre + random.OnUnitCircle() * radius));
    region.Patrol(id, centre, radius);
    region.Prowl(id);
    region.grounds.push_back({centre, radius});
    ++region.raiders.most;
}

/// A rock or a wreck, as suits that kind of space.
RegionEntity FindIn(SectorType type, Vector2 position, Random& random) {
    const int amount = random.Range(40, 300) * 100;
    switch (type) {
    case SectorType::DebrisField:
        return Wreck(random.Pick(Wrecks), position);
    case SectorType::GasCloud:
    case SectorType::Nebula:
        return ResourceField(random.Chance(0.7F) ? Resource::Helium3 : Resource::Oxilium, amount, position);
    default:
        return ResourceField(random.Chance(0.7F) ? Resource::Ore : Resource::Pyrite, amount, position);
    }
}

void AddOutlands(LiveRegion& region, const RegionOverview& overview, Random& random) {
    constexpr float HubClearance = 90;
    for (const AreaDefinition& area : RegionAreaMap::Get(overview._id).areas) {
        for (int count = 0; count < FindsPerArea; ++count) {
            if (const Vector2 place = PointIn(area, random); glm::distance(place, region.hub) > HubClearance) {
                region.Add(FindIn(area.Type, place, random));
            }
        }
        AddRaider(region, random, PointIn(area, random), 60);
    }
    // Nobody should arrive at a landmark to find nothing to do.
    for (const RegionOverviewItem& item : overview.items) {
        if (glm::distance(item.position, region.hub) > HubClearance) {
            region.Add(FindIn(SectorType::Space, item.position + Vector2(-34, 6), random));
            region.Add(FindIn(SectorType::DebrisField, item.position + Vector2(14, -32), random));
            AddRaider(region, random, item.position, 55);
        }
    }
}

void AddHub(LiveRegion& region, const RegionOverview& overview) {
    const bool isTutorial = overview._id == RegionOverview::TutorialID;
    const int ceiling = RaiderCeiling(overview);
    const auto near = [&](float x, float y) { return region.hub + Vector2(x, y); };

    region.Add(ResourceField(Resource::Ore, 24'000, near(-17, 9)));
    region.Add(ResourceField(Resource::Pyrite, 480'000, near(-36, 24)));
    region.Add(ResourceField(Resource::Oxilium, 6500, near(-58, -6)));
    region.Add(ResourceField(Resource::Helium3, 15'000, near(4, 52)));
    region.Add(Scenery(Look::MassiveAsteroid, near(-70, 48)));
    region.Add(Wreck(Look::Debris_Ship_1, near(15, -11)));
    region.Add(Wreck(Look::Debris_Junk_2, near(-8, -38)));
    // Security keeps the raiders' bases out of the space where new commanders learn to fly.
    if (!isTutorial) {
        region.Add(ShieldedBuilding(Look::NightRavenBase, NightRaven, near(-30, -78)));
    }
    // A raider keeps watch by the hub for a while before it goes prowling like the others.
    const int watch = region.Add(ComputerFleet(RedSun, ShipHull::Corsair_1, std::min(14, ceiling), near(-26, -6)));
    region.Orbit(watch, near(-32, -8));
    region.Prowl(watch);
    ++region.raiders.most;
    region.Patrol(region.Add(ComputerFleet("_Vortec Inc", ShipHull::Startrader_1, std::min(6, ceiling), near(-10, 40))),
                  near(-10, 90), 60);
}

enum class Duty { Mine, Orbit, Patrol, Defend };

/// Where the commanders around one outpost, or around the hub, stand in turn, and what each of them is doing.
struct Post {
    Vector2 offset;
    Duty duty;
};
constexpr std::array Posts{
    Post{{-23, 27}, Duty::Mine},   Post{{12, 26}, Duty::Orbit},   Post{{60, 40}, Duty::Patrol},
    Post{{46, -46}, Duty::Defend}, Post{{90, -60}, Duty::Patrol}, Post{{-64, -28}, Duty::Orbit},
    Post{{24, 78}, Duty::Mine},    Post{{-86, 12}, Duty::Patrol},
};

/// Beside the commander's corporation's outpost in the region, or else at the hub.
Vector2 AnchorOf(const LiveRegion& region, World& world, const Account& commander, const std::string& regionId) {
    if (const Corporation* corporation =
            world.FindCorporation(commander.station.CorporationIDAccepted().value_or(""))) {
        for (const RegionBuilding& building : corporation->buildings) {
            if (building.regionId == regionId && building.IsParent()) {
                return building.position - Vector2(26, 14);
            }
        }
    }
    return region.hub;
}

/// How many commanders' fleets are already at their posts around that place.
std::size_t TakenPostsAround(const LiveRegion& region, World& world, Vector2 anchor) {
    constexpr float PostsReach = 150;
    return static_cast<std::size_t>(std::ranges::count_if(region.Entities(), [&](const auto& entry) {
        const RegionEntity& entity = entry.second;
        const bool isCommanders = entity.FleetComponent && world.FindAccount(entity.CoreComponent.owner.value_or(""));
        return isCommanders && glm::distance(entity.Position(), anchor) < PostsReach;
    }));
}

/// One of the region's raiders warps in on the resident's fleet, which holds its ground until the battle engine has
/// fought it out. Only a resident who plays, free of anything else, until it ends stands; and only while a raider of
/// the region's is free to come. Returns whether the battle began.
bool Stand(LiveRegion& region, World& world, const Account& commander, int fleetId) {
    // A region that catches up has the commander arrive, and stand, at that moment of its past.
    const DateTime now = region.Now();
    if (!IsResident(commander.Id()) || !commander.timeline.IsFree(now, now + Skirmish::TimeLimit)) {
        return false;
    }
    const int raiderId = region.Summon(region.PositionOf(fleetId) - Vector2(8, 6));
    if (raiderId == 0) {
        return false;
    }
    const std::string battleId = NewUuid();
    const std::unique_ptr<Skirmish> fought = FightStand(world, *region.Find(raiderId), commander, battleId, now);
    region.StartStand(raiderId, fleetId, battleId, now, now.AddSeconds(fought->Result()->timeStamp),
                      LoserOf(fought->Result()->state));
    return true;
}

} // namespace

BattlePlan StandPlan(World& world, const RegionEntity& raider, const Account& commander, const std::string& battleId,
                     DateTime from) {
    const World::CodexInUse lent(world);
    std::vector<ShipHull> hulls;
    std::ranges::transform(raider.FleetComponent.value().ships, std::back_inserter(hulls), &ShipLiteInfo::hull);
    return {
        .id = battleId,
        .fleets = {FleetPlan::OfHulls(raider.CoreComponent.owner.value_or(""), BattleSide::Attacker, hulls),
                   FleetPlan::OfCommander(commander, BattleSide::Defender)},
        .attackingCorpId = raider.CoreComponent.corporationId,
        .defendingCorpId = world.CorporationAt(commander, from),
    };
}

std::unique_ptr<Skirmish> FightStand(World& world, const RegionEntity& raider, const Account& commander,
                                     const std::string& battleId, DateTime from) {
    const World::CodexInUse lent(world);
    auto battle = std::make_unique<Skirmish>(StandPlan(world, raider, commander, battleId, from), from);
    while (!battle->IsOver()) {
        battle->Tick();
    }
    return battle;
}

void AddCommander(LiveRegion& region, World& world, Account& commander, AddEntityReason reason) {
    RegionFleetStatus& out = commander.status.regionFleetStatus.value();
    const Vector2 anchor = AnchorOf(region, world, commander, out.sectorId);
    const std::size_t turn = TakenPostsAround(region, world, anchor);
    const Post& post = Posts.at(turn % Posts.size());
    const Vector2 position = anchor + post.offset * (1 + 0.6F * static_cast<float>(turn / Posts.size()));
    out.position = position;
    out.action = FleetAction::Moving;

    const int id = region.Add(PlayerFleet(commander, out.stationFleetId, position), reason);
    constexpr float AnyDistance = 1e6F;
    const RegionEntity* field = post.duty == Duty::Mine ? region.RockToMine(position, AnyDistance) : nullptr;
    if (field) {
        out.action = FleetAction::Mining;
        region.Work(id, RegionEntityAnimationType::Mining, field->Id());
    } else if (post.duty == Duty::Patrol) {
        region.Patrol(id, position + Vector2(10, -10), 45);
    } else if (post.duty == Duty::Defend && Stand(region, world, commander, id)) {
        // Held where they stand until the battle is over.
    } else {
        region.Orbit(id, position + Vector2(14, -12));
    }
    region.Roam(id, position);
}

namespace {

/// Every commander whose fleet is out in this region, as their record says, around their corporation's outpost.
void AddCommanders(LiveRegion& region, World& world, const RegionOverview& overview) {
    for (Account& commander : world.accounts) {
        const std::optional<RegionFleetStatus>& out = commander.status.regionFleetStatus;
        if (out && out->sectorId == overview._id && !region.FindByOwner(commander.Id())) {
            AddCommander(region, world, commander, AddEntityReason::None);
        }
    }
}

void AddInvasion(LiveRegion& region, Vector2 position) {
    const DateTime now = DateTime::UtcNow();
    region.Add(Scenery(Look::XenoWarpGate, position));
    region.Add(RegionTotem{.CoreComponent = {.position = position, .range = 45},
                           .InvasionComponent = {{now, now.AddSeconds(6 * 3600)}}});
    for (const Vector2& offset : {Vector2(20, 0), Vector2(-14, 22)}) {
        region.Orbit(region.Add(ComputerFleet("_Xeno", ShipHull::XenoDestroyer_1, 55, position + offset)), position);
    }
}

} // namespace

RegionEntity PlayerFleet(const Account& account, int fleetId, Vector2 position) {
    const Shared<StationFleet> fleet = account.station.GetFleet(fleetId);
    // What a battle has destroyed is not out in space, and the fleet is only as strong as what is.
    std::vector<ShipLiteInfo> ships;
    int rating = 0;
    for (const Shared<Ship>& ship : fleet->ships) {
        if (FleetPlan::Flies(*ship)) {
            ships.push_back({ship->Hull(), ship->RatingLevel()});
            rating += ship->Rating();
        }
    }
    const ShipHull strongest = ships.empty() ? ShipHull{} : std::ranges::max(ships, {}, &ShipLiteInfo::strength).hull;
    RegionEntity shown{
        .CoreComponent = {.visualType = LookOf(strongest),
                          .position = position,
                          .rotation = 60,
                          .owner = account.Id(),
                          .corporationId = account.station.CorporationIDAccepted()},
        .FleetComponent = {{ships}},
        .BattleComponent = {{.strength = Exp::ShipExpToLevel(rating)}},
    };
    if (account.station.fleetBounty > 0) {
        shown.BountyComponent = {account.station.fleetBounty};
    }
    return shown;
}

RegionEntity ComputerFleet(const std::string& faction, ShipHull hull, int strength, Vector2 position) {
    return {
        .CoreComponent = {.visualType = LookOf(hull), .position = position, .owner = faction, .corporationId = faction},
        .FleetComponent = {{std::vector(2, ShipLiteInfo{hull, strength / 2})}},
        .BattleComponent = {{.strength = strength}},
    };
}

RegionEntity ResourceField(Resource resource, int amount, Vector2 position) {
    constexpr std::array Looks{Look::OreAsteroid, Look::PyriteAsteroid, Look::Helium3Cloud, Look::OxiAsteroid};
    RegionEntity field = Scenery(Looks.at(static_cast<std::size_t>(resource)), position);
    field.ResourceComponent = {.resource = resource, .amount = amount};
    return field;
}

RegionEntity Wreck(Look type, Vector2 position) {
    RegionEntity wreck = Scenery(type, position);
    wreck.SalvageComponent = {.difficulty = 1};
    return wreck;
}

RegionEntity ShieldedBuilding(Look type, const std::string& corporationId, Vector2 position) {
    RegionEntity building = Scenery(type, position);
    building.CoreComponent.corporationId = corporationId;
    building.BuildingComponent = {.level = 2};
    building.BattleComponent = {.strength = 120};
    building.ShieldComponent = {.strength = 8400};
    return building;
}

void Populate(LiveRegion& region, World& world, const RegionOverview& overview) {
    Random random(11);
    region.hub = HubOf(overview);
    region.raiders = RaidersOf(overview);
    AddLandmarks(region, world, overview);
    AddHub(region, overview);
    AddOutlands(region, overview, random);
    AddCommanders(region, world, overview);
    if (overview._id != RegionOverview::TutorialID) {
        AddInvasion(region, region.hub + Vector2(-120, 170));
    }
}

} // namespace Com::Brenmoor::Talvane::Sandbox
