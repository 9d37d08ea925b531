#pragma once

#include "base/DateTime.h"
#include "base/EnumNames.h"
#include "model/Inventory.h"
#include "model/regions/BuildingType.h"
#include "model/station/Production.h"
#include "net/messaging/MessageFwd.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Com::Brenmoor::Talvane {

/// Raises a building to a level.
struct RegionBuildingLevelProject {
    std::string buildingId;
    int level = 0;

    static RegionBuildingLevelProject Read(const MessageDictionary& message);
};

/// Fits a module into a slot of a building.
struct RegionBuildingModuleProject {
    std::string buildingId;
    std::string moduleId;
    int slot = 0;

    static RegionBuildingModuleProject Read(const MessageDictionary& message);
};

/// Adds a building to an outpost.
struct RegionBuildingCreateProject {
    std::string parentBuildingId;
    BuildingType buildingType{};

    static RegionBuildingCreateProject Read(const MessageDictionary& message);
};

/// Work that the members pay for together: it collects donations, and once they cover the cost it runs on a timer.
struct CorporationProject {
    NAMED_MEMBER_ENUM(ProjectType, std::uint8_t, BuildingConstruct, BuildingUpgrade, DonationCollection, Research);
    NAMED_MEMBER_ENUM(State, std::uint8_t, Funding, InProgress, Completed);

    std::optional<std::string> _id;
    DateTime dateAdded;
    ProjectType type{};
    std::string owner;
    Inventory cost;
    /// Donated so far.
    Inventory items;
    Production production;
    std::optional<RegionBuildingLevelProject> buildingLevelProject;
    std::optional<RegionBuildingModuleProject> buildingModuleProject;
    std::optional<RegionBuildingCreateProject> buildingCreateProject;

    static CorporationProject Read(const MessageDictionary& message);

    /// What is still to be donated.
    Inventory Required() const { return cost - items; }
    State CurrentState() const;
    /// Whether the project fits, upgrades or extends that building.
    bool Concerns(std::string_view buildingId) const;
};

} // namespace Com::Brenmoor::Talvane
