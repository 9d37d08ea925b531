#pragma once

#include "base/Shared.h"
#include "base/TimeSpan.h"
#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

class BaseTextDisplay;
class GenericButton;
struct PurchaseItemDefinition;

namespace Windows::Purchases {

/// A credit pack with its name, its price in the platform's store and the button that buys it there. The button
/// follows the pack's sale and limit, and the store's purchase in progress, every frame.
class GenericPurchasePanel : public Component {
public:
    /// Where in the game a purchase was started, before the kind of offer.
    std::string CartPrefix = "Store";
    Ref<BaseTextDisplay> nameText;
    Ref<BaseTextDisplay> costText;
    Ref<GenericButton> purchaseButton;

    const Shared<PurchaseItemDefinition>& Definition() const { return definition; }

    virtual void Set(const Shared<PurchaseItemDefinition>& pack);
    virtual void Refresh() { UpdatePurchaseButtonState(); }

    int PurchasedAmount() const;
    int PurchasesRemaining() const;
    /// Negative once the offer has expired.
    TimeSpan SaleDuration() const;

protected:
    void OnEnable() override;
    void OnUpdate() override { Refresh(); }

    void UpdatePurchaseButtonState();

    Shared<PurchaseItemDefinition> definition;

private:
    void PurchaseButton_OnClick();
};

} // namespace Windows::Purchases

} // namespace Com::Brenmoor::Talvane
