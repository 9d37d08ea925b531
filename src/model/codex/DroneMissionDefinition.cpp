/*
 * Lists the drone missions in code, not from a codex message, and builds their translation tags
 * from the enum names.
 */
#include "model/codex/DroneMissionDefinition.h"

namespace Com::Brenmoor::Talvane {

std::string DroneMissionDefinition::DescriptionShort() const {
    // Resources gives {T:DroneMission_ResourcesShort}, so renaming an enumerator also changes its
    // tag.
    return "{T:DroneMission_" + EnumName(_id) + "Short}";
}

std::string DroneMissionDefinition::DescriptionLong() const {
    return "{T:DroneMission_" + EnumName(_id) + "Long}";
}

std::vector<DroneMissionDefinition> DroneMissionDefinition::All() {
    using enum DroneMissionType;
    // Kept in rising order of bay level, from 0 to 8.
    return {
        {Resources, 0},          {AsteroidBeltOre, 2},       {AsteroidBeltHelium, 2}, {AsteroidBeltPyrite, 2},
        {DestroyedShipCores, 4}, {DestroyedShipResearch, 4}, {TraderChips, 8},
    };
}

} // namespace Com::Brenmoor::Talvane
