/*
 * Lays out a frame whose inner area may sit off centre when its borders differ. `Resize` derives
 * the inner size and centre once and places the mask, the blockers and the three corner anchors
 * from them, so it must run again after a size or border changes.
 */
#include "ui/windows/WindowBackground.h"

#include "engine/canvas/UiRect.h"

namespace Com::Brenmoor::Talvane {

namespace {

/// The area that the inner area and its blockers cover together.
constexpr Vector2 Reach{30, 15};

void MoveTo(SceneObject& object, Vector2 point) {
    object.SetLocalPosition({point, object.LocalPosition().z});
}

} // namespace

void WindowBackground::Resize() {
    Object().SetLocalPosition({0, 0, 1});
    Background()->Area().SetSize({width, height});

    const Vector2 inner(width - left - right, height - top - bottom);
    // A left border of 1 and a right one of 0.5 move the centre to x = 0.25, towards the thinner
    // border.
    const Vector2 centre = Vector2(left - right, bottom - top) / 2.0F;
    mask->Area().SetSize(inner);
    MoveTo(mask->Object(), centre);

    const Vector2 margin = (Reach - inner) / 2.0F;
    const auto block = [&](BoxCollider2D& blocker, Vector2 side, Vector2 size) {
        blocker.size = size;
        // An inner area of 10 by 5 gives a margin of (10, 5). The left blocker is then centred 10
        // units to the left and spans -15 to -5, flush with the inner edge.
        MoveTo(blocker.Object(), centre + side * (inner + margin) / 2.0F);
    };
    block(*leftBlocker, {-1, 0}, {margin.x, Reach.y});
    block(*rightBlocker, {1, 0}, {margin.x, Reach.y});
    block(*topBlocker, {0, 1}, {inner.x, margin.y});
    block(*bottomBlocker, {0, -1}, {inner.x, margin.y});

    const Vector2 half = inner / 2.0F;
    MoveTo(*anchorTL, centre + Vector2(-half.x, half.y));
    MoveTo(*anchorTR, centre + half);
    MoveTo(*anchorBR, centre + Vector2(half.x, -half.y));
}

} // namespace Com::Brenmoor::Talvane
