#pragma once

#include "model/regions/FleetDispatchRestrictions.h"
#include "model/regions/SectorType.h"

#include <string>

namespace Com::Brenmoor::Talvane {

struct InstantHuntDefinition;
struct InstantMissionDefinition;
struct RegionOverview;

/// Where a fleet is about to be sent, and which fleets may go there.
struct FleetDispatchSettings {
    /// For a target without rules of its own: any warship, at any strength and in any league.
    static const FleetDispatchRestrictions& DefaultRestrictions();

    static FleetDispatchSettings From(const InstantMissionDefinition& mission);
    static FleetDispatchSettings From(const InstantHuntDefinition& bounty);
    static FleetDispatchSettings From(const RegionOverview& region, int x, int y);

    /// The id of the region or of the battle.
    std::string sector_id;
    std::string name;
    std::string description;
    SectorType sectorType = SectorType::Space;
    int x = 0;
    int y = 0;
    FleetDispatchRestrictions restrictions = DefaultRestrictions();
};

} // namespace Com::Brenmoor::Talvane
