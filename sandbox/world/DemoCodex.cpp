/*
 * Builds the demo codex as one nested message. Fixed settings start the draft, a row of adders
 * then works on that same draft in turn, and its items and recipes become sections only at the
 * end. Lists keyed by an enum are written flat, each key followed by its value.
 */
#include "sandbox/world/DemoCodex.h"

#include "model/codex/ShipCategory.h"
#include "sandbox/world/CodexDraft.h"

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

MessageDictionary Settings() {
    return {
        {"hash", "demo-1"},
        {"GameEngineProtocolVersion", 8},
        {"GameClientFeatureVersion", 1},
        {"r_baow", false},
        {"spc", 15},
        {"sprc", 10},
        {"shipRepairCostMulti", 0.1f},
        {"shipRepairTimeMulti", 0.25f},
        {"corpChipCost", 500},
        {"maxStoredSubsystems", 10},
        {"mfl", 49},
        {"mfoe", 150'000},
        {"src", 100},
        {"fbminp", 50},
        {"fbmaxp", 10'000},
        {"fbt", 10},
        {"diplomacySettings", MessageDictionary{{"minAgeSecs", 86'400},
                                                {"minMembers", 3},
                                                {"maxWarsOut", 3},
                                                {"maxAlliances", 2},
                                                {"minRepeatRequestSecs", 60}}},
    };
}

// The pair after each quality is its step and the step squared, in the order of
// `CraftedQualities`: the first gets 1 and 1, the third 3 and 9.
MessageList CraftingMultipliers() {
    MessageList multipliers;
    int step = 1;
    for (const ItemQuality quality : CraftedQualities) {
        multipliers.Add(quality).Add(MessageList{step, step * step});
        ++step;
    }
    return multipliers;
}

// Costs grow with a category's place in `EnumValues`: the third has size 3, so it equips at
// `Price(30)` with 750 pyrite and merges at 6.
MessageDictionary SubsystemPrices() {
    MessageList equipCosts;
    MessageList mergeCosts;
    int size = 1;
    for (const ShipCategory category : EnumValues<ShipCategory>()) {
        equipCosts.Add(category).Add(Price(10 * size, {{"pyrite", 250 * size}}));
        mergeCosts.Add(category).Add(2 * size);
        ++size;
    }
    MessageList byQuality;
    for (const ItemQuality quality : EnumValues<ItemQuality>()) {
        // The added one gives a quality with the underlying value 0 a multiplier of 1 rather than
        // 0.
        byQuality.Add(quality).Add(ToUnderlying(quality) + 1);
    }
    return {{"equipCosts", equipCosts},
            {"equipMulti", byQuality},
            {"mergeCosts", mergeCosts},
            {"mergeQualityMulti", byQuality}};
}

} // namespace

MessageDictionary DemoCodexMessage() {
    CodexDraft draft{.sections = Settings()};
    for (const auto add : {AddGoods, AddHardpoints, AddRiggings, AddHulls, AddStationModules, AddResearch, AddBuildings,
                           AddProgression}) {
        add(draft);
    }
    draft.sections.Add("craftingQualitySettings", CraftingMultipliers()).Add("subsystemCodex", SubsystemPrices());
    // Moved out only after the adders have run, since the move takes the contents from the draft.
    draft.sections.Add("items", std::move(draft.items)).Add("craftingDefinition", std::move(draft.recipes));
    // A member of a local is not moved implicitly, so a plain return would copy the whole
    // dictionary.
    return std::move(draft.sections);
}

} // namespace Com::Brenmoor::Talvane::Sandbox
