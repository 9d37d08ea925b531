#pragma once

#include "model/Inventory.h"
#include "ui/items/ItemDisplay.h"
#include "ui/windows/Window.h"

namespace Com::Brenmoor::Talvane::Windows {

/// Shows the items that the player has just received, popping up one after another in a row.
class ItemRewardsPopup final : public Window {
public:
    /// The template; its parent holds the row.
    Ref<ItemDisplay> rewardItem;
    Ref<SceneObject> noRewards;

    const std::vector<Ref<ItemDisplay>>& RewardItems() const { return rewardItems; }

    void Set(const Inventory& items);

private:
    void OnEnable() override;
    void OnDisable() override;

    void DestroyItems();

    std::vector<Ref<ItemDisplay>> rewardItems;
};

} // namespace Com::Brenmoor::Talvane::Windows
