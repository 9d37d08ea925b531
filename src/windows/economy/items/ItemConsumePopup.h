#pragma once

#include "base/Shared.h"
#include "client/ErrorText.h"
#include "model/Inventory.h"
#include "ui/windows/GameEventWindow.h"

namespace Com::Brenmoor::Talvane {
class GenericButton;
class RewardsListDisplay;
struct ItemDefinition;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Items {

class ItemInfoArea;

/// A crate: what it will and may hold, and, for the player's own, the opening of any number of them. It stays open
/// while the rewards pop up, and the amount follows what is left.
class ItemConsumePopup : public GameEventWindow {
public:
    Ref<ItemInfoArea> info;
    Ref<RewardsListDisplay> rewardList;
    Ref<SceneObject> interactionContainer;
    Ref<GenericButton> openButton;
    Ref<GenericButton> minusButton;
    Ref<GenericButton> addButton;

    int Amount() const { return amount; }

    void Set(const Shared<ItemDefinition>& crate, bool allowInteraction);
    void ChangeAmount(int change);

    void OpenButton_OnClick();
    void MinusButton_OnClick() { ChangeAmount(-1); }
    void AddButton_OnClick() { ChangeAmount(1); }

protected:
    void OnEnable() override;
    void OnStationUpdated() override;

private:
    void OnConsumeResponse(const ErrorText& error, const std::optional<Inventory>& rewards);

    Shared<ItemDefinition> item;
    bool interactionAllowed = false;
    int amount = 0;
};

} // namespace Com::Brenmoor::Talvane::Windows::Items
