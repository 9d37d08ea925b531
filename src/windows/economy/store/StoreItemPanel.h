#pragma once

#include "client/GameEventBehaviour.h"
#include "model/economy/StoreGroup.h"
#include "net/messaging/MessageFwd.h"
#include "net/messaging/RequestError.h"

#include <optional>

namespace Com::Brenmoor::Talvane {

class BaseTextDisplay;
struct StorePurchaseRequest;
class GenericButton;
class ItemDisplay;

namespace Windows::Store {

/// One exchange of a store: what it gives, what it costs, and the button that makes it. An offer that costs credits can
/// always be tapped, since a shortfall leads to the credit packs.
class StoreItemPanel : public GameEventBehaviour {
public:
    Ref<GenericButton> purchaseButton;
    Ref<BaseTextDisplay> nameText;
    Ref<ItemDisplay> costItem;
    Ref<ItemDisplay> rewardItem;

    void Load(const StoreItem& offer);
    void Reload();

    const std::optional<StoreItem>& Item() const { return item; }

protected:
    void OnEnable() override;
    void OnStationUpdated() override { Reload(); }

private:
    void PurchaseButton_OnClick();
    void OnPurchaseResponse(const StorePurchaseRequest& request, const MessageDictionary& reply,
                            const OptionalError& error);

    std::optional<StoreItem> item;
};

} // namespace Windows::Store

} // namespace Com::Brenmoor::Talvane
