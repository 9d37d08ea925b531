/*
 * Returns the full mission list in the order the definitions supply it.
 */
#include "client/managers/DroneManager.h"

namespace Com::Brenmoor::Talvane {

std::vector<DroneMissionDefinition> DroneManager::GetCurrentMissions() {
    return DroneMissionDefinition::All();
}

} // namespace Com::Brenmoor::Talvane
