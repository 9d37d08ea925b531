/*
 * Pairs the opcode of each station request with its arguments and packs the arguments into a
 * message dictionary. Command can be read from the type alone, while Create reads the fields of
 * one filled object at the moment it is called. The dictionary keys repeat the field names but are
 * separate texts, so renaming a field does not rename its key. Values go in unchecked, so the
 * caller must set every field that matters before calling Create.
 */
#pragma once

#include "client/requests/EmptyRequest.h"
#include "model/codex/ItemQuality.h"
#include "model/ships/Subsystem.h"
#include "model/station/DroneMissionType.h"
#include "model/station/ModuleType.h"
#include "model/station/QueueType.h"
#include "model/station/SkillType.h"

// The station's modules, production, items and skills.
namespace Com::Brenmoor::Talvane {

using CollectCraftingRequest = EmptyRequest<Opcode::CollectCrafting>;
using ResetSkillsRequest = EmptyRequest<Opcode::ResetSkills>;

// Like the other structs here it has no constructor, so it can be brace-initialized in field
// order: {"x", 3} sets forgeId to "x" and amount to 3. Reordering fields would change what such an
// initializer means.
struct ForgeItemNewRequest {
    static constexpr Opcode Command = Opcode::ForgeItemNew;
    std::string forgeId;
    int amount = 0;

    MessageDictionary Create() const { return {{"forgeId", forgeId}, {"amount", amount}}; }
};

struct ConsumeItemRequest {
    static constexpr Opcode Command = Opcode::ConsumeItem;
    std::string itemId;
    int amount = 0;

    MessageDictionary Create() const { return {{"itemId", itemId}, {"amount", amount}}; }
};

struct EquipItemRequest {
    static constexpr Opcode Command = Opcode::EquipItem;
    std::string itemId;
    // Starts at 0, so a caller that leaves it out names index 0, not "no index".
    int index = 0;

    MessageDictionary Create() const { return {{"itemId", itemId}, {"index", index}}; }
};

struct UpgradeModuleRequest {
    static constexpr Opcode Command = Opcode::UpgradeModule;
    // The empty braces give the enum its zero value, so an unset field is predictable instead of
    // indeterminate. The enum fields further down do the same.
    ModuleType moduleId{};

    MessageDictionary Create() const { return {{"moduleId", moduleId}}; }
};

struct DispatchDronesRequest {
    static constexpr Opcode Command = Opcode::DispatchDrones;
    std::string droneType;
    DroneMissionType droneMission{};

    MessageDictionary Create() const { return {{"droneType", droneType}, {"droneMission", droneMission}}; }
};

struct CollectProductionRequest {
    static constexpr Opcode Command = Opcode::CollectProduction;
    QueueType queueId{};

    MessageDictionary Create() const { return {{"queueId", queueId}}; }
};

struct CraftItemRequest {
    static constexpr Opcode Command = Opcode::CraftItem;
    std::string itemId;
    ItemQuality itemQuality{};

    MessageDictionary Create() const { return {{"itemId", itemId}, {"itemQuality", itemQuality}}; }
};

struct ResearchRequest {
    static constexpr Opcode Command = Opcode::Research;
    std::string researchId;

    MessageDictionary Create() const { return {{"researchId", researchId}}; }
};

// Carries no mission, unlike DispatchDronesRequest: the drone type alone says what to recall.
struct RecallDronesRequest {
    static constexpr Opcode Command = Opcode::RecallDrones;
    std::string droneType;

    MessageDictionary Create() const { return {{"droneType", droneType}}; }
};

struct CraftSubsystemRequest {
    static constexpr Opcode Command = Opcode::CraftSubsystem;
    std::string itemSource;

    MessageDictionary Create() const { return {{"itemSource", itemSource}}; }
};

/// Here and for items, a dry run only asks what scrapping would bring.
struct ScrapSubsystemRequest {
    static constexpr Opcode Command = Opcode::ScrapSubsystem;
    // Goes into the message as a whole subsystem, where ScrapItemRequest names its item by a text
    // id.
    Subsystem subsystem;
    int count = 0;
    // False unless set, so a caller that forgets it asks for real scrapping.
    bool dryrun = false;

    MessageDictionary Create() const { return {{"subsystem", subsystem}, {"count", count}, {"dryrun", dryrun}}; }
};

struct SetSkillsRequest {
    static constexpr Opcode Command = Opcode::SetSkills;
    SkillType skill{};
    int increment = 0;

    MessageDictionary Create() const { return {{"skill", skill}, {"increment", increment}}; }
};

struct ScrapItemRequest {
    static constexpr Opcode Command = Opcode::ScrapItem;
    std::string itemId;
    int count = 0;
    bool dryrun = false;

    MessageDictionary Create() const { return {{"itemId", itemId}, {"count", count}, {"dryrun", dryrun}}; }
};

// Both subsystems have the same type, so the compiler accepts them in the wrong order. In a brace
// initializer the target comes first, then the donor.
struct SubsystemMergeRequest {
    static constexpr Opcode Command = Opcode::SubsystemMerge;
    Subsystem target;
    Subsystem donor;
    int slotId = 0;

    MessageDictionary Create() const { return {{"target", target}, {"donor", donor}, {"slotId", slotId}}; }
};

} // namespace Com::Brenmoor::Talvane
