/*
 * Sizes the box collider from the object's rectangle whenever it is enabled, its rectangle changes
 * size or the align message arrives.
 */
#include "ui/layout/RectBoxCollider2DFitter.h"

#include "engine/canvas/UiRect.h"
#include "engine/physics/Collider2D.h"
#include "ui/layout/BehaviourExtensions.h"

namespace Com::Brenmoor::Talvane {

void RectBoxCollider2DFitter::AlignContent() {
    const Rect area = Object().GetOrAdd<UiRect>().LocalRect();
    auto& collider = Object().GetOrAdd<BoxCollider2D>();
    // A width of 100 with paddings 10 and 0 gives 110, still centred, so 5 on either side.
    collider.size = area.Size() + Vector2(paddingLeft + paddingRight, paddingTop + paddingBottom);
    collider.offset = area.Center();
}

void RectBoxCollider2DFitter::OnEnable() {
    WhileEnabled(Object().GetOrAdd<UiRect>().OnSizeChanged, &RectBoxCollider2DFitter::AlignContent);
    AlignContent();
}

void RectBoxCollider2DFitter::OnMessage(std::string_view message) {
    if (message == BehaviourExtensions::AlignContentMessage) {
        AlignContent();
    }
}

} // namespace Com::Brenmoor::Talvane
