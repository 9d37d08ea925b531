/*
 * Lets the player choose how many of a crate to open and requests the opening through
 * ClientManager. Set stores the crate and draws it through OnStationUpdated, which also serves
 * later changes of the station. The amount changes only in ChangeAmount, which clamps it and
 * updates the three buttons to match. The reply to the request opens either an error or the
 * rewards.
 */
#include "windows/economy/items/ItemConsumePopup.h"

#include "base/Culture.h"
#include "client/ClientManager.h"
#include "model/Inventory.h"
#include "model/codex/CodexDefinition.h"
#include "model/codex/ConsumableDefinition.h"
#include "model/station/Station.h"
#include "ui/controls/GenericButton.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"
#include "windows/economy/items/ItemInfoArea.h"
#include "windows/economy/items/RewardsListDisplay.h"

namespace Com::Brenmoor::Talvane {

namespace Windows::Items {

void ItemConsumePopup::Set(const Shared<ItemDefinition>& crate, bool allowInteraction) {
    item = crate;
    interactionAllowed = allowInteraction;
    OnStationUpdated();
    // Adding the whole stock overshoots and is clamped back, so the popup starts with all of them
    // chosen. With 5 owned, OnStationUpdated turns the initial 0 into 1, and then 1 + 5 = 6
    // becomes 5.
    ChangeAmount(station->inventory.CountOf(item->_id));
}

void ItemConsumePopup::ChangeAmount(int change) {
    const int owned = station->inventory.CountOf(item->_id);
    const int wanted = amount + change;
    // With 4 owned and 3 chosen, a change of 2 gives 5 and is cut to 4, while a change of -3 gives
    // 0 and is raised to 1.
    amount = wanted <= 0 ? 1 : std::min(wanted, owned);
    minusButton->SetEnabled(amount > 1);
    addButton->SetEnabled(amount < owned);
    openButton->SetLabel(DisplayFormat("{{T:ItemConsume_OpenOwned|a:{0:N0}|b:{1:N0}}}", amount, owned));
    openButton->SetSpends(Inventory(item->_id, amount));
}

void ItemConsumePopup::OpenButton_OnClick() {
    ClientManager::ConsumeItem(item->_id, amount, IfEnabled(this, &ItemConsumePopup::OnConsumeResponse));
}

void ItemConsumePopup::OnEnable() {
    GameEventWindow::OnEnable();
    SetTitle("{T:Title_ItemConsume}");
    WhileEnabled(openButton->OnClick, &ItemConsumePopup::OpenButton_OnClick);
    WhileEnabled(minusButton->OnClick, &ItemConsumePopup::MinusButton_OnClick);
    WhileEnabled(addButton->OnClick, &ItemConsumePopup::AddButton_OnClick);
}

void ItemConsumePopup::OnStationUpdated() {
    if (!item) {
        return;
    }
    info->Set(item);
    if (const Shared<ConsumableDefinition> contents = item->Consumable()) {
        rewardList->Load(*contents);
    }
    interactionContainer->SetActive(interactionAllowed);
    // A change of 0 keeps the choice but fits it to the new stock: 3 chosen with 2 left becomes 2.
    ChangeAmount(0);
}

void ItemConsumePopup::OnConsumeResponse(const ErrorText& error, const std::optional<Inventory>& rewards) {
    if (error) {
        GenericPopup::OpenGenericError(*error);
        return;
    }
    // A success without rewards opens the rewards popup with an empty inventory.
    GameWindowController::OpenItemRewardsPopup(rewards.value_or(Inventory()));
}

} // namespace Windows::Items

void GameWindowController::OpenItemConsume(const std::string& itemId, bool allowInteraction) {
    FillAndOpenWindow<Windows::Items::ItemConsumePopup>(
        [&](auto& popup) { popup.Set(CodexDefinition::GetItemDefinition(itemId), allowInteraction); });
}

} // namespace Com::Brenmoor::Talvane
