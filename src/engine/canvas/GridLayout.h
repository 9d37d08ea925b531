#pragma once

#include "engine/canvas/LayoutGroup.h"

#include <cstddef>

namespace Com::Brenmoor {

/// Fills rows of equally wide cells, from the top left. The alignment places the block of cells; horizontal Stretch,
/// which it starts with, widens the cells to fill the area. Children are stretched over their cells unless they have
/// an alignment of their own.
class GridLayout final : public LayoutGroup {
public:
    GridLayout() : LayoutGroup(Alignment::Stretch, Alignment::Start) {}

    /// Zero, as at first, gives as many columns as fit.
    void SetColumns(std::size_t count) { Change(columns, count); }
    /// A width of zero is that of the widest child; a height of zero is that of each row's tallest.
    void SetCellSize(Vector2 size) { Change(cellSize, size); }
    void SetSpacing(Vector2 value) { Change(spacing, value); }

private:
    using Row = std::span<UiRect* const>;

    SizeRange MeasureItems(const Items& items, Axis axis) const override;
    void ArrangeItems(const Items& items, Axis axis, float start, float room) override;
    void ArrangeColumns(const Items& items, float start, float room) const;
    void ArrangeRows(const Items& items, float start, float room) const;

    SizeRange CellRange(Row items, Axis axis) const;
    std::size_t ColumnCount(const Items& items) const;
    std::vector<Row> SplitIntoRows(const Items& items) const;
    float WidthOf(std::size_t columnCount, float cellWidth) const;
    float HeightOf(const std::vector<Row>& rows) const;

    std::size_t columns = 0;
    Vector2 cellSize{0};
    Vector2 spacing{0};
};

} // namespace Com::Brenmoor
