/*
 * Reads an item and links it to its more detailed definitions in the codex. The item stores no
 * pointers to them: a lookup goes by _id to the codex in use at each call, so it needs one to be
 * there and follows a new one. The Is methods run the same lookups and are true only when an entry
 * is found, not by the type alone.
 */
#include "model/codex/ItemDefinition.h"

#include "model/codex/CodexDefinition.h"
#include "net/messaging/MessageDictionary.h"

#include <stdexcept>

namespace Com::Brenmoor::Talvane {

namespace {

// An id ends in two characters for the mark and one for the quality. For Laser021, CommonID gives
// Laser02 and BaseID gives Laser.
constexpr std::size_t MarkLength = 2;
constexpr std::size_t QualityLength = 1;

std::string WithoutSuffix(const std::string& id, std::size_t length) {
    // Without this check the subtraction below would wrap round, and substr would return the whole
    // id.
    if (id.size() < length) {
        throw std::out_of_range("Item id is too short: " + id);
    }
    return id.substr(0, id.size() - length);
}

} // namespace

ItemDefinition ItemDefinition::Read(const MessageDictionary& message) {
    // The id and the texts may be null and then become empty, but quality and type are required.
    return {
        ._id = message.Nullable<std::string>("_id").value_or(""),
        .icon = message.Nullable<std::string>("i").value_or(""),
        .name = message.Nullable<std::string>("n").value_or(""),
        .description = message.Nullable<std::string>("d").value_or(""),
        .quality = message.Required<ItemQuality>("q"),
        .type = message.Required<ItemType>("tp"),
    };
}

std::string ItemDefinition::CommonID() const {
    return WithoutSuffix(_id, QualityLength);
}

std::string ItemDefinition::BaseID() const {
    return WithoutSuffix(_id, MarkLength + QualityLength);
}

Shared<HardpointDefinition> ItemDefinition::Hardpoint() const {
    // Asked for an item of any type; one without hardpoint numbers gives an empty result.
    return CodexDefinition::GetHardpointDefinition(_id);
}

Shared<ConsumableDefinition> ItemDefinition::Consumable() const {
    return type == ItemType::Crate ? CodexDefinition::GetConsumableDefinition(_id) : nullptr;
}

Shared<FleetSlotDefinition> ItemDefinition::FleetSlot() const {
    return type == ItemType::FleetSlot ? CodexDefinition::GetFleetSlotDefinition(_id) : nullptr;
}

Shared<RiggingDefinition> ItemDefinition::Rigging() const {
    // Riggings and power cells share one list in the codex, so the type decides whether this
    // method or Cell answers.
    return type == ItemType::Rigging ? CodexDefinition::GetRigging(_id) : nullptr;
}

Shared<RiggingDefinition> ItemDefinition::Cell() const {
    return type == ItemType::PowerCell ? CodexDefinition::GetRigging(_id) : nullptr;
}

Shared<BuildingModuleDefinition> ItemDefinition::BuildingModule() const {
    return CodexDefinition::instance->buildings->GetModule(_id);
}

bool ItemDefinition::IsHardpoint() const {
    return Hardpoint() != nullptr;
}

bool ItemDefinition::IsConsumable() const {
    return Consumable() != nullptr;
}

bool ItemDefinition::IsFleetSlot() const {
    return FleetSlot() != nullptr;
}

bool ItemDefinition::IsRigging() const {
    return Rigging() != nullptr;
}

bool ItemDefinition::IsCell() const {
    return Cell() != nullptr;
}

} // namespace Com::Brenmoor::Talvane
