/*
 * Lays out received items as a centred row of tiles copied from a template, each popping in a
 * little after the one before. Opening goes through the controller, which ignores an empty
 * inventory and otherwise fills the popup through `Set`. The copies are tracked in one list, which
 * is cleared before each refill and again on hiding.
 */
#include "ui/windows/ItemRewardsPopup.h"

#include "engine/canvas/UiRect.h"
#include "runtime/sound/SoundManager.h"
#include "ui/items/PopIn.h"
#include "ui/windows/GameWindowController.h"

namespace Com::Brenmoor::Talvane {
namespace Windows {
namespace {

/// Between two tiles, in canvas pixels.
constexpr float Gap = 16;
/// A longer row is scaled down to the length of this many, which is as many as the window holds.
constexpr float MostItemsAtFullSize = 6;

} // namespace

void ItemRewardsPopup::Set(const Inventory& items) {
    noRewards->SetActive(items.empty());
    DestroyItems();

    SceneObject& row = *rewardItem->Object().Parent();
    // Up to six items give 6 / 6 = 1, so a short row is not enlarged; twelve give 6 / 12 = 0.5.
    // The tiles are children of the row and shrink with it, so the pitch below stays unscaled.
    const float scale = MostItemsAtFullSize / std::max(MostItemsAtFullSize, static_cast<float>(items.size()));
    row.SetLocalScale({scale, scale, 1});
    const float pitch = rewardItem->Get<UiRect>()->Measure(Axis::Horizontal).preferred + Gap;
    for (const auto& [id, amount] : items) {
        const std::size_t index = rewardItems.size();
        ItemDisplay& tile = *rewardItems.emplace_back(CopyOf(*rewardItem, &row));
        tile.Set(id, amount);
        tile.Get<UiRect>()->SetAnchoredPosition({PlaceInCentredRow(index, items.size(), pitch), 0});
        PopIn(tile.Object(), static_cast<float>(index) * SecondsBetweenPops);
    }
}

void ItemRewardsPopup::OnEnable() {
    Window::OnEnable();
    SoundManager::PlayVoice_RewardRecieved();
}

void ItemRewardsPopup::OnDisable() {
    Window::OnDisable();
    DestroyItems();
}

void ItemRewardsPopup::DestroyItems() {
    // The list is emptied before the first tile is destroyed, and a tile that has already gone is
    // skipped.
    for (const Ref<ItemDisplay>& tile : std::exchange(rewardItems, {})) {
        if (tile) {
            tile->Object().Destroy();
        }
    }
}

} // namespace Windows

void GameWindowController::OpenItemRewardsPopup(const Inventory& items) {
    if (!items.empty()) {
        FillAndOpenWindow<Windows::ItemRewardsPopup>([&](auto& popup) { popup.Set(items); });
    }
}

} // namespace Com::Brenmoor::Talvane
