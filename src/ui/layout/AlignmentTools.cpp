/*
 * Positions objects in their parent's units, either in a line with measured or fixed steps, or in
 * a grid with one fixed spacing.
 */
#include "ui/layout/AlignmentTools.h"

#include "ui/layout/TransformExtensions.h"

namespace Com::Brenmoor::Talvane::AlignmentTools {

namespace {

Vector2 Measure(const SceneObject& target) {
    return TransformExtensions::ToParentUnits(target, Vector2(TransformExtensions::GetBounds(target).Size()));
}

} // namespace

// Each object's own origin goes to the cursor, and its z is kept. Heights of 2 and 3 with a
// spacing of 0.5 put two items at 0 and -2.5 and return -6, spacing included.
Vector2 Align(std::span<SceneObject* const> targets, const AlignmentSettings& settings) {
    Vector2 cursor(0);
    for (SceneObject* target : targets) {
        target->SetLocalPosition({cursor, target->LocalPosition().z});
        if (settings.layout == Layout::Horizonal) {
            cursor.x += (settings.width > 0 ? settings.width : Measure(*target).x) + settings.horizonalSpacing;
        } else {
            const float step = (settings.height > 0 ? settings.height : Measure(*target).y) + settings.verticalSpacing;
            cursor.y += settings.layout == Layout::Vertical ? -step : step;
        }
    }
    return cursor;
}

// Five items in 3 columns at a spacing of 2 stand at x = -2, 0, 2 and then, a row lower, at -1 and
// 1. Unlike Align, this sets z to 0.
void AlignAsGridCentered(std::span<SceneObject* const> targets, int columns, float spacing) {
    const int count = static_cast<int>(targets.size());
    // Keeps the division below from dividing by zero.
    columns = std::max(columns, 1);
    for (int index = 0; index < count; ++index) {
        const int row = index / columns;
        const int itemsInRow = std::min(columns, count - row * columns);
        targets[index]->SetLocalPosition(Vector3(index % columns - (itemsInRow - 1) / 2.0f, -row, 0) * spacing);
    }
}

} // namespace Com::Brenmoor::Talvane::AlignmentTools
