#pragma once

#include "base/Vectors.h"

#include <optional>

namespace Com::Brenmoor::Talvane {

/// The outline of a circle on the maps, and where such outlines cross.
class MapCircleBubbler {
public:
    /// The share of a full turn between two points of an outline.
    static constexpr float ThetaScale = 0.02F;
    static constexpr float BorderInset = 0.3F;
    /// The points of an outline, of which the last falls on the first.
    static constexpr int Size = 51;

    struct Line {
        Vector2 a;
        Vector2 b;
    };

    struct Intersections {
        /// 1 for circles that touch from outside, whose two points are then the same. With 0 both are NaN.
        int count;
        Vector2 first;
        Vector2 second;
    };

    /// The outline runs clockwise from the x axis.
    static Vector2 PositionOf(int index, float radius);

    /// Where two segments cross, their ends included. Parallel ones never do.
    static std::optional<Vector2> Intersects(const Line& one, const Line& other);
    static Intersections FindCircleCircleIntersections(Vector2 centerA, float radiusA, Vector2 centerB, float radiusB);
};

} // namespace Com::Brenmoor::Talvane
