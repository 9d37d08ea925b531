#pragma once

#include "ui/items/ItemDisplay.h"

namespace Com::Brenmoor::Talvane {

class Inventory;

/// A centred row of tiles that pop in one after another, again whenever the row is shown.
class InventoryAnimatedRow : public Component {
public:
    Ref<ItemDisplay> itemTemplate;
    Ref<SceneObject> noItems;

    const std::vector<Ref<ItemDisplay>>& Current() const { return current; }

    void Set(const Inventory& items);
    void Animate();

protected:
    void OnEnable() override { Animate(); }
    void OnDisable() override { reveal.Stop(); }

private:
    Routine Reveal();

    std::vector<Ref<ItemDisplay>> current;
    RoutineHandle reveal;
};

} // namespace Com::Brenmoor::Talvane
