/*
 * Builds a grid of item and subsystem tiles by copying two templates. Both Add methods fill a
 * copy, place it, record it, subscribe to its input and then resize the list's rectangle. Place
 * and size both come from the combined number of recorded tiles, so the two kinds share one
 * sequence, and Clear undoes it all.
 */
#include "windows/economy/items/MixedInventoryList.h"

#include "engine/canvas/UiRect.h"
#include "model/codex/CodexDefinition.h"
#include "ui/input/InputElement.h"
#include "ui/items/ItemDisplay.h"
#include "ui/items/SubsystemDisplay.h"

namespace Com::Brenmoor::Talvane {

Ref<ItemDisplay> MixedInventoryList::Add(const std::string& itemId, int count) {
    if (!CodexDefinition::instance->items.Contains(itemId)) {
        return {};
    }
    const Ref<ItemDisplay> cell = CopyOf(*itemTemplate, itemTemplate->Object().Parent());
    cell->Set(itemId, count);
    // Position has to run before the tile is recorded, because it takes the current count as the
    // new tile's index.
    Position(cell->Object());
    currentItems.push_back(cell);
    cell->Get<InputElement>()->OnInteraction.Add(this, &MixedInventoryList::Item_OnInteraction);
    FitRectangle();
    return cell;
}

Ref<SubsystemDisplay> MixedInventoryList::Add(const Subsystem& subsystem) {
    // The copy goes under the item template's parent, since Position measures from that template's
    // local position.
    const Ref<SubsystemDisplay> cell = CopyOf(*subsystemTemplate, itemTemplate->Object().Parent());
    cell->Set(subsystem);
    Position(cell->Object());
    currentSubsystems.push_back(cell);
    cell->Get<InputElement>()->OnInteraction.Add(this, &MixedInventoryList::Subsystem_OnInteraction);
    FitRectangle();
    return cell;
}

void MixedInventoryList::Clear() {
    const auto discard = [this](auto& cells) {
        for (const auto& cell : cells) {
            if (cell) {
                cell->template Get<InputElement>()->OnInteraction.RemoveAll(this);
                cell->Object().Destroy();
            }
        }
        cells.clear();
    };
    discard(currentItems);
    discard(currentSubsystems);
    FitRectangle();
}

void MixedInventoryList::Position(SceneObject& cell) {
    const int perRow = std::max(rows, 1);
    const int place = TotalCount();
    cell.SetActive(true);
    cell.SetLocalPosition(
        itemTemplate->Object().LocalPosition() +
        Vector3(static_cast<float>(place % perRow) * spacing, static_cast<float>(place / perRow) * -spacing, 0));
}

void MixedInventoryList::Item_OnInteraction(InputElement& element, InputItem& input) {
    if (const Ref<ItemDisplay> cell = element.Get<ItemDisplay>()) {
        OnItemInteraction(*cell, input);
    }
}

void MixedInventoryList::Subsystem_OnInteraction(InputElement& element, InputItem& input) {
    if (const Ref<SubsystemDisplay> cell = element.Get<SubsystemDisplay>()) {
        OnSubsystemInteraction(*cell, input);
    }
}

void MixedInventoryList::FitRectangle() {
    const Ref<UiRect> rect = Get<UiRect>();
    if (!rect) {
        return;
    }
    const int perRow = std::max(rows, 1);
    const int total = TotalCount();
    // Rounds up, so five tiles at two per row take three lines.
    const int lines = (total + perRow - 1) / perRow;
    rect->SetSize({static_cast<float>(std::min(total, perRow)) * spacing, static_cast<float>(lines) * spacing});
}

} // namespace Com::Brenmoor::Talvane
