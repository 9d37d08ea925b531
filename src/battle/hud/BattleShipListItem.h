#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class Picture;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Battles {

class EntityVisual;

/// The row of one ship: its name, class, health and shield. It outlives the ship, with the bars as they last were.
class BattleShipListItem final : public Component {
public:
    Ref<BaseTextDisplay> nameText;
    // Both are scaled from their left ends.
    Ref<SceneObject> healthBar;
    Ref<SceneObject> shieldBar;
    Ref<Picture> shipTypeIcon;
    Ref<Picture> selectionHighlight;

    int EntityId() const { return entityId; }

    void Set(EntityVisual& visual);
    void SetSelected(bool isSelected);

protected:
    // Late, to catch the last blow of a ship that leaves the battle in the same frame.
    void OnLateUpdate() override { Refresh(); }

private:
    void Refresh();

    Ref<EntityVisual> ship;
    int entityId = 0;
    std::optional<int> lastHealth;
    std::optional<int> lastShield;
};

} // namespace Com::Brenmoor::Talvane::Battles
