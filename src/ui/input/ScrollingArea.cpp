#include "ui/input/ScrollingArea.h"

#include "engine/canvas/UiRect.h"
#include "engine/scene/Time.h"
#include "ui/layout/BehaviourExtensions.h"

namespace Com::Brenmoor::Talvane {

namespace {

// The share of the remaining way that is covered in a second.
constexpr float EasingRate = 6;
constexpr float SpringRate = 12;

} // namespace

void ScrollingArea::OnEnable() {
    DragScroller::OnEnable();
    WhileEnabled(Input().OnMouseWheel, &ScrollingArea::Input_OnMouseWheel);
    if (const Ref<UiRect> rect = Get<UiRect>()) {
        WhileEnabled(rect->OnSizeChanged, &ScrollingArea::UpdateAnchors);
    }
    UpdateAnchors();
}

void ScrollingArea::OnLateUpdate() {
    if (lateAlign.TakeTurn()) {
        Align();
    }
    UpdateScroll(true);
}

void ScrollingArea::OnMessage(std::string_view message) {
    if (message == BehaviourExtensions::AlignContentMessage) {
        AlignContent();
    }
}

void ScrollingArea::Input_OnMouseWheel(InputElement&, Vector2 delta) {
    const Vector2 movement = ToLocalUnits({delta.y, -delta.y});
    Scroll(movement.x, movement.y);
}

Vector2 ScrollingArea::ScrollPositionMulti() const {
    return {Clamp01(Ratio(-scrolling.x, Overflow().x)), Clamp01(Ratio(scrolling.y, Overflow().y))};
}

void ScrollingArea::ScrollToPositionMulti(float x, float y, bool soft) {
    ScrollToPosition(-Overflow().x * x, Overflow().y * y, soft);
}

void ScrollingArea::ScrollToPosition(float x, float y, bool soft) {
    scrolling = {x, y};
    UpdateScroll(soft);
}

void ScrollingArea::Scroll(float x, float y) {
    scrolling += Vector2(allowHorizonalScroll ? x : 0, allowVerticalScroll ? y : 0);
}

void ScrollingArea::AlignContent() {
    lateAlign.Arm();
    Align();
    UpdateScroll(false);
}

void ScrollingArea::UpdateAnchors() {
    if (const Ref<UiRect> rect = Get<UiRect>()) {
        bounds = rect->Size();
    }
    if (boundsTopAnchor) {
        bounds.y = PositionOf(*boundsTopAnchor).y;
    }
    if (boundsRightAnchor) {
        bounds.x = PositionOf(*boundsRightAnchor).x;
    }
    FitCollider(Window());
    AlignContent();
}

Rect ScrollingArea::Window() const {
    const Ref<UiRect> rect = Get<UiRect>();
    return Rect::FromCorner(rect ? rect->LocalRect().min : Vector2(0), bounds);
}

void ScrollingArea::Align() {
    const Rect shown = MeasureTarget();
    const Rect padded{shown.min - Vector2(paddingLeft, paddingBottom), shown.max + Vector2(paddingRight, paddingTop)};
    if (padded.Size() == Vector2(0)) {
        return;
    }
    content = padded.Size();
    contentOffset = Window().min + RestingOffset(padded);
    AlignTarget(false);
}

Vector2 ScrollingArea::RestingOffset(const Rect& padded) const {
    const Vector2 spare = bounds - content;
    Vector2 offset(-padded.min.x, bounds.y - padded.max.y);

    if (horizontalAlign == HorizontalAlign::None) {
        offset.x = bounds.x / 2;
    } else if (horizontalAlign != HorizontalAlign::Left && (spare.x >= 0 || !allowHorizonalScroll)) {
        offset.x += horizontalAlign == HorizontalAlign::Center ? spare.x / 2 : spare.x;
    }

    if (verticalAlign == VerticalAlign::None) {
        offset.y = bounds.y / 2;
    } else if (verticalAlign != VerticalAlign::Top && spare.y >= 0) {
        offset.y -= verticalAlign == VerticalAlign::Center ? spare.y / 2 : spare.y;
    }
    return offset;
}

void ScrollingArea::UpdateScroll(bool soft) {
    const auto spring = [this](float position, float lowest, float highest) {
        const bool springy =
            bounceMode == BounceMode::Always || (bounceMode == BounceMode::OnlyOverflow && lowest < highest);
        return Lerp(position, Clamp(position, lowest, highest), springy ? SpringRate * Time::UnscaledDelta() : 1);
    };
    scrolling = {spring(scrolling.x, -Overflow().x, 0), spring(scrolling.y, 0, Overflow().y)};
    AlignTarget(soft && !IsScrolling());
}

void ScrollingArea::AlignTarget(bool soft) {
    // Arriving exactly lets a list at rest keep its cached geometry.
    constexpr float CloseEnough = 1e-3f;
    const Vector2 goal = contentOffset + scrolling;
    const Vector2 position(target->LocalPosition());
    const bool eases = soft && glm::distance(position, goal) > CloseEnough;
    target->SetLocalPosition({eases ? Lerp(position, goal, EasingRate * Time::UnscaledDelta()) : goal, zOffset});
}

} // namespace Com::Brenmoor::Talvane
