/*
 * Moves the object to the target's position plus the offset, keeping its own z and any unmatched
 * axis; without a target it stays put.
 */
#include "ui/layout/PositionMatcher.h"

namespace Com::Brenmoor::Talvane {

void PositionMatcher::Reposition() {
    if (target) {
        const Vector2 matched = Vector2(target->Position()) + offset;
        const Vector3 own = Object().Position();
        Object().SetPosition({matchX ? matched.x : own.x, matchY ? matched.y : own.y, own.z});
    }
}

void PositionMatcher::OnCreate() {
    if (!updateAtRuntime) {
        SetEnabled(false);
        DestroyComponent();
    }
}

} // namespace Com::Brenmoor::Talvane
