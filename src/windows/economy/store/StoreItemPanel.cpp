/*
 * Shows one offer and carries out its purchase. Load keeps a copy of the offer, and Reload redraws
 * from that copy and the station's inventory, after a station update or a successful purchase. A
 * tap either opens the window for missing credits or sends the request, whose answer arrives in
 * OnPurchaseResponse.
 */
#include "windows/economy/store/StoreItemPanel.h"

#include "client/ClientManager.h"
#include "client/requests/EconomyRequests.h"
#include "model/codex/CodexDefinition.h"
#include "model/codex/ItemIds.h"
#include "model/station/Station.h"
#include "ui/alerts/GameAlertManager.h"
#include "ui/controls/GenericButton.h"
#include "ui/items/ItemDisplay.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"

namespace Com::Brenmoor::Talvane::Windows::Store {

void StoreItemPanel::Load(const StoreItem& offer) {
    item = offer;
    Reload();
}

void StoreItemPanel::Reload() {
    // A station update can arrive before Load has given the panel an offer.
    if (!item) {
        return;
    }
    nameText->SetText(CodexDefinition::GetItemDefinition(item->reward._id)->Name());
    rewardItem->Set(item->reward);
    costItem->Set(item->cost);
    const bool isAffordable = station->inventory.CountOf(item->cost._id) >= item->cost.amount;
    purchaseButton->SetSpends(Inventory(item->cost._id, item->cost.amount));
    // With 30 held against a cost of 50, the button stays enabled if the cost is credits and is
    // disabled for another item.
    purchaseButton->SetEnabled(item->cost._id == ItemIds::Credits || isAffordable);
}

void StoreItemPanel::OnEnable() {
    GameEventBehaviour::OnEnable();
    WhileEnabled(purchaseButton->OnClick, &StoreItemPanel::PurchaseButton_OnClick);
}

void StoreItemPanel::PurchaseButton_OnClick() {
    if (!item) {
        return;
    }
    const int held = station->inventory.CountOf(item->cost._id);
    if (item->cost._id == ItemIds::Credits && held < item->cost.amount) {
        // Asks for the shortfall, not the price: 30 held of 50 opens the window for 20.
        GameWindowController::OpenCreditsRequired(item->cost.amount - held);
        return;
    }
    purchaseButton->SetDisabled();
    ClientManager::Send(StorePurchaseRequest{item->_id}, IfEnabled(this, &StoreItemPanel::OnPurchaseResponse));
}

void StoreItemPanel::OnPurchaseResponse(const StorePurchaseRequest&, const MessageDictionary& reply,
                                        const OptionalError& error) {
    if (error) {
        GenericPopup::OpenGenericError(*ErrorTextOf(error));
        return;
    }
    // A reply without rewards counts as an empty inventory.
    GameAlertManager::AddItemRewards(reply.Optional<Inventory>("rewards").value_or(Inventory()));
    Reload();
}

} // namespace Com::Brenmoor::Talvane::Windows::Store
