#pragma once

#include "engine/canvas/LayoutGroup.h"

namespace Com::Brenmoor {

/// Puts children one after another. Each gets its preferred length; room that is left goes to the flexible ones, and
/// room that is lacking is taken from the longest that can shrink. Stretch alignment along the sequence gives all
/// children equal shares instead. A sequence is flexible wherever one of its children is.
class SequenceLayout : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { Change(spacing, value); }

protected:
    SequenceLayout(Axis direction, Alignment horizontal, Alignment vertical)
        : LayoutGroup(horizontal, vertical), direction(direction) {}

private:
    SizeRange MeasureItems(const Items& items, Axis axis) const override;
    void ArrangeItems(const Items& items, Axis axis, float start, float room) override;

    bool SharesEqually() const { return AlignmentAlong(direction) == Alignment::Stretch; }
    float Gaps(const Items& items) const;

    Axis direction;
    float spacing = 0;
};

/// Left to right, at first centred vertically.
class RowLayout final : public SequenceLayout {
public:
    RowLayout() : SequenceLayout(Axis::Horizontal, Alignment::Start, Alignment::Center) {}
};

/// Top to bottom, at first stretched to the full width.
class ColumnLayout final : public SequenceLayout {
public:
    ColumnLayout() : SequenceLayout(Axis::Vertical, Alignment::Stretch, Alignment::Start) {}
};

} // namespace Com::Brenmoor
