/*
 * Keeps a box collider matched to its object's rectangle, refitting on each size change and each
 * Sweep.
 */
#include "ui/kit/TouchArea.h"

#include "engine/canvas/UiRect.h"
#include "engine/physics/Collider2D.h"
#include "ui/input/InputElement.h"

namespace Com::Brenmoor::Talvane::Kit {

// Fit uses the rectangle and the collider without a test, so both must exist before it runs, and
// Sweep has to wait until the component is attached.
void TouchArea::OnAttached() {
    Object().GetOrAdd<BoxCollider2D>();
    Object().GetOrAdd<InputElement>();
    Object().GetOrAdd<UiRect>().OnSizeChanged.Add(this, &TouchArea::Fit);
    Fit();
}

void TouchArea::Sweep(Vector2 from, Vector2 to) {
    sweepFrom = from;
    sweepTo = to;
    Fit();
}

void TouchArea::Fit() {
    const Rect area = Get<UiRect>()->LocalRect();
    // From 0 to 40, swept between -30 and 50, gives -30 to 90.
    const Rect swept{area.min + glm::min(sweepFrom, sweepTo), area.max + glm::max(sweepFrom, sweepTo)};
    const Ref<BoxCollider2D> collider = Get<BoxCollider2D>();
    collider->size = glm::max(swept.Size(), Vector2(leastSide));
    collider->offset = swept.Center();
}

} // namespace Com::Brenmoor::Talvane::Kit
