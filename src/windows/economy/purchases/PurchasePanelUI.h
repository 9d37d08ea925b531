#pragma once

#include "ui/items/ItemDisplay.h"
#include "windows/economy/purchases/GenericPurchasePanel.h"

namespace Com::Brenmoor::Talvane {

class ExternalImage;

namespace Windows::Purchases {

/// A credit pack in full: its picture, its credits, the items that come with them, and how long its sale lasts or how
/// many are left.
class PurchasePanelUI : public GenericPurchasePanel {
public:
    Ref<ExternalImage> externalImage;
    Ref<SceneObject> itemListContainer;
    Ref<ItemDisplayUI> bonusItemTemplate;
    Ref<SceneObject> saleContainer;
    Ref<BaseTextDisplay> saleTime;
    Ref<SceneObject> limitedContainer;
    Ref<BaseTextDisplay> limitedAmount;
    Ref<BaseTextDisplay> creditCount;

    void Set(const Shared<PurchaseItemDefinition>& pack) override { Set(pack, false); }
    /// A small panel shows the pack's small picture, a full one its large picture.
    void Set(const Shared<PurchaseItemDefinition>& pack, bool isSmallPanel);
    void Refresh() override;

    const std::vector<Ref<ItemDisplayUI>>& BonusItems() const { return bonusItems; }

private:
    std::vector<Ref<ItemDisplayUI>> bonusItems;
};

} // namespace Windows::Purchases

} // namespace Com::Brenmoor::Talvane
