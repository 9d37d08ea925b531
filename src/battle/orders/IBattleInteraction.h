#pragma once

#include "base/Vectors.h"
#include "engine/scene/Ref.h"

namespace Com::Brenmoor::Talvane::Battles {

class EntityVisual;

/// What a touch on the battle means in one mode of the screen. Positions are points of the battle plane, and `entity`
/// is the ship that was picked there, if any. A mode ignores what it does not override.
class IBattleInteraction {
public:
    virtual ~IBattleInteraction() = default;

    /// `wasWorld` is false when a control took the touch.
    virtual void TapDown(Vector2 /*position*/, const Ref<EntityVisual>& /*entity*/, bool /*wasWorld*/) {}
    virtual void TapDrag(Vector2 /*start*/, Vector2 /*now*/, const Ref<EntityVisual>& /*entity*/) {}
    /// A release over a control picks no ship.
    virtual void TapUp(Vector2 /*position*/, const Ref<EntityVisual>& /*entity*/) {}
    /// A second finger ended the press.
    virtual void TapCancel() {}
    /// Called every frame.
    virtual void Refresh() {}
};

} // namespace Com::Brenmoor::Talvane::Battles
