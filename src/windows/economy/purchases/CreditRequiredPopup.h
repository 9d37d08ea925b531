#pragma once

#include "base/Shared.h"
#include "ui/windows/Window.h"

#include <cstdint>
#include <vector>

namespace Com::Brenmoor::Talvane {

struct PurchaseItemDefinition;

namespace Windows::Purchases {

class PurchasePanelUI;

/// Offers the smallest credit pack that covers what the player lacks, beside the most tempting offer of the moment. It
/// closes as soon as any purchase has been redeemed.
class CreditRequiredPopup : public Window {
public:
    Ref<PurchasePanelUI> requiredPurchase;
    Ref<PurchasePanelUI> offeredPurchase;
    /// Each panel with its heading.
    Ref<SceneObject> requiredSection;
    Ref<SceneObject> offeredSection;

    /// The panel of a pack that none covers stays hidden, and its heading with it.
    void SetRequired(int amount);

    /// Sales and limited offers come before every plain pack, and the larger before the smaller.
    static std::int64_t OfferValue(const PurchaseItemDefinition& offer);
    /// The smallest pack that gives at least that many credits, the first of equals; empty when none does.
    static Shared<PurchaseItemDefinition> RequiredPack(const std::vector<Shared<PurchaseItemDefinition>>& offers,
                                                       int amount);
    /// The pack of the highest value, the first of equals.
    static Shared<PurchaseItemDefinition> OfferedPack(const std::vector<Shared<PurchaseItemDefinition>>& offers);

protected:
    void OnEnable() override;
};

} // namespace Windows::Purchases

} // namespace Com::Brenmoor::Talvane
