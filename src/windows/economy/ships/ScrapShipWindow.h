#pragma once

#include "client/ErrorText.h"
#include "model/Inventory.h"
#include "ui/windows/GameEventWindow.h"

namespace Com::Brenmoor::Talvane {
class GenericButton;
class ItemDisplay;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows {

/// Sells a ship for scrap, after asking the server what it is worth.
class ScrapShipWindow : public GameEventWindow {
public:
    Ref<SceneObject> loadingContainer;
    Ref<SceneObject> loadedContainer;
    Ref<ItemDisplay> warCreditItem;
    Ref<BaseTextDisplay> warCreditCount;
    Ref<GenericButton> sellButton;

    void SetShip(int id);
    /// Closes the window if the ship has gone.
    void Reload();

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void ShowLoaded(bool isLoaded);
    void OnValueResponse(const ErrorText& error, const std::optional<Inventory>& value);
    void SellButton_OnClick();
    void Sell();

    int ship_id = -1;
    int finalCount = 0;
    /// How far the amount has counted up, from 0 to 1.
    float shiftingAmount = 0;
};

} // namespace Com::Brenmoor::Talvane::Windows
