#pragma once

#include "base/Vectors.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// Rounds the corners of a closed polygon, and fills the result with a fan of triangles.
class SmoothPoly {
public:
    /// Replaces each pair of neighbours that are closer than `minDistance` by their midpoint.
    static std::vector<Vector2> Merge(std::span<const Vector2> points, float minDistance);

    /// Pulls each corner `inset` towards the origin and replaces it by a curve of `cornerSteps` + 2 points, which takes
    /// up to `edgeLength` off both its sides. The result begins with the second corner.
    static std::vector<Vector2> Smooth(std::span<const Vector2> points, float edgeLength, int cornerSteps, float inset);

    /// The centroid, then the points.
    static std::vector<Vector3> BuildVerts(std::span<const Vector2> points);
    /// A fan over the vertices of `BuildVerts`, which leaves out the last. Fewer than three points give none.
    static std::vector<std::uint32_t> BuildTriangles(std::span<const Vector2> points);
};

} // namespace Com::Brenmoor::Talvane
