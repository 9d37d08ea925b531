/*
 * Fills a panel with a pack's credits, bonus items and picture, and keeps its sale and limit
 * badges current. Set does the work that is needed once per pack, including replacing the bonus
 * tiles of the previous one. Refresh runs every frame through the base class and rewrites only
 * what changes with time or purchases.
 */
#include "windows/economy/purchases/PurchasePanelUI.h"

#include "base/Culture.h"
#include "model/codex/ItemIds.h"
#include "model/economy/PurchaseItemDefinition.h"
#include "ui/controls/ExternalImage.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/DateTimeExtensions.h"
#include "ui/text/Translation.h"

namespace Com::Brenmoor::Talvane::Windows::Purchases {

void PurchasePanelUI::Set(const Shared<PurchaseItemDefinition>& pack, bool isSmallPanel) {
    // The qualified call matters: an unqualified Set(pack) would reach the override that forwards
    // to this method, and recurse without end.
    GenericPurchasePanel::Set(pack);
    creditCount->SetText(DisplayFormat("{0:N0}", pack->CreditAmount()));
    // A pack with a single entry, such as credits alone, hides the whole list with its caption.
    // Credits plus one item show it with one tile.
    itemListContainer->SetActive(pack->inventory.size() != 1);
    // Only the copies are destroyed; the template is not in this list and stays for the next pack.
    for (const Ref<ItemDisplayUI>& shown : std::exchange(bonusItems, {})) {
        shown->Object().Destroy();
    }
    for (const auto& [id, count] : pack->inventory) {
        // Credits have their own count above and get no tile.
        if (id == ItemIds::Credits) {
            continue;
        }
        const Ref<ItemDisplayUI> bonus = CopyOf(*bonusItemTemplate, bonusItemTemplate->Object().Parent());
        bonus->Object().SetActive(true);
        bonus->Set(id, count);
        bonusItems.push_back(bonus);
    }
    const std::optional<std::string> image = isSmallPanel ? pack->StorePanelSmallImage() : pack->StorePanelLargeImage();
    externalImage->Object().SetActive(image.has_value());
    externalImage->Load(image.value_or(""));
    Refresh();
}

void PurchasePanelUI::Refresh() {
    using enum PurchaseItemDefinition::Type;
    GenericPurchasePanel::Refresh();
    if (!definition) {
        // The base class has already disabled the button by now.
        return;
    }
    const PurchaseItemDefinition::Type type = definition->SaleType();
    // A limited sale shows both badges, so the two containers are switched independently.
    saleContainer->SetActive(type == Sale || type == SaleLimited);
    const TimeSpan left = SaleDuration();
    saleTime->SetText(left > TimeSpan() ? Translation::TranslateString("{T:StorePurchase_Sale}", "time",
                                                                       DateTimeExtensions::NiceCountdown(left, true))
                                        : "{T:StorePurchase_SaleEnded}");
    limitedContainer->SetActive(type == Limited || type == SaleLimited);
    const int remaining = PurchasesRemaining();
    // Purchases beyond the limit make the remainder negative, which is shown as 0.
    limitedAmount->SetText(Translation::TranslateString("{T:StorePurchase_Limited}", "amount",
                                                        remaining > 0 ? DisplayFormat("{0:N0}", remaining) : "0"));
}

} // namespace Com::Brenmoor::Talvane::Windows::Purchases
