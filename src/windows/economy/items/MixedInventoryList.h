#pragma once

#include "model/ships/Subsystem.h"

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

class InputElement;
class InputItem;
class ItemDisplay;
class SubsystemDisplay;

/// Item and subsystem tiles in one grid, in the order they were added, filled left to right and then downward. It
/// reports every input on a tile, and owns the tiles: they go when it is cleared or disabled.
class MixedInventoryList : public Component {
public:
    /// The originals, each with an `InputElement` beside it. Copies are made under the same parent, placed from where
    /// the item template stands.
    Ref<ItemDisplay> itemTemplate;
    Ref<SubsystemDisplay> subsystemTemplate;
    /// Tiles in each row of the grid; fewer than one counts as one.
    int rows = 2;
    /// Between the middles of neighbouring tiles, in the units of the tiles' parent.
    float spacing = 1.1F;

    Event<ItemDisplay&, InputItem&> OnItemInteraction;
    Event<SubsystemDisplay&, InputItem&> OnSubsystemInteraction;

    int TotalCount() const { return static_cast<int>(currentItems.size() + currentSubsystems.size()); }
    const std::vector<Ref<ItemDisplay>>& AllItems() const { return currentItems; }
    const std::vector<Ref<SubsystemDisplay>>& AllSubsystems() const { return currentSubsystems; }

    /// Adds nothing, and gives nothing back, for an item that the codex does not hold.
    Ref<ItemDisplay> Add(const std::string& itemId, int count);
    Ref<SubsystemDisplay> Add(const Subsystem& subsystem);
    void Clear();
    /// Shows a new tile in the place after the last one.
    void Position(SceneObject& cell);

protected:
    void OnDisable() override { Clear(); }

private:
    void Item_OnInteraction(InputElement& element, InputItem& input);
    void Subsystem_OnInteraction(InputElement& element, InputItem& input);
    /// Makes the list's rectangle as large as the grid, so that the layout around it makes room.
    void FitRectangle();

    std::vector<Ref<ItemDisplay>> currentItems;
    std::vector<Ref<SubsystemDisplay>> currentSubsystems;
};

} // namespace Com::Brenmoor::Talvane
