/*
 * Picks two credit packs from the list of purchasable offers and shows each in its own section of
 * a popup. OpenCreditsRequired opens the window and passes the missing amount to SetRequired,
 * which chooses one pack by size and one by OfferValue. A choice that finds nothing hides its
 * section. The same pack can win both choices and then appears twice.
 */
#include "windows/economy/purchases/CreditRequiredPopup.h"

#include "client/purchases/PurchaseInfoManager.h"
#include "client/purchases/PurchaseStateManager.h"
#include "model/economy/PurchaseItemDefinition.h"
#include "ui/windows/GameWindowController.h"
#include "windows/economy/purchases/PurchasePanelUI.h"

namespace Com::Brenmoor::Talvane {

namespace Windows::Purchases {
namespace {

using Offer = PurchaseInfoManager::Offer;

// The pack is tested before Set because the panel reads through it at once.
void Show(SceneObject& section, PurchasePanelUI& panel, const Offer& pack) {
    section.SetActive(static_cast<bool>(pack));
    panel.Object().SetActive(static_cast<bool>(pack));
    if (pack) {
        panel.Set(pack, false);
    }
}

} // namespace

std::int64_t CreditRequiredPopup::OfferValue(const PurchaseItemDefinition& offer) {
    using enum PurchaseItemDefinition::Type;
    // A limited offer whose allowance is used up gets no bonus and ranks as a plain pack.
    const bool isLeft = PurchaseInfoManager::PurchasedAmount(offer._id) < offer.max;
    std::int64_t bonus = 0;
    switch (offer.SaleType()) {
    case SaleLimited:
        bonus = isLeft ? 1'300'000 : 0;
        break;
    case Limited:
        bonus = isLeft ? 1'200'000 : 0;
        break;
    case Sale:
        bonus = 1'100'000;
        break;
    default:
        break;
    }
    // The bonus outweighs the credits: a sale pack of 500 scores 1,100,500 and beats a plain pack
    // of 10,000. Between offers of one kind the credits decide.
    return offer.CreditAmount() + bonus;
}

Offer CreditRequiredPopup::RequiredPack(const std::vector<Offer>& offers, int amount) {
    Offer required;
    for (const Offer& offer : offers) {
        const int credits = offer->CreditAmount();
        // With packs of 100, 500 and 1,000 and an amount of 300, 500 is taken and 1,000 then fails
        // the strict comparison, which also keeps the first of equals.
        if (credits >= amount && (!required || credits < required->CreditAmount())) {
            required = offer;
        }
    }
    return required;
}

Offer CreditRequiredPopup::OfferedPack(const std::vector<Offer>& offers) {
    Offer offered;
    for (const Offer& offer : offers) {
        if (!offered || OfferValue(*offer) > OfferValue(*offered)) {
            offered = offer;
        }
    }
    return offered;
}

void CreditRequiredPopup::SetRequired(int amount) {
    const std::vector<Offer> offers = PurchaseInfoManager::PurchasableItems();
    Show(*requiredSection, *requiredPurchase, RequiredPack(offers, amount));
    Show(*offeredSection, *offeredPurchase, OfferedPack(offers));
}

void CreditRequiredPopup::OnEnable() {
    Window::OnEnable();
    SetTitle("{T:Title_CreditPopup}");
    // Any redeemed purchase closes the popup, including one that was not started from its panels.
    WhileEnabled(PurchaseStateManager::OnPuchaseRedeemed, [this] { Close(); });
}

} // namespace Windows::Purchases

void GameWindowController::OpenCreditsRequired(int amount) {
    // With nothing to buy both sections would be hidden, so no window opens.
    if (PurchaseInfoManager::PurchasableItems().empty()) {
        return;
    }
    FillAndOpenWindow<Windows::Purchases::CreditRequiredPopup>([&](auto& window) { window.SetRequired(amount); });
}

} // namespace Com::Brenmoor::Talvane
