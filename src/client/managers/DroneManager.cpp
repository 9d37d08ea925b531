#include "client/managers/DroneManager.h"

#include "model/station/DroneMissionType.h"

namespace Com::Brenmoor::Talvane {

std::vector<DroneMissionDefinition> DroneManager::GetCurrentMissions() {
    using enum DroneMissionType;
    return {
        {DroneMissionType::Resources, 0}, {AsteroidBeltOre, 2},       {AsteroidBeltHelium, 2}, {AsteroidBeltPyrite, 2},
        {DestroyedShipCores, 4},          {DestroyedShipResearch, 4}, {TraderChips, 8},
    };
}

} // namespace Com::Brenmoor::Talvane
