/*
 * Shows the promoted pack as a bar, or a message when there has been none. Load runs on enabling
 * and on every reload of the offers, while the base class keeps the buy button current.
 */
#include "windows/economy/purchases/StorePromoItemPanel.h"

#include "client/purchases/PurchaseInfoManager.h"
#include "model/economy/PurchaseItemDefinition.h"
#include "ui/controls/ExternalImage.h"
#include "ui/text/BaseTextDisplay.h"

namespace Com::Brenmoor::Talvane::Windows::Purchases {

void StorePromoItemPanel::OnEnable() {
    GenericPurchasePanel::OnEnable();
    WhileEnabled(PurchaseInfoManager::OnReload, &StorePromoItemPanel::Load);
    Load();
}

void StorePromoItemPanel::Load() {
    if (const PurchaseInfoManager::Offer promoted = PurchaseInfoManager::PromotionalItem()) {
        Set(promoted);
        // Has to follow Set, which writes the plain name to the same text.
        nameText->SetText(PromotionPrefix + promoted->name);
    }
    // Decided by the stored pack and not by promoted, so an earlier promotion stays visible.
    showPromotionContainer->SetActive(static_cast<bool>(definition));
    hidePromotionContainer->SetActive(!definition);
    if (!definition) {
        return;
    }
    // All displays are hidden first, so a pack with two entries leaves none of a previous pack's
    // four showing.
    for (const Ref<ItemDisplayUI>& display : current) {
        display->Object().SetActive(false);
    }
    std::size_t shown = 0;
    for (const auto& [id, count] : definition->inventory) {
        // Stops before indexing past the displays; further entries are left out.
        if (shown == current.size()) {
            break;
        }
        current[shown]->Object().SetActive(true);
        current[shown++]->Set(id, count);
    }
    const std::optional<std::string> image = definition->StorePromoBarImage();
    externalImage->Object().SetActive(image.has_value());
    externalImage->Load(image.value_or(""));
}

} // namespace Com::Brenmoor::Talvane::Windows::Purchases
