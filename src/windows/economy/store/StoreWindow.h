#pragma once

#include "ui/windows/GameEventWindow.h"

namespace Com::Brenmoor::Talvane {

class GenericButton;

namespace Windows::Store {

/// The store's front page: a panel for each store, the ways to the xeno exchange, the market and the credit packs, and
/// a banner while credit packs are on sale.
class StoreWindow : public GameEventWindow {
public:
    Ref<GenericButton> xenoButton;
    Ref<GenericButton> marketButton;
    Ref<GenericButton> iapButton;
    Ref<SceneObject> saleContainer;
    Ref<BaseTextDisplay> saleTimeStamp;

protected:
    void OnEnable() override;
    void SecondTick() override;
};

} // namespace Windows::Store

} // namespace Com::Brenmoor::Talvane
