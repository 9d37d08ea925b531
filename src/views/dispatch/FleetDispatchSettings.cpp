#include "views/dispatch/FleetDispatchSettings.h"

#include "base/Numbers.h"
#include "model/codex/InstantHuntDefinition.h"
#include "model/codex/InstantMissionDefinition.h"
#include "model/regions/RegionOverview.h"

namespace Com::Brenmoor::Talvane {
namespace {

FleetDispatchSettings FromBattle(const auto& definition, const char* heading) {
    return {
        .sector_id = definition.battle._id,
        .name = heading,
        .description = definition.Name(),
        .x = SaturatingCast(definition.position.x),
        .y = SaturatingCast(definition.position.y),
    };
}

} // namespace

const FleetDispatchRestrictions& FleetDispatchSettings::DefaultRestrictions() {
    static const FleetDispatchRestrictions warships{
        .ValidShips = {ShipCategory::Corvette, ShipCategory::Destroyer, ShipCategory::Battleship, ShipCategory::Titan},
    };
    return warships;
}

FleetDispatchSettings FleetDispatchSettings::From(const InstantMissionDefinition& mission) {
    return FromBattle(mission, "{T:Dispatch_Mission}");
}

FleetDispatchSettings FleetDispatchSettings::From(const InstantHuntDefinition& bounty) {
    return FromBattle(bounty, "{T:Dispatch_Hunt}");
}

FleetDispatchSettings FleetDispatchSettings::From(const RegionOverview& region, int x, int y) {
    return {
        .sector_id = region._id,
        .name = region.Name(),
        .description = region.Description(),
        .x = x,
        .y = y,
        .restrictions = region.restriction.value_or(DefaultRestrictions()),
    };
}

} // namespace Com::Brenmoor::Talvane
