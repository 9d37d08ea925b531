#pragma once

#include "base/Shared.h"
#include "model/codex/ItemType.h"

#include "engine/scene/Component.h"

#include <functional>

namespace Com::Brenmoor::Talvane {
class ItemDisplay;
struct ItemDefinition;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Items {

/// Lays the tiles of the inventory's grids out, eleven to a row and centred, reusing the tiles of earlier refreshes.
class InventoryGrid {
public:
    static constexpr int xCount = 10;
    static constexpr int yCount = 6;
    static constexpr float Size = 1.15F;

    /// Between the middles of two tiles: `Size`, or less where the view is narrower than a row.
    float Pitch() const { return pitch; }

protected:
    /// Puts the template where the middle of the top row goes, in the object that holds it and the tiles.
    void Begin(SceneObject& cellTemplate);
    /// Places the next tile, where the template's own place is that of the top row's middle.
    void Place(SceneObject& cell, const SceneObject& cellTemplate);
    /// Hides the tiles after the used ones, and makes the grid as high as its rows.
    template <class Cell>
    void End(SceneObject& grid, const std::vector<Ref<Cell>>& current) {
        for (std::size_t unused = index; unused < current.size(); ++unused) {
            current[unused]->Object().SetActive(false);
        }
        FitHeight(grid);
    }

    int x = 0;
    int y = 0;
    int index = 0;

private:
    void FitHeight(SceneObject& grid) const;

    float pitch = Size;
};

/// The item tiles of one or more types, the currencies first, and at least six full rows of them.
class InventoryGeneralView : public Component, public InventoryGrid {
public:
    struct Stack {
        Shared<ItemDefinition> definition;
        int count = 0;
    };

    Ref<ItemDisplay> cellTemplate;
    /// Which types of item are shown: at first every type.
    std::function<bool(ItemType)> Filter = [](ItemType) { return true; };

    const std::vector<Ref<ItemDisplay>>& Cells() const { return current; }
    /// The shown items and their counts, in their order.
    std::vector<Stack> Stacks() const;

    Ref<ItemDisplay> Get();
    void UpdateItemArea();

private:
    std::vector<Ref<ItemDisplay>> current;
};

} // namespace Com::Brenmoor::Talvane::Windows::Items
