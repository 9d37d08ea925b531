#include "engine/canvas/GridLayout.h"

#include <algorithm>

namespace Com::Brenmoor {
namespace {

/// Rounding must not cost a column in a grid that was given exactly the width it asked for.
constexpr float ColumnSlack = 0.001f;
constexpr float MaxColumns = 1024;

} // namespace

SizeRange GridLayout::MeasureItems(const Items& items, Axis axis) const {
    if (items.empty()) {
        return {};
    }
    if (axis == Axis::Vertical) {
        const float height = HeightOf(SplitIntoRows(items));
        return {.min = height, .preferred = height};
    }
    const SizeRange cell = CellRange(items, axis);
    if (columns == 0) {
        return {.min = cell.preferred, .preferred = WidthOf(items.size(), cell.preferred), .flexible = 1};
    }
    return {
        .min = WidthOf(columns, cell.min), .preferred = WidthOf(columns, cell.preferred), .flexible = cell.flexible};
}

void GridLayout::ArrangeItems(const Items& items, Axis axis, float start, float room) {
    if (axis == Axis::Horizontal) {
        ArrangeColumns(items, start, room);
    } else {
        ArrangeRows(items, start, room);
    }
}

void GridLayout::ArrangeColumns(const Items& items, float start, float room) const {
    const std::size_t count = ColumnCount(items);
    const Alignment alignment = AlignmentAlong(Axis::Horizontal);
    const float share = std::max(room - WidthOf(count, 0), 0.0f) / static_cast<float>(count);
    const float width =
        alignment == Alignment::Stretch ? share : std::min(CellRange(items, Axis::Horizontal).preferred, share);
    start += (room - WidthOf(count, width)) * LeadingShare(alignment);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float left = start + static_cast<float>(i % count) * (width + spacing.x);
        PlaceWithin(*items[i], Axis::Horizontal, left, width, Alignment::Stretch);
    }
}

void GridLayout::ArrangeRows(const Items& items, float start, float room) const {
    const std::vector<Row> rows = SplitIntoRows(items);
    const Alignment alignment = AlignmentAlong(Axis::Vertical);
    const float spare = room - HeightOf(rows);
    const float growth = alignment == Alignment::Stretch ? std::max(spare, 0.0f) / static_cast<float>(rows.size()) : 0;
    start += spare * LeadingShare(alignment);
    for (const Row row : rows) {
        const float height = CellRange(row, Axis::Vertical).preferred + growth;
        for (UiRect* item : row) {
            PlaceWithin(*item, Axis::Vertical, start, height, Alignment::Stretch);
        }
        start += height + spacing.y;
    }
}

SizeRange GridLayout::CellRange(Row items, Axis axis) const {
    const float length = Along(cellSize, axis);
    return length > 0 ? SizeRange{.min = length, .preferred = length} : Largest(items, axis);
}

std::size_t GridLayout::ColumnCount(const Items& items) const {
    if (columns > 0) {
        return columns;
    }
    const float pitch = CellRange(items, Axis::Horizontal).preferred + spacing.x;
    const float fitting = pitch > 0 ? (InnerLength(Axis::Horizontal) + spacing.x) / pitch + ColumnSlack : 1;
    return static_cast<std::size_t>(std::clamp(fitting, 1.0f, MaxColumns));
}

std::vector<GridLayout::Row> GridLayout::SplitIntoRows(const Items& items) const {
    const std::size_t count = ColumnCount(items);
    std::vector<Row> rows;
    for (std::size_t first = 0; first < items.size(); first += count) {
        rows.push_back(Row(items).subspan(first, std::min(count, items.size() - first)));
    }
    return rows;
}

float GridLayout::WidthOf(std::size_t columnCount, float cellWidth) const {
    return static_cast<float>(columnCount) * (cellWidth + spacing.x) - spacing.x;
}

float GridLayout::HeightOf(const std::vector<Row>& rows) const {
    float height = -spacing.y;
    for (const Row row : rows) {
        height += CellRange(row, Axis::Vertical).preferred + spacing.y;
    }
    return height;
}

} // namespace Com::Brenmoor
