/*
 * Fills a layout with one row per known item of a consumable, grouped under two headers. Load
 * drops the rows of the previous call, adds each group below its header and shows the rows at the
 * end.
 */
#include "windows/economy/items/RewardsListDisplay.h"

#include "model/codex/CodexDefinition.h"
#include "model/codex/ConsumableDefinition.h"
#include "ui/items/ListItemDisplay.h"

namespace Com::Brenmoor::Talvane {

void RewardsListDisplay::Load(const ConsumableDefinition& consumable) {
    Clear();
    for (const auto& [id, count] : consumable.WillContain()) {
        AddAfter(*containHeader, id, count);
    }
    const Inventory possible = consumable.MayContain();
    possibleHeader->SetActive(!possible.empty());
    for (const auto& [id, count] : possible) {
        AddAfter(*possibleHeader, id, count);
    }
    for (const Ref<TinyItemDisplay>& row : current) {
        row->Object().SetActive(true);
    }
}

void RewardsListDisplay::Clear() {
    for (const Ref<TinyItemDisplay>& row : current) {
        // A row may already have been destroyed elsewhere, so each reference is tested.
        if (row) {
            row->Object().Destroy();
        }
    }
    current.clear();
}

void RewardsListDisplay::AddAfter(SceneObject& header, const std::string& itemId, int count) {
    if (!CodexDefinition::instance->items.Contains(itemId)) {
        return;
    }
    const Ref<TinyItemDisplay> row = CopyOf(*rowTemplate, rowTemplate->Object().Parent());
    row->displayType = ListItemDisplay::DisplayStyle::Reward;
    row->Set(itemId, count);
    current.push_back(row);
    // With the header at index 3, each new row takes 4 and pushes the earlier ones down.
    row->Object().SetSiblingIndex(header.SiblingIndex() + 1);
}

} // namespace Com::Brenmoor::Talvane
