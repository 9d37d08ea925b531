#pragma once

#include "engine/canvas/UiRect.h"

#include <span>
#include <vector>

namespace Com::Brenmoor {

/// Sizes and places the children of its object, in sibling order, and asks for the room that they need. It passes
/// over children that are inactive, have no rectangle or ignore layout; their scale and rotation do not count.
class LayoutGroup : public Component, private LayoutContent {
public:
    UiRect& Area() const { return *area; }

    const Insets& Padding() const { return padding; }
    void SetPadding(const Insets& value);

    Alignment AlignmentAlong(Axis axis) const { return axis == Axis::Horizontal ? horizontal : vertical; }
    void SetAlignment(Alignment newHorizontal, Alignment newVertical);

protected:
    using Items = std::vector<UiRect*>;

    LayoutGroup(Alignment horizontal, Alignment vertical) : horizontal(horizontal), vertical(vertical) {}

    void OnAttached() override;
    void OnDetached() override;

    /// Both leave the padding out: `start` and `room` are the span inside it, from the left or the top.
    virtual SizeRange MeasureItems(const Items& items, Axis axis) const = 0;
    virtual void ArrangeItems(const Items& items, Axis axis, float start, float room) = 0;

    /// The range that suits all of the items at once.
    static SizeRange Largest(std::span<UiRect* const> items, Axis axis);
    static void Place(UiRect& item, Axis axis, float start, float length) { item.Place(axis, start, length); }
    /// Places an item in a span that it has to itself, by its own alignment or else by the given one.
    static void PlaceWithin(UiRect& item, Axis axis, float start, float room, Alignment alignment);

    Items CollectItems() const;
    float InnerLength(Axis axis) const;

    /// Changes a setting that the layout depends on.
    template <class T>
    void Change(T& setting, const T& value) {
        if (setting != value) {
            setting = value;
            Area().InvalidateLayout();
        }
    }

private:
    SizeRange Measure(Axis axis) const final;
    bool ArrangesChildren() const final { return true; }
    void Arrange(Axis axis) final;

    Ref<UiRect> area;
    Insets padding;
    Alignment horizontal;
    Alignment vertical;
};

} // namespace Com::Brenmoor
