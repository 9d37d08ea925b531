#include "model/codex/DroneMissionDefinition.h"

namespace Com::Brenmoor::Talvane {

std::string DroneMissionDefinition::DescriptionShort() const {
    return "{T:DroneMission_" + EnumName(_id) + "Short}";
}

std::string DroneMissionDefinition::DescriptionLong() const {
    return "{T:DroneMission_" + EnumName(_id) + "Long}";
}

} // namespace Com::Brenmoor::Talvane
