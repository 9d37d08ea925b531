/*
 * Builds one tile for each inventory entry and lets a routine place and pop them in turn. Setting
 * a disabled row only builds the tiles; enabling it starts the routine, from the first tile again
 * each time.
 */
#include "ui/items/InventoryAnimatedRow.h"

#include "engine/canvas/UiRect.h"
#include "engine/scene/Routine.h"
#include "model/Inventory.h"
#include "ui/items/PopIn.h"
#include "ui/layout/TransformExtensions.h"

namespace Com::Brenmoor::Talvane {

namespace {

/// Between two tiles, in world units.
constexpr float Gap = 0.1F;

} // namespace

void InventoryAnimatedRow::Set(const Inventory& items) {
    // The routine keeps an index into `current` across its waits, so it must stop before the tiles
    // are replaced.
    reveal.Stop();
    noItems->SetActive(items.empty());
    for (const Ref<ItemDisplay>& tile : std::exchange(current, {})) {
        tile->Object().SetActive(false);
        tile->Object().Destroy();
    }
    for (const auto& [id, count] : items) {
        current.emplace_back(CopyOf(*itemTemplate, &Object()))->Set(id, count);
    }
    Animate();
}

void InventoryAnimatedRow::Animate() {
    if (IsActiveAndEnabled()) {
        reveal.Stop();
        reveal = StartRoutine(Reveal());
    }
}

Routine InventoryAnimatedRow::Reveal() {
    const float gap = TransformExtensions::ToLocalUnits(Object(), {Gap, 0}).x;
    // The distance between tile origins: a preferred width of 100 and a local gap of 10 give 110.
    // It is measured on the template, so all tiles are spaced alike.
    const float pitch = itemTemplate->Get<UiRect>()->Measure(Axis::Horizontal).preferred + gap;
    for (std::size_t index = 0; index < current.size(); ++index) {
        SceneObject& tile = current[index]->Object();
        tile.Get<UiRect>()->SetAnchoredPosition({PlaceInCentredRow(index, current.size(), pitch), 0});
        PopIn(tile);
        co_await Wait::Seconds(SecondsBetweenPops);
    }
}

} // namespace Com::Brenmoor::Talvane
