/*
 * Decodes shared projects and derives their progress and the building they affect. The progress is
 * not stored: CurrentState compares the donated items with the cost and then asks the production.
 * What a project does to a building is held in optional detail records, which Concerns searches
 * for a building id.
 */
#include "model/corporations/CorporationProject.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

RegionBuildingLevelProject RegionBuildingLevelProject::Read(const MessageDictionary& message) {
    return {
        .buildingId = message.Required<std::string>("buildingId"),
        .level = message.Required<int>("level"),
    };
}

RegionBuildingModuleProject RegionBuildingModuleProject::Read(const MessageDictionary& message) {
    return {
        .buildingId = message.Required<std::string>("buildingId"),
        .moduleId = message.Required<std::string>("moduleId"),
        .slot = message.Required<int>("slot"),
    };
}

RegionBuildingCreateProject RegionBuildingCreateProject::Read(const MessageDictionary& message) {
    return {
        .parentBuildingId = message.Required<std::string>("parentBuildingId"),
        .buildingType = message.Required<BuildingType>("buildingType"),
    };
}

// The three detail records are optional, so code that uses one has to test it first, as Concerns
// does.
CorporationProject CorporationProject::Read(const MessageDictionary& message) {
    return {
        ._id = message.Nullable<std::string>("_id"),
        .dateAdded = message.Required<DateTime>("dateAdded"),
        .type = message.Required<ProjectType>("type"),
        .owner = message.Required<std::string>("owner"),
        .cost = message.Required<Inventory>("cost"),
        .items = message.Required<Inventory>("items"),
        .production = message.Required<Production>("production"),
        .buildingLevelProject = message.Optional<RegionBuildingLevelProject>("buildingLevelProject"),
        .buildingModuleProject = message.Optional<RegionBuildingModuleProject>("buildingModuleProject"),
        .buildingCreateProject = message.Optional<RegionBuildingCreateProject>("buildingCreateProject"),
    };
}

CorporationProject::State CorporationProject::CurrentState() const {
    // Funding is tested before the timer, so the production has no say until the cost is covered.
    // With a cost of 100 of one item, 60 donated means Funding; at 100 the production decides.
    if (!items.Contains(cost)) {
        return State::Funding;
    }
    return production.IsComplete() ? State::Completed : State::InProgress;
}

// A project that creates a building is matched by its parent, because the record holds no id for
// the new building. A project without any detail record concerns no building.
bool CorporationProject::Concerns(std::string_view buildingId) const {
    return (buildingModuleProject && buildingModuleProject->buildingId == buildingId) ||
           (buildingLevelProject && buildingLevelProject->buildingId == buildingId) ||
           (buildingCreateProject && buildingCreateProject->parentBuildingId == buildingId);
}

} // namespace Com::Brenmoor::Talvane
