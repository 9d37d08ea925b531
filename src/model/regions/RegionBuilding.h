#pragma once

#include "base/DateTime.h"
#include "base/Shared.h"
#include "base/Vectors.h"
#include "model/Cost.h"
#include "model/regions/BuildingType.h"
#include "net/messaging/MessageFwd.h"

#include <optional>
#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

struct BuildingDefinition;
struct ItemDefinition;

/// A corporation's outpost in a region, or one of the buildings that belong to an outpost.
struct RegionBuilding {
    std::string _id = GenerateId();
    /// None for an outpost itself.
    std::optional<std::string> parent_id;
    DateTime dateAdded = DateTime::UtcNow();
    BuildingType type{};
    std::string regionId;
    Vector2 position{};
    std::string name;
    /// An index into the definition's levels; players are shown one more.
    int level = 0;
    std::string corporationId;
    /// The item ids of the fitted modules, by slot; an empty id is an empty slot.
    std::vector<std::string> weapons;
    std::vector<std::string> fittings;
    std::vector<std::string> turrets;

    static RegionBuilding Read(const MessageDictionary& message);
    static std::string GenerateId();
    /// Empty for no module; throws for one that the codex lacks.
    static Shared<ItemDefinition> GetModuleDefinition(const std::string& moduleId);
    /// Empty for no module and for one that the codex lacks.
    static Shared<ItemDefinition> FindModuleDefinition(const std::string& moduleId);

    bool IsParent() const { return !parent_id; }

    /// Empty when the codex does not know the type, in which case everything below throws.
    Shared<BuildingDefinition> Definition() const;
    /// Whether the codex knows the type and the present level, without which the slot counts throw.
    bool IsKnown() const;
    int MaxLevel() const;
    /// None at the last level.
    std::optional<Cost> UpgradeCost() const;

    /// The slots that are open at the present level.
    int MaxWeapons() const;
    int MaxFittings() const;
    int MaxTurrets() const;

    /// The slots that will be open at the last level.
    int TotalWeapons() const;
    int TotalFittings() const;
    int TotalTurrets() const;
};

} // namespace Com::Brenmoor::Talvane
