#pragma once

#include "engine/canvas/LayoutGroup.h"

#include <optional>

namespace Com::Brenmoor {

/// A component that takes for itself the drags and wheel turns that begin over its object, so that the scroll views
/// around it stay put. It counts while it is enabled.
class ScrollBlocker : public Component {
protected:
    ScrollBlocker() = default;
};

/// A window onto its first child, the content, which is moved by dragging and by the wheel and is clipped to the
/// view. Along the scrolling axis the content gets its preferred length, or the view's if that is more; across it,
/// the view's. The view takes whatever room a group has to spare.
class ScrollView final : public LayoutGroup {
public:
    /// Raised when the position or the visible share may have changed.
    Event<> OnScrolled;

    explicit ScrollView(Axis direction = Axis::Vertical)
        : LayoutGroup(Alignment::Stretch, Alignment::Stretch), direction(direction) {}

    /// Null while the view has no active child.
    Ref<UiRect> Content() const;

    /// From 0 at the bottom or the left to 1 at the top or the right.
    float Position() const;
    /// Lays the content out first, so rows that were only just added count.
    void SetPosition(float value);
    /// How much of the content is in view, from 0 to 1.
    float VisibleShare() const;

    /// From when a press has moved too far to be a tap until the end of the frame that releases it.
    bool IsDragging() const { return dragging; }

    /// Makes the view ask for the content's length, so that it scrolls only when a group cannot give it that.
    void SetPrefersContentLength(bool value) { Change(prefersContentLength, value); }

private:
    void OnAttached() override;
    void OnUpdate() override;
    void OnRender() override;
    void OnDisable() override;

    SizeRange MeasureItems(const Items& items, Axis axis) const override;
    void ArrangeItems(const Items& items, Axis axis, float start, float room) override;

    bool IsUnderPointer() const;
    /// How far the pointer is along the view, counted the way the offset is.
    std::optional<float> PointerTravel() const;
    void FollowPointer();
    void Coast();
    void LetGo();
    void ScrollTo(float value);

    Axis direction;
    bool prefersContentLength = false;
    /// How far the content is moved from its start, the top or the left, and how far it can be.
    float offset = 0;
    float range = 0;
    float velocity = 0;
    /// Where the pointer holds the content.
    std::optional<float> grip;
    bool dragging = false;
    bool moved = false;
};

} // namespace Com::Brenmoor
