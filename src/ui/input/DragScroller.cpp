/*
 * Follows a press on the window and passes each frame's movement, in local units, to the
 * subclass's Scroll. It also marks the press as scrolled once it has travelled far enough along an
 * axis that can move, which keeps InputItem from counting the release as a click.
 */
#include "ui/input/DragScroller.h"

#include "engine/physics/Collider2D.h"
#include "ui/layout/TransformExtensions.h"

namespace Com::Brenmoor::Talvane {

namespace {

/// In viewport units. The content follows the finger, so the button that was pressed is still under it on release.
constexpr float LongestTapTravel = 0.02f;

} // namespace

InputElement& DragScroller::Input() const {
    return *Get<InputElement>();
}

BoxCollider2D& DragScroller::BoxCollider() const {
    return *Get<BoxCollider2D>();
}

void DragScroller::OnAttached() {
    Object().GetOrAdd<BoxCollider2D>();
    InputElement& element = Object().GetOrAdd<InputElement>();
    element.ConsumeInput = false;
    element.isWindowOfDescendants = true;
}

void DragScroller::OnEnable() {
    WhileEnabled(Input().OnInteraction, &DragScroller::Input_OnInteraction);
}

void DragScroller::OnDisable() {
    isTouchDown = false;
}

void DragScroller::Input_OnInteraction(InputElement&, InputItem& item) {
    // Only a fresh press starts scrolling. When the pointer leaves the window, the element hears
    // the state Out, which ends it, and a drag that comes back in does not resume it.
    isTouchDown = item.IsDownAndNotConsumed() || (isTouchDown && item.IsDrag());
    if (!isTouchDown) {
        return;
    }
    const Vector2 movement = ToLocalUnits(Vector2(item.GetWorldMovement()));
    Scroll(movement.x, movement.y);

    const Vector3 travel = glm::abs(item.GetAbsoluteMovement());
    // The mark is only added here, so moving back to the start does not restore the tap. Content
    // that fits the window has no overflow and leaves taps alone.
    item.inputData->hasScrolled |= (allowHorizonalScroll && Overflow().x > 0 && travel.x > LongestTapTravel) ||
                                   (allowVerticalScroll && Overflow().y > 0 && travel.y > LongestTapTravel);
}

Vector2 DragScroller::ToLocalUnits(Vector2 worldLengths) const {
    return TransformExtensions::ToLocalUnits(Object(), worldLengths);
}

Vector2 DragScroller::PositionOf(const SceneObject& anchor) const {
    return Vector2(Object().WorldToLocal(anchor.Position()));
}

Rect DragScroller::MeasureTarget() const {
    const Rect world = TransformExtensions::GetBounds(*target).Flat();
    return {ToLocalUnits(world.min), ToLocalUnits(world.max)};
}

void DragScroller::FitCollider(const Rect& window) const {
    BoxCollider().size = window.Size();
    BoxCollider().offset = window.Center();
}

} // namespace Com::Brenmoor::Talvane
