#pragma once

#include "base/Shared.h"
#include "model/codex/ItemQuality.h"
#include "model/codex/ItemType.h"
#include "net/messaging/MessageFwd.h"

#include <string>

namespace Com::Brenmoor::Talvane {

struct BuildingModuleDefinition;
struct ConsumableDefinition;
struct FleetSlotDefinition;
struct HardpointDefinition;
struct RiggingDefinition;

/// Anything a player can own or spend. `ItemIds` says how the ids are built.
struct ItemDefinition {
    std::string _id;
    std::string icon;
    std::string name;
    std::string description;
    ItemQuality quality{};
    ItemType type{};

    static ItemDefinition Read(const MessageDictionary& message);

    const std::string& Name() const { return name; }
    const std::string& Description() const { return description; }
    /// The id without its quality letter, which all qualities of the item share.
    std::string CommonID() const;
    /// The id without its mark and quality: the family of a weapon or fitting.
    std::string BaseID() const;

    /// The details of the item in the shared codex. Each is empty when the item is not of that kind.
    Shared<HardpointDefinition> Hardpoint() const;
    Shared<ConsumableDefinition> Consumable() const;
    Shared<FleetSlotDefinition> FleetSlot() const;
    Shared<RiggingDefinition> Rigging() const;
    Shared<RiggingDefinition> Cell() const;
    Shared<BuildingModuleDefinition> BuildingModule() const;

    bool IsHardpoint() const;
    bool IsConsumable() const;
    bool IsFleetSlot() const;
    bool IsRigging() const;
    bool IsCell() const;
};

} // namespace Com::Brenmoor::Talvane
