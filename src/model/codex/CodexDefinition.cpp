/*
 * Reads the game's whole rule set from one message and answers lookups in it through a shared
 * instance. Read only builds a value; the lookups work on whatever codex the instance holds, so
 * that has to be set first. Lookups differ in how they treat an unknown key: items, ships and
 * modules sought by id throw, while most others return an empty pointer the caller has to test.
 * Definitions come back as shared pointers, so callers share the entry with the codex.
 */
#include "model/codex/CodexDefinition.h"

#include "base/Format.h"
#include "model/FindShared.h"
#include "net/messaging/MessageDictionary.h"

#include <algorithm>
#include <stdexcept>

namespace Com::Brenmoor::Talvane {

namespace {

// In seconds: 3 * 60 * 60 = 10800, which is three hours.
constexpr float DefaultCorpMessageSeconds = 3 * 60 * 60;

/// A key that may be left out, but may not be null.
template <typename T>
T UnlessAbsent(const MessageDictionary& message, const char* key, T fallback) {
    // Presence is tested first, so a key that is there always goes through Required and its value
    // is never silently replaced by the fallback.
    return message.ContainsKey(key) ? message.Required<T>(key) : fallback;
}

// Finds the first entry in the map's own order whose definition matches, or returns an empty
// pointer. It walks the entries one by one, so it costs more the later the match comes.
template <typename Entry, typename Predicate>
Shared<Entry> FirstValue(const OrderedMap<std::string, Shared<Entry>>& entries, Predicate matches) {
    // The predicate gets the definition itself, not the pointer, so no entry of the map may be
    // null.
    const auto found = std::ranges::find_if(entries, [&](const auto& entry) { return matches(*entry.second); });
    return found != entries.end() ? found->second : nullptr;
}

// The strict lookup: its result is never empty, so callers may dereference it at once. The kind
// serves only to word the error.
template <typename Entry>
Shared<Entry> Lookup(const OrderedMap<std::string, Shared<Entry>>& entries, std::string_view kind,
                     const std::string& id) {
    auto entry = entries.ValueOr(id);
    // An id that is stored with a null definition counts as missing too and ends in the same
    // exception.
    if (!entry) {
        throw std::out_of_range(Format("No {0} found for _id:{1}", kind, id));
    }
    return entry;
}

} // namespace

// Starts empty. Except for Region_BuildingAttackOnlyWar, the accessors below dereference it
// without a test, so they may be called only once a codex has been put here.
Shared<CodexDefinition> CodexDefinition::instance;

// Returns a new codex and leaves the shared instance alone, so reading a message does not by
// itself change what the accessors answer.
CodexDefinition CodexDefinition::Read(const MessageDictionary& message) {
    // Without fleet levels the codex gets a list of one default definition, so that the list is
    // not empty. Some keys differ from their members: the crafting list comes under the singular
    // "craftingDefinition", and several limits and prices under abbreviations such as "mfl" and
    // "src".
    return {
        .Hash = message.Required<std::string>("hash"),
        .GameEngineProtocolVersion = message.Optional<int>("GameEngineProtocolVersion", 2),
        .GameClientFeatureVersion = message.Optional<int>("GameClientFeatureVersion", 0),
        .speedSecondsPerCredit = message.Required<int>("spc"),
        .speedRepairSecondsPerCredit = message.Required<int>("sprc"),
        .items = message.Required<OrderedMap<std::string, Shared<ItemDefinition>>>("items"),
        .shipDefinitions = message.Required<OrderedMap<std::string, Shared<ShipDefinition>>>("shipDefinitions"),
        .hardpointDefinitions =
            message.Required<OrderedMap<std::string, Shared<HardpointDefinition>>>("hardpointDefinitions"),
        .consumableDefinitions =
            message.Required<OrderedMap<std::string, Shared<ConsumableDefinition>>>("consumableDefinitions"),
        .moduleDefinitions = message.Required<OrderedMap<std::string, Shared<ModuleDefinition>>>("moduleDefinitions"),
        .riggingDefinitions = message.Required<std::vector<Shared<RiggingDefinition>>>("riggingDefinitions"),
        .craftingDefinitions = message.Required<std::vector<Shared<CraftingDefinition>>>("craftingDefinition"),
        .researchDefinitions = message.Required<std::vector<Shared<ResearchDefinition>>>("researchDefinitions"),
        .achievementDefinitions =
            message.Required<std::vector<Shared<AchievementDefinition>>>("achievementDefinitions"),
        .shipPurchaseDefinitions =
            message.Required<std::vector<Shared<ShipPurchaseDefinition>>>("shipPurchaseDefinitions"),
        .shipUpgradeDefinitions =
            message.Required<std::vector<Shared<ShipUpgradeDefinition>>>("shipUpgradeDefinitions"),
        .instantMissions = message.Required<std::vector<Shared<InstantMissionDefinition>>>("instantMissions"),
        .fleetSlotDefinitions = message.Required<std::vector<Shared<FleetSlotDefinition>>>("fleetSlotDefinitions"),
        .forgeItemDefinitions = message.Required<std::vector<Shared<ForgeItemDefinition>>>("forgeItemDefinitions"),
        .fleetLevelDefinitions = message.Optional<std::vector<Shared<FleetLevelDefinition>>>(
            "fleetLevelDefinitions", {MakeShared<FleetLevelDefinition>()}),
        .buildings = message.Required<Shared<BuildingCodex>>("buildings"),
        .subsystemCodex = message.Required<Shared<SubsystemCodex>>("subsystemCodex"),
        .dailyMissionDefinitions = message.Required<Shared<DailyMissionDefinitions>>("dailyMissionDefinitions"),
        .craftingQualitySettings = message.Required<Shared<CraftingQualitySettings>>("craftingQualitySettings"),
        .diplomacySettings = message.Required<DiplomacySettings>("diplomacySettings"),
        .leagueDefinition = message.Required<LeagueDefinition>("leagueDefinition"),
        .shipRepairCostMulti = message.Required<float>("shipRepairCostMulti"),
        .shipRepairTimeMulti = message.Required<float>("shipRepairTimeMulti"),
        .buildingAttackOnlyWar = message.Required<bool>("r_baow"),
        .canAttackOutpostIfNotWar = UnlessAbsent(message, "canAttackOutpostIfNotWar", false),
        .Battle_CallForAidDefault = message.Optional<bool>("Battle_CallForAidDefault", true),
        .useNewReasearchCounts = message.Optional<bool>("useNewReasearchCounts", true),
        .corpMessageTimeSecs = UnlessAbsent(message, "corpMessageTimeSecs", DefaultCorpMessageSeconds),
        .corpChipCost = message.Optional<int>("corpChipCost", 0),
        .maxStoredSubsystems = message.Optional<int>("maxStoredSubsystems", 10),
        .MaxFleetLevel = message.Required<int>("mfl"),
        .MaxFleetOverExp = message.Required<int>("mfoe"),
        .SkillResetCost = message.Required<int>("src"),
        .FleetBountyMin = message.Required<int>("fbminp"),
        .FleetBountyMax = message.Required<int>("fbmaxp"),
        .FleetBountyTax = message.Required<int>("fbt"),
    };
}

int CodexDefinition::GAME_ENGINE_PROTOCOL_VERSION() {
    return instance->GameEngineProtocolVersion;
}

int CodexDefinition::GAME_CLIENT_FEATURE_VERSION() {
    return instance->GameClientFeatureVersion;
}

// Feature version 0, which is also what a codex without that key gets, means off; 1 and above mean
// on.
bool CodexDefinition::PvPSubsystemToggleActive() {
    return GAME_CLIENT_FEATURE_VERSION() > 0;
}

// May be asked before there is a codex: the test of the instance comes first and the answer is
// then false.
bool CodexDefinition::Region_BuildingAttackOnlyWar() {
    return instance && instance->buildingAttackOnlyWar;
}

LeagueDefinition CodexDefinition::GetLeagueDefinition() {
    return instance->leagueDefinition;
}

int CodexDefinition::MissionMajorRewardRequirement() {
    return instance->dailyMissionDefinitions->majorRewardRequirement;
}

// Throws std::out_of_range for an unknown id, as do the ship and module lookups by id.
Shared<ItemDefinition> CodexDefinition::GetItemDefinition(const std::string& id) {
    return Lookup(instance->items, "item", id);
}

Shared<ShipDefinition> CodexDefinition::GetShipDefinition(const std::string& id) {
    return Lookup(instance->shipDefinitions, "ship", id);
}

Shared<ModuleDefinition> CodexDefinition::GetModuleDefinition(const std::string& id) {
    return Lookup(instance->moduleDefinitions, "module", id);
}

// Uses the enumerator's name as the id, so a module type resolves only if a definition is stored
// under exactly that name; renaming an enumerator breaks this. Otherwise it throws like the
// overload it calls.
Shared<ModuleDefinition> CodexDefinition::GetModuleDefinition(ModuleType type) {
    return GetModuleDefinition(EnumName(type));
}

QualityCost CodexDefinition::GetCraftingQualityCost(ItemQuality quality) {
    return instance->craftingQualitySettings->At(quality);
}

// Unlike the overload that takes an id, this one returns an empty pointer when nothing matches. If
// several ships share a hull, the first in the map's order is returned.
Shared<ShipDefinition> CodexDefinition::GetShipDefinition(ShipHull hull) {
    return FirstValue(instance->shipDefinitions, [hull](const ShipDefinition& ship) { return ship.hull == hull; });
}

// Does not throw for an unknown id but returns an empty pointer; the consumable lookup does the
// same.
Shared<HardpointDefinition> CodexDefinition::GetHardpointDefinition(const std::string& id) {
    return instance->hardpointDefinitions.ValueOr(id);
}

Shared<ConsumableDefinition> CodexDefinition::GetConsumableDefinition(const std::string& id) {
    return instance->consumableDefinitions.ValueOr(id);
}

// Rigging, like the other kinds kept in lists, is found by comparing a member of the definitions
// rather than by a map key. An empty pointer means that there is no such entry.
Shared<RiggingDefinition> CodexDefinition::GetRigging(const std::string& id) {
    return FindShared(instance->riggingDefinitions, &RiggingDefinition::_id, id);
}

Shared<CraftingDefinition> CodexDefinition::GetCraftingDefinition(const std::string& id) {
    return FindShared(instance->craftingDefinitions, &CraftingDefinition::_id, id);
}

Shared<ResearchDefinition> CodexDefinition::GetResearchDefinition(const std::string& id) {
    return FindShared(instance->researchDefinitions, &ResearchDefinition::_id, id);
}

Shared<AchievementDefinition> CodexDefinition::GetAchievementDefinition(const std::string& id) {
    return FindShared(instance->achievementDefinitions, &AchievementDefinition::_id, id);
}

Shared<ShipPurchaseDefinition> CodexDefinition::GetShipPurchaseDefinition(const std::string& id) {
    return FindShared(instance->shipPurchaseDefinitions, &ShipPurchaseDefinition::_id, id);
}

Shared<FleetSlotDefinition> CodexDefinition::GetFleetSlotDefinition(const std::string& id) {
    return FindShared(instance->fleetSlotDefinitions, &FleetSlotDefinition::_id, id);
}

Shared<InstantMissionDefinition> CodexDefinition::GetInstantMissionDefinition(int id) {
    return FindShared(instance->instantMissions, &InstantMissionDefinition::_id, id);
}

// The goals are part of the daily mission definitions, so this needs those to be set as well as
// the codex.
Shared<DailyGoalDefinition> CodexDefinition::GetDailyGoalDefinition(int id) {
    return FindShared(instance->dailyMissionDefinitions->goalDefinitions, &DailyGoalDefinition::_id, id);
}

// Searches by the hull that is being replaced, not by the upgrade's own id.
Shared<ShipUpgradeDefinition> CodexDefinition::GetShipUpgradeDefintionFromHull(const std::string& oldHull) {
    return FindShared(instance->shipUpgradeDefinitions, &ShipUpgradeDefinition::oldHull, oldHull);
}

// An unknown id throws before the search for the variant begins, whereas a known item without a
// variant of that quality gives an empty pointer.
Shared<ItemDefinition> CodexDefinition::GetQualityVarient(const std::string& id, ItemQuality quality) {
    return GetQualityVarient(*GetItemDefinition(id), quality);
}

// Variants of an item share their common id and differ in quality. The target itself may be the
// result if it is in the codex and already has the wanted quality.
Shared<ItemDefinition> CodexDefinition::GetQualityVarient(const ItemDefinition& target, ItemQuality quality) {
    const std::string commonId = target.CommonID();
    return FirstValue(instance->items, [&](const ItemDefinition& item) {
        // Quality is compared first, so the common id is worked out only for items that could
        // still match.
        return item.quality == quality && item.CommonID() == commonId;
    });
}

// Picks a day's reward from the list of a league. Any day number is accepted, but a league without
// drops throws.
InventoryItem CodexDefinition::GetDailyDrop(LeagueClass league, int dayId) {
    const auto& drops = instance->dailyMissionDefinitions->dailyRewards.At(league);
    // Has to come before the remainder below, since a count of 0 would mean a division by zero.
    if (drops.empty()) {
        throw std::out_of_range(Format("No daily drops for league {0}", league));
    }
    // The list cycles by day, also backwards from day 0.
    const auto count = std::ssize(drops);
    // With 7 drops, day 9 gives index 2. Day -1 leaves the remainder -1, which becomes 6, the last
    // drop; adding the count is needed because % keeps the sign of the day, and the second %
    // brings positive days back into range. The count must stay signed for this to work.
    return drops.at(((dayId % count) + count) % count);
}

} // namespace Com::Brenmoor::Talvane
