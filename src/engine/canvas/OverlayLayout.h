#pragma once

#include "engine/canvas/LayoutGroup.h"

namespace Com::Brenmoor {

/// Lays children on top of each other, at first stretched over the whole area, and is as large as the largest of
/// them. With one child it is a frame around that child.
class OverlayLayout final : public LayoutGroup {
public:
    OverlayLayout() : LayoutGroup(Alignment::Stretch, Alignment::Stretch) {}

private:
    SizeRange MeasureItems(const Items& items, Axis axis) const override { return Largest(items, axis); }

    void ArrangeItems(const Items& items, Axis axis, float start, float room) override {
        for (UiRect* item : items) {
            PlaceWithin(*item, axis, start, room, AlignmentAlong(axis));
        }
    }
};

} // namespace Com::Brenmoor
