#pragma once

#include "battle/orders/IBattleInteraction.h"
#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {
class TargetLine;
}

namespace Com::Brenmoor::Talvane::Battles {

class GameWindow;

/// The usual mode of a fight. A touch selects; a drag from the selected ship moves it to open space, sets it on an
/// enemy, or has it support a friend. Each order is noted in the ship at once, so that its lines need not wait for the
/// server.
class GeneralInteractionManager final : public Component, public IBattleInteraction {
public:
    /// A release nearer to the ship than this is no order to move.
    static constexpr float ShortestMove = 8.04F;

    Ref<GameWindow> gameWindow;
    Ref<TargetLine> movementLine;

    void TapDown(Vector2 position, const Ref<EntityVisual>& entity, bool wasWorld) override;
    void TapDrag(Vector2 start, Vector2 now, const Ref<EntityVisual>& entity) override;
    void TapUp(Vector2 position, const Ref<EntityVisual>& entity) override;
    void TapCancel() override { EndMovement(); }

    static bool IsValidDragTarget(const EntityVisual& visual);
    /// Ends a drag without an order, and gives the camera back.
    void EndMovement();

protected:
    void OnDisable() override { EndMovement(); }

private:
    bool isDraggingMovement = false;
};

} // namespace Com::Brenmoor::Talvane::Battles
