/*
 * Fills a grid with the forge recipes that the station can pay for wholly or in part, and orders a
 * multiple of the chosen one. A click on a cell travels through its `onClicked` to the view, which
 * stores the recipe and redraws the side panel in `Select`. Everything in that panel follows from
 * `selected`, `amount` and the station's inventory. Enabling the view and each station update
 * rebuild the grid through `Refresh`, which ends in the same `Select`.
 */
#include "windows/economy/workshop/ForgingView.h"

#include "base/Culture.h"
#include "client/ClientManager.h"
#include "model/codex/CodexDefinition.h"
#include "model/codex/ItemIds.h"
#include "model/station/Station.h"
#include "ui/controls/GenericButton.h"
#include "ui/input/InputElement.h"
#include "ui/input/ScrollingArea.h"
#include "ui/items/InventoryList.h"
#include "ui/items/ItemDisplay.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"

namespace Com::Brenmoor::Talvane::Windows::Workshop {

Ref<InputElement> ForgingItem::input() const {
    return Get<InputElement>();
}

// A recipe that is not fully covered gets 0.3 in red, green and blue while alpha stays 1, so its
// icon turns dark, not transparent.
void ForgingItem::Set(Shared<ForgeItemDefinition> definition, bool isFull) {
    defintion = std::move(definition);
    itemDisplay->Set(defintion->reward);
    const float shade = isFull ? 1 : 0.3F;
    itemDisplay->SetIconColor({shade, shade, shade, 1});
}

void ForgingItem::OnEnable() {
    WhileEnabled(input()->OnClick, &ForgingItem::Input_OnClick);
}

void ForgingItem::Input_OnClick(InputElement&, InputItem&) {
    onClicked(*this);
}

// The null checks come first because the cost is read from `selected` and `CanAfford` reads
// `station` unchecked. The cost is scaled before the test: 20 of an item at amount 3 needs 60 in
// stock.
bool ForgingView::CanForge() const {
    return selected && station && CanAfford(selected->cost * static_cast<float>(amount));
}

bool ForgingView::CanAfford(const Inventory& items) const {
    return station->inventory.Contains(items);
}

// With a cost of 5 ore and 100 helium-3, a station holding only helium-3 gets false, and one
// holding a single ore gets true.
bool ForgingView::CanPartAfford(const Inventory& items) const {
    return std::ranges::any_of(items, [&](const auto& entry) {
        const std::string& id = entry.first;
        if (id == ItemIds::Helium3 || CodexDefinition::GetItemDefinition(id)->type == ItemType::Currency) {
            return false;
        }
        return station->inventory.CountOf(id) > 0;
    });
}

// Also serves as the redraw: callers pass `selected` itself after the amount or the stock has
// changed. A null definition swaps the panel for the hint and leaves the other controls as they
// were.
void ForgingView::Select(const Shared<ForgeItemDefinition>& definition) {
    selected = definition;
    selectedContainer->SetActive(static_cast<bool>(selected));
    nothingSelectedContainer->SetActive(!selected);
    if (!selected) {
        return;
    }
    selectedAmount->SetText(DisplayFormat("{0:N0}", amount));
    // A reward of 2 at amount 5 is shown as 10.
    selectedItem->Set(selected->reward._id, selected->reward.amount * amount);
    const Inventory cost = selected->cost * static_cast<float>(amount);
    forgeButton->SetSpends(cost);
    forgeButton->SetEnabled(CanForge());
    costList->Load(cost);
}

// The handlers come off before the cells go, since `Refresh` adds one to every cell it gets; a
// cell handed out again would otherwise report one click twice.
void ForgingView::Clear() {
    current.ForEach([&](ForgingItem& cell) { cell.onClicked.Remove(this, &ForgingView::OnClicked); });
    current.Clear();
}

void ForgingView::OnEnable() {
    GameEventBehaviour::OnEnable();
    WhileEnabled(forgeButton->OnClick, &ForgingView::ForgeButton_OnClick);
    WhileEnabled(incButton->OnClick, [this] { ChangeAmount(1); });
    WhileEnabled(decButton->OnClick, [this] { ChangeAmount(-1); });
    WhileEnabled(incButton->OnHeldDown, [this] { ChangeAmount(1); });
    WhileEnabled(decButton->OnHeldDown, [this] { ChangeAmount(-1); });
    // `OnDisable` has emptied the grid, so it is built anew here.
    Refresh();
}

void ForgingView::OnDisable() {
    GameEventBehaviour::OnDisable();
    Clear();
}

void ForgingView::Refresh() {
    Clear();
    if (!station) {
        return;
    }
    for (const Shared<ForgeItemDefinition>& recipe : CodexDefinition::instance->forgeItemDefinitions) {
        const bool isFull = CanAfford(recipe->cost);
        // A recipe whose cost is only currency or helium-3 is therefore listed only when it can be
        // paid in full.
        if (!isFull && !CanPartAfford(recipe->cost)) {
            continue;
        }
        const Ref<ForgingItem> cell = current.Add();
        cell->onClicked.Add(this, &ForgingView::OnClicked);
        cell->Object().SetActive(true);
        cell->Set(recipe, isFull);
    }
    scrollingArea->AlignContent();
    // The choice stays even when its recipe has left the grid.
    Select(selected);
    noneContainer->SetActive(current.Count() == 0);
}

void ForgingView::OnClicked(ForgingItem& cell) {
    amount = 1;
    Select(cell.defintion);
}

// The amount stays within 1 and 50: a step of 1 from 50 gives 51, cut back to 50. It is not
// limited by the stock; `Select` disables the forge button instead.
void ForgingView::ChangeAmount(int step) {
    amount = std::clamp(amount + step, 1, MaxAmount);
    Select(selected);
}

void ForgingView::ForgeButton_OnClick() {
    if (!CanForge()) {
        return;
    }
    // Stays disabled until the next `Select` works out its state. The answer below calls that
    // first, on error and success alike, with the stock as it is then.
    forgeButton->SetDisabled();
    ClientManager::ForgeNewItem(selected->_id, amount,
                                IfEnabled(this, [this](const ErrorText& error, const ClientManager::Rewards& rewards) {
                                    Select(selected);
                                    if (error) {
                                        GenericPopup::OpenGenericError(*error);
                                    } else {
                                        GameWindowController::OpenItemRewardsPopup(rewards.value_or(Inventory()));
                                    }
                                }));
}

} // namespace Com::Brenmoor::Talvane::Windows::Workshop
