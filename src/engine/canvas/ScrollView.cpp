/*
 * Scrolls one content child inside a masked view. Layout passes set the range, which is how far
 * the content can move, and keep the offset within it. Between them, OnUpdate turns drags and
 * wheel turns into offsets, which ScrollTo applies at once by moving the content. The velocity
 * that a drag leaves behind runs down in Coast. Movement sets a flag, and OnRender raises one
 * event for it.
 */
#include "engine/canvas/ScrollView.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasMask.h"
#include "engine/canvas/CanvasPointer.h"
#include "engine/input/InputState.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Com::Brenmoor {
namespace {

// In canvas pixels and seconds.
constexpr float DragThreshold = 12;
constexpr float WheelStep = 96;
constexpr float RestingSpeed = 8;
constexpr float Friction = 4;
/// How quickly the speed of a throw follows that of the pointer.
constexpr float ThrowResponse = 20;

} // namespace

// The group passes over inactive children and those that ignore layout, so the content need not be
// the very first child.
Ref<UiRect> ScrollView::Content() const {
    const Items items = CollectItems();
    return items.empty() ? nullptr : items.front();
}

float ScrollView::Position() const {
    const float share = Ratio(offset, range);
    return direction == Axis::Vertical ? 1 - share : share;
}

void ScrollView::SetPosition(float value) {
    Area().Rebuild();
    velocity = 0;
    ScrollTo(range * Clamp01(direction == Axis::Vertical ? 1 - value : value));
}

// With 300 in view and a range of 600 this is 300 / 900, a third. Content that fits counts as
// wholly visible.
float ScrollView::VisibleShare() const {
    const float visible = InnerLength(direction);
    return range > 0 ? visible / (visible + range) : 1;
}

void ScrollView::OnAttached() {
    LayoutGroup::OnAttached();
    Object().GetOrAdd<CanvasMask>();
}

void ScrollView::OnUpdate() {
    if (InputState::WentDown(MouseButton::Left) && IsUnderPointer()) {
        LetGo();
        grip = PointerTravel();
        velocity = 0;
    } else if (grip && (InputState::IsHeld(MouseButton::Left) || InputState::WentUp(MouseButton::Left))) {
        // The frame of the release comes here too, so its last movement still counts; the next
        // update lets go.
        FollowPointer();
    } else {
        LetGo();
        Coast();
    }

    const Vector2 wheel = InputState::WheelDelta();
    if (wheel != Vector2(0) && IsUnderPointer()) {
        velocity = 0;
        ScrollTo(offset + (direction == Axis::Horizontal ? wheel.x - wheel.y : -wheel.y) * WheelStep);
    }
}

void ScrollView::OnRender() {
    if (std::exchange(moved, false)) {
        OnScrolled();
    }
}

void ScrollView::OnDisable() {
    LetGo();
    velocity = 0;
}

SizeRange ScrollView::MeasureItems(const Items& items, Axis axis) const {
    const SizeRange content = items.empty() ? SizeRange() : items.front()->Measure(axis);
    if (axis != direction) {
        return content;
    }
    return prefersContentLength ? SizeRange{.preferred = content.preferred} : SizeRange{.flexible = 1};
}

void ScrollView::ArrangeItems(const Items& items, Axis axis, float start, float room) {
    UiRect& content = *items.front();
    if (axis != direction) {
        PlaceWithin(content, axis, start, room, AlignmentAlong(axis));
        return;
    }
    const SizeRange wanted = content.Measure(axis);
    const float length = std::clamp(room, wanted.preferred, wanted.max);
    // A view that showed the end of its content keeps showing it when the content grows or shrinks, as when its rows
    // wrap anew; one scrolled elsewhere keeps its offset from the start.
    const bool atEnd = range > 0 && offset >= range;
    // The old range was needed for atEnd, so it is replaced only now. With offset and range both
    // 600 and a new range of 800, the offset becomes 800; an offset of 200 would stay 200.
    range = std::max(length - room, 0.0f);
    offset = atEnd ? range : std::min(offset, range);
    moved = true;
    Place(content, axis, start - offset, length);
}

bool ScrollView::IsUnderPointer() const {
    const Ref<SceneObject> target = CanvasPointer::TargetAt(InputState::MousePosition());
    // The nearest blocker or view up the tree decides, so an inner view takes the input from the
    // one around it.
    for (const SceneObject* object = target.Get(); object != nullptr; object = object->Parent()) {
        if (const Ref<ScrollBlocker> blocker = object->Get<ScrollBlocker>(); blocker && blocker->IsEnabled()) {
            return false;
        }
        if (const Ref<ScrollView> view = object->Get<ScrollView>()) {
            return view == this && CanvasPointer::IsInteractable(Object());
        }
    }
    return false;
}

std::optional<float> ScrollView::PointerTravel() const {
    const Ref<Canvas> canvas = GetInParents<Canvas>();
    const auto point = canvas ? canvas->ScreenToWorld(InputState::MousePosition()) : std::nullopt;
    if (!point) {
        return std::nullopt;
    }
    const Vector3 local = Object().WorldToLocal(*point);
    // The offset grows as the content moves up or to the left, hence the minus for x.
    return direction == Axis::Vertical ? local.y : -local.x;
}

void ScrollView::FollowPointer() {
    const float travel = PointerTravel().value_or(*grip);
    const float step = travel - *grip;
    // The grip stays put until the threshold is passed, so slow movement adds up: 8 pixels do
    // nothing, 13 start a drag and scroll by all 13.
    dragging = dragging || (range > 0 && std::abs(step) > DragThreshold);
    if (dragging) {
        grip = travel;
        velocity = Lerp(velocity, Ratio(step, Time::UnscaledDelta()), ThrowResponse * Time::UnscaledDelta());
        ScrollTo(offset + step);
    }
}

void ScrollView::Coast() {
    if (std::abs(velocity) < RestingSpeed) {
        return;
    }
    const float target = offset + velocity * Time::UnscaledDelta();
    ScrollTo(target);
    // An offset that differs from the target was clamped at an end, which stops the throw.
    // Otherwise the decay goes by time, not by frames: a speed of 800 falls below 8 after ln(100)
    // / 4, about 1.15 seconds.
    velocity = offset == target ? velocity * std::exp(-Friction * Time::UnscaledDelta()) : 0;
}

void ScrollView::LetGo() {
    // Leaves the velocity alone, so that Coast can carry on the throw.
    grip.reset();
    dragging = false;
}

void ScrollView::ScrollTo(float value) {
    offset = std::clamp(value, 0.0f, range);
    if (const Ref<UiRect> content = Content()) {
        Place(*content, direction, Padding().Leading(direction) - offset, Along(content->Size(), direction));
        moved = true;
    }
}

} // namespace Com::Brenmoor
