/*
 * Binds one credit pack to its name, store price and buy button, and starts the purchase when the
 * button is clicked. Set stores the pack and then calls the virtual Refresh, which OnUpdate
 * repeats every frame, so the button follows the clock and the store without needing an event.
 * Until a pack is set the button stays disabled and the counts are zero.
 */
#include "windows/economy/purchases/GenericPurchasePanel.h"

#include "base/Format.h"
#include "client/purchases/IAPManager.h"
#include "client/purchases/PurchaseInfoManager.h"
#include "model/Clock.h"
#include "model/economy/PurchaseItemDefinition.h"
#include "ui/controls/GenericButton.h"
#include "ui/text/BaseTextDisplay.h"

namespace Com::Brenmoor::Talvane::Windows::Purchases {
namespace {

// False without a store, so the button then follows the offer alone; the click handler checks for
// the store itself.
bool IsStorePurchasing() {
    const IStore* store = IAPManager::Get();
    return store != nullptr && store->IsPurchasing();
}

} // namespace

void GenericPurchasePanel::Set(const Shared<PurchaseItemDefinition>& pack) {
    definition = pack;
    nameText->SetText(pack->name);
    const IStore* store = IAPManager::Get();
    const std::optional<IAPProductInfo> product = store != nullptr ? store->GetInfo(pack->_id) : std::nullopt;
    // The dots stand in for the price when there is no store or it has no information on this
    // product.
    costText->SetText(product ? product->priceString : "...");
    // A derived class's override runs here, before the rest of that class's own Set.
    Refresh();
}

int GenericPurchasePanel::PurchasedAmount() const {
    return definition ? PurchaseInfoManager::PurchasedAmount(definition->_id) : 0;
}

int GenericPurchasePanel::PurchasesRemaining() const {
    // Goes below zero when more were bought than max, so callers compare with > 0 and not with !=
    // 0.
    return definition ? definition->max - PurchasedAmount() : 0;
}

TimeSpan GenericPurchasePanel::SaleDuration() const {
    return definition ? definition->expireAt - Clock::UtcNow() : TimeSpan();
}

void GenericPurchasePanel::OnEnable() {
    WhileEnabled(purchaseButton->OnClick, &GenericPurchasePanel::PurchaseButton_OnClick);
}

void GenericPurchasePanel::UpdatePurchaseButtonState() {
    using enum PurchaseItemDefinition::Type;
    if (!definition || IsStorePurchasing()) {
        purchaseButton->SetDisabled();
        return;
    }
    // An offer that expires at this very moment counts as over.
    const bool onSale = SaleDuration() > TimeSpan();
    switch (definition->SaleType()) {
    case Sale:
        purchaseButton->SetEnabled(onSale);
        break;
    case Limited:
        purchaseButton->SetEnabled(PurchasesRemaining() > 0);
        break;
    case SaleLimited:
        purchaseButton->SetEnabled(PurchasesRemaining() > 0 && onSale);
        break;
    default:
        purchaseButton->SetEnabled();
        break;
    }
}

void GenericPurchasePanel::PurchaseButton_OnClick() {
    IStore* store = IAPManager::Get();
    // Checked again at the click, since a purchase can have begun after the last frame set the
    // button.
    if (!definition || store == nullptr || store->IsPurchasing()) {
        return;
    }
    store->PurchaseProduct(definition->_id, Format("{0}{1}", CartPrefix, definition->SaleType()), std::nullopt);
}

} // namespace Com::Brenmoor::Talvane::Windows::Purchases
