/*
 * Works out what hulls, speed-ups and crafting cost from the numbers in the codex. GetCraftingCost
 * starts from the recipe's own price, scales it by the multipliers of the quality, and then uses
 * the CraftingParts table to put unscaled parts of the wanted quality in place of the scaled ones.
 * Several lookups go by ids that are composed or stripped of digits here, so they depend on how
 * the codex names its entries.
 */
#include "model/codex/CodexDefinition.h"

#include "base/Numbers.h"
#include "model/codex/ItemIds.h"

#include <algorithm>
#include <array>

namespace Com::Brenmoor::Talvane {

namespace {

/// The part that crafting an item of one type takes, in the quality being crafted.
struct CraftingPart {
    ItemType crafted;
    const char* commonId;
    /// A core is taken once whatever the recipe says; other parts as often as the recipe lists them.
    bool isCore;

    std::string NormalId() const { return ItemIds::Compose(commonId, ItemQuality::Normal); }
};

constexpr std::array CraftingParts{
    CraftingPart{ItemType::Weapon, ItemIds::WeaponCoreCommonID, true},
    CraftingPart{ItemType::Fitting, ItemIds::FittingCoreCommonID, true},
    CraftingPart{ItemType::Rigging, ItemIds::RiggingPartsCommonID, false},
    CraftingPart{ItemType::PowerCell, ItemIds::CellPartsCommonID, false},
    CraftingPart{ItemType::Subsystem, ItemIds::SubsystemPartsCommonID, false},
};

std::string WithoutDigits(std::string text) {
    std::erase_if(text, [](char letter) { return letter >= '0' && letter <= '9'; });
    return text;
}

} // namespace

std::optional<Cost> CodexDefinition::GetHullRepairCost(const std::string& id) {
    // The exact id goes first, so Hull2 falls back to Hull only when it has no purchase entry of
    // its own.
    for (const std::string& candidate : {id, WithoutDigits(id)}) {
        if (const auto purchase = GetShipPurchaseDefinition(candidate)) {
            return purchase->cost;
        }
    }
    return std::nullopt;
}

int CodexDefinition::GetSpeedCost(QueueType queue, TimeSpan remaining) {
    const int secondsPerCredit =
        queue == QueueType::Fleet ? instance->speedRepairSecondsPerCredit : instance->speedSecondsPerCredit;
    // Keeps the division below from a zero rate; without a rate the job costs nothing.
    if (secondsPerCredit <= 0) {
        return 0;
    }
    // At 60 seconds a credit, 150 seconds cost 2 and 59 cost 0. Negative time is raised to 0.
    return std::max(SaturatingCast<int>(remaining.TotalSeconds() / secondsPerCredit), 0);
}

Cost CodexDefinition::GetCraftingCost(const CraftingDefinition& recipe, ItemQuality quality) {
    const ItemType crafted = GetItemDefinition(recipe._id)->type;
    const QualityCost multipliers = GetCraftingQualityCost(quality);
    Cost cost{
        .time = recipe.cost.time * multipliers.timeMulti,
        .items = recipe.cost.items * static_cast<float>(multipliers.costMulti),
    };
    // The multiplier above has scaled the parts too, so they are taken out before the right count
    // goes in.
    for (const CraftingPart& part : CraftingParts) {
        if (!part.isCore) {
            cost.items.Remove(part.NormalId());
        }
    }
    if (const auto part = std::ranges::find(CraftingParts, crafted, &CraftingPart::crafted);
        part != CraftingParts.end()) {
        // Counted in the recipe, not in the scaled cost: 5 listed parts stay 5 even when costMulti
        // is 3. A type outside the table gets no part.
        const int count = part->isCore ? 1 : recipe.cost.items.CountOf(part->NormalId());
        cost.items.Inc(GetQualityVarient(part->NormalId(), quality)->_id, count);
    }
    return cost;
}

} // namespace Com::Brenmoor::Talvane
