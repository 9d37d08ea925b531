/*
 * Builds a store's list in two levels: Show makes one panel for each category, and Load shares
 * that category's offers between two columns.
 */
#include "windows/economy/store/StoreItemGroupPanel.h"

#include "model/codex/CodexDefinition.h"
#include "ui/text/BaseTextDisplay.h"

namespace Com::Brenmoor::Talvane::Windows::Store {
namespace {

// Has to run before a panel is made, because the offer's panel uses the reward's definition
// without testing it.
bool IsKnown(const StoreItem& offer) {
    const auto& items = CodexDefinition::instance->items;
    return items.Contains(offer.cost._id) && items.Contains(offer.reward._id);
}

} // namespace

void StoreItemGroupPanel::Load(const StoreGroup::StoreGroupCategory& category) {
    titleLabel->SetText(category.title);
    scrollLeftArea->Clear(false);
    scrollRightArea->Clear(false);
    std::size_t shown = 0;
    for (const StoreItem& offer : category.items) {
        if (!IsKnown(offer)) {
            continue;
        }
        // Counts the offers shown, not those read, so a skipped one leaves no gap. With the second
        // of four unknown, the first and fourth go left and the third goes right.
        StoreItemScrollArea& column = shown++ % 2 == 0 ? *scrollLeftArea : *scrollRightArea;
        const Ref<StoreItemPanel> panel = column.Create();
        panel->Load(offer);
        column.Add(panel);
    }
}

void StoreItemGroupPanelScrollArea::Show(const std::vector<const StoreGroup::StoreGroupCategory*>& categories) {
    Clear(false);
    for (const StoreGroup::StoreGroupCategory* category : categories) {
        const Ref<StoreItemGroupPanel> panel = Create();
        panel->Load(*category);
        Add(panel);
    }
}

} // namespace Com::Brenmoor::Talvane::Windows::Store
