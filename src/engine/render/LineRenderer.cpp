/*
 * Turns the points into world-space knots and marks how far along the line each one lies, from 0
 * to 1.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

namespace Com::Brenmoor {

void LineRenderer::SetPointCount(int count) {
    points.resize(std::max(count, 0), Vector3(0));
}

void LineRenderer::Path(std::vector<Knot>& path) const {
    // A loop of three or more points repeats its first, so a unit square gives five knots at 0,
    // 0.25, 0.5, 0.75 and 1.
    const std::size_t count = points.size() + (loop && points.size() > 2 ? 1 : 0);
    path.reserve(count);
    float length = 0;
    for (std::size_t index = 0; index < count; ++index) {
        const Vector3& point = points[index % points.size()];
        const Vector3 position = worldSpace ? point : Object().LocalToWorld(point);
        length += path.empty() ? 0 : glm::distance(path.back().position, position);
        path.push_back({position, length});
    }
    // Has to wait for the full length. If all points coincide, each knot gets 0 instead of a
    // division by zero.
    for (Knot& knot : path) {
        knot.along = length > 0 ? knot.along / length : 0;
    }
}

} // namespace Com::Brenmoor
