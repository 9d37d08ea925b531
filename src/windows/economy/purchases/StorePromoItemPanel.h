#pragma once

#include "ui/items/ItemDisplay.h"
#include "windows/economy/purchases/GenericPurchasePanel.h"

namespace Com::Brenmoor::Talvane {

class ExternalImage;

namespace Windows::Purchases {

/// The pack that the server promotes, as a bar with its picture and the first of its items. Once it has shown a pack it
/// keeps it, even when a later list promotes none.
class StorePromoItemPanel : public GenericPurchasePanel {
public:
    static constexpr const char* PromotionPrefix = "<color=#ffaa00>{T:Store_PromotionAvailable}</color>\n";

    Ref<ExternalImage> externalImage;
    Ref<SceneObject> showPromotionContainer;
    Ref<SceneObject> hidePromotionContainer;
    /// As many as the layout has room for.
    std::vector<Ref<ItemDisplayUI>> current;

protected:
    void OnEnable() override;

private:
    void Load();
};

} // namespace Windows::Purchases

} // namespace Com::Brenmoor::Talvane
