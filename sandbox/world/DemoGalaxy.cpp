/*
 * Lays out the galaxy map: it replaces the world's regions with a fixed set, then puts on each the
 * outposts that corporations hold there and the landmarks that belong to it. Outposts are read
 * from the world's corporations, so these must be in place first. Items are numbered as they are
 * added, and the outposts' shares of control are worked out from those numbers, so outposts go in
 * before landmarks.
 */
#include "sandbox/world/DemoContent.h"

#include "world/regions/RegionAreaMap.h"

namespace Com::Brenmoor::Talvane::Sandbox {

// The regions as the maps know them.

namespace {

using Look = RegionVisualType;

constexpr float OutpostRange = 170;

struct Landmark {
    Look look;
    Vector2 position;
    /// Every region has it, unless one is named.
    const char* regionId = nullptr;
};

const Landmark Landmarks[] = {
    {Look::SecurityWarpGate, {-140, -140}},
    {Look::YellowSun, {560, 200}},
    {Look::UnstableWarpGate, {-640, -260}, RegionOverview::DeltaID},
    {Look::NightRavenBase, {760, -200}, RegionOverview::DeltaID},
    {Look::SecurityWarpGate, {620, -320}, RegionOverview::BeltId},
    {Look::NightRavenBase, {-420, 160}, RegionOverview::PvPAll},
    {Look::RavenRailgun, {-300, 240}, RegionOverview::PvPAll},
    {Look::XenoWarpGate, {-660, 140}, RegionOverview::XenoID},
};

// Ids count from 1 in the order of adding. They stay unique as long as items are only ever
// appended.
int NextItemId(const RegionOverview& region) {
    return static_cast<int>(region.items.size()) + 1;
}

/// The first point from there outwards that lies in no field or nebula.
Vector2 OpenSpaceFrom(const RegionOverview& region, Vector2 position) {
    // Each step moves the point a fifth further from the origin in the same direction: (-140,
    // -140) goes to (-168, -168), then to (-201.6, -201.6). A start at the origin itself would
    // never move, so a landmark needs a position other than zero.
    while (RegionAreaMap::Get(region._id).GetArea(position)) {
        position *= 1.2F;
    }
    return position;
}

// Takes only the parent buildings that stand in this region; a corporation with none here leaves
// it unchanged.
void AddOutposts(RegionOverview& region, const Corporation& corporation) {
    for (const RegionBuilding& building : corporation.buildings) {
        if (building.regionId != region._id || !building.IsParent()) {
            continue;
        }
        // Read once before the item is added, because the item and its area must carry the same
        // id.
        const int id = NextItemId(region);
        region.items.push_back({id, Look::Outpost_1, building.position, corporation._id});
        region.areas.push_back({id, building.position, corporation._id, building.name, OutpostRange});
        // Created with the first outpost, so a region without outposts gets no control record
        // here.
        if (!region.regionControl) {
            region.regionControl.emplace();
        }
        // Both figures fall with the id: the first outpost gives 35 and 2100, the second 25 and
        // 1500. They stay above zero up to id 4, which gives 5 and 300.
        region.regionControl->topCorps.push_back({corporation._id, 45 - 10 * id, 2700 - 600 * id});
    }
}

void AddLandmarks(RegionOverview& region) {
    for (const Landmark& landmark : Landmarks) {
        if (!landmark.regionId || region._id == landmark.regionId) {
            region.items.push_back({NextItemId(region), landmark.look, OpenSpaceFrom(region, landmark.position)});
        }
    }
}

} // namespace

void AddRegions(World& world) {
    using Flags = RegionOverview::RegionFlags;
    using enum ShipCategory;
    const FleetDispatchRestrictions lightShips{.ValidShips = {Corvette, Destroyer}};
    const FleetDispatchRestrictions lowLeagues{.ValidShips = {Corvette, Destroyer, Battleship},
                                               .maxClass = LeagueClass::Bronze};
    world.regions = {
        {._id = RegionOverview::TutorialID, .X = -9, .Y = -4, .flags = Flags::NoPvP},
        {._id = RegionOverview::TinyID, .X = -6, .Y = 1, .restriction = lightShips, .flags = Flags::SoloBattlesOnly},
        {._id = RegionOverview::BronzeID, .X = -3, .Y = -3, .restriction = lowLeagues},
        {._id = RegionOverview::DeltaID},
        {._id = RegionOverview::BeltId, .X = -1, .Y = 5, .flags = Flags::NoPvP},
        {._id = RegionOverview::WarID, .X = 5, .Y = -3},
        {._id = RegionOverview::PvPAll, .X = 5, .Y = 3},
        {._id = RegionOverview::XenoID, .X = 10, .requiresWarpKey = true},
    };
    // By reference, as the regions are filled in place.
    for (RegionOverview& region : world.regions) {
        for (const Corporation& corporation : world.corporations) {
            AddOutposts(region, corporation);
        }
        AddLandmarks(region);
    }
}

} // namespace Com::Brenmoor::Talvane::Sandbox
