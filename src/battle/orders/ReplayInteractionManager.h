#pragma once

#include "battle/orders/IBattleInteraction.h"
#include "battle/screen/GameWindow.h"

namespace Com::Brenmoor::Talvane::Battles {

/// The mode of somebody who only watches: a touch selects, and nothing is ordered.
class ReplayInteractionManager final : public Component, public IBattleInteraction {
public:
    Ref<GameWindow> gameWindow;

    void TapDown(Vector2, const Ref<EntityVisual>& entity, bool wasWorld) override {
        if (wasWorld) {
            gameWindow->SelectShip(entity);
        }
    }
};

} // namespace Com::Brenmoor::Talvane::Battles
