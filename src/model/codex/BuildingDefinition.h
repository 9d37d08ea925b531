#pragma once

#include "model/Cost.h"
#include "model/regions/BuildingType.h"
#include "net/messaging/MessageFwd.h"

#include <optional>
#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// The slots of a building at one level, and the price of reaching that level.
struct BuildingLevelDefinition {
    Cost upgradeCost;
    int weaponSlots = 0;
    int fittingSlots = 0;
    int turretSlots = 0;

    static BuildingLevelDefinition Read(const MessageDictionary& message);
};

/// A kind of building that corporations put up in regions.
struct BuildingDefinition {
    BuildingType type{};
    std::vector<BuildingLevelDefinition> levels;
    /// The ids of the modules that fit it.
    std::vector<std::string> modules;

    static BuildingDefinition Read(const MessageDictionary& message);

    /// True for everything but the outposts and the pirate station.
    bool IsAuxBuilding() const;
    /// Empty when there is no further upgrade. Throws for a negative level.
    std::optional<Cost> UpgradeCostForLevel(int level) const;
};

} // namespace Com::Brenmoor::Talvane
