/*
 * Rounds the corners of a closed polygon and makes vertices and indices for a fan of triangles.
 * Smooth merges close points, pulls the corners towards the origin, then replaces each with a
 * curve. BuildVerts and BuildTriangles belong together and take the same points, as the indices
 * count on the centre being vertex 0.
 */
#include "ui/render/shapes/SmoothPoly.h"

#include "ui/render/shapes/Bezier.h"

namespace Com::Brenmoor::Talvane {

std::vector<Vector2> SmoothPoly::Merge(std::span<const Vector2> points, float minDistance) {
    std::vector<Vector2> merged;
    for (std::size_t index = 0; index < points.size(); ++index) {
        const Vector2 point = points[index];
        const Vector2 next = points[(index + 1) % points.size()];
        if (glm::distance(point, next) < minDistance) {
            merged.push_back((point + next) / 2.0F);
            // The next point is already part of the midpoint, so it is skipped; the midpoint
            // itself is not compared with the point after it.
            ++index;
        } else {
            merged.push_back(point);
        }
    }
    return merged;
}

std::vector<Vector2> SmoothPoly::Smooth(std::span<const Vector2> points, float edgeLength, int cornerSteps,
                                        float inset) {
    std::vector<Vector2> corners = Merge(points, edgeLength / 2);
    for (Vector2& corner : corners) {
        // The inset is towards the origin, so it shrinks the shape evenly only if the points lie
        // around it.
        corner -= Normalized(corner) * inset;
    }

    std::vector<Vector2> outline;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Vector2 corner = corners[(index + 1) % corners.size()];
        const auto cutTowards = [&](Vector2 neighbour) {
            const Vector2 side = neighbour - corner;
            // At most half the side is cut, so the cuts from its two ends cannot overlap: a side
            // of 4 with an edge length of 3 is cut at 2.
            return Vector3(corner + Normalized(side) * std::min(glm::length(side) / 2, edgeLength), 0);
        };
        const Vector3 entry = cutTowards(corners[index]);
        const Vector3 exit = cutTowards(corners[(index + 2) % corners.size()]);

        outline.emplace_back(entry);
        // Step 0 repeats the entry and t stops short of 1, so each corner gives cornerSteps + 2
        // points.
        for (int step = 0; step < cornerSteps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(cornerSteps);
            outline.emplace_back(Bezier::GetPoint(entry, Vector3(corner, 0), exit, t));
        }
        outline.emplace_back(exit);
    }
    return outline;
}

std::vector<Vector3> SmoothPoly::BuildVerts(std::span<const Vector2> points) {
    std::vector<Vector3> vertices{{0, 0, 0}};
    for (const Vector2& point : points) {
        vertices.emplace_back(point, 0);
        // Adds each point's share, so the centre ends as the mean of the points.
        vertices.front() += vertices.back() / static_cast<float>(points.size());
    }
    return vertices;
}

std::vector<std::uint32_t> SmoothPoly::BuildTriangles(std::span<const Vector2> points) {
    std::vector<std::uint32_t> indices;
    // This also keeps rim at 2 or more, so the remainders below never divide by 0.
    if (points.size() < 3) {
        return indices;
    }
    const auto rim = static_cast<std::uint32_t>(points.size() - 1);
    for (std::uint32_t triangle = 0; triangle <= points.size(); ++triangle) {
        indices.insert(indices.end(), {0, (triangle + 2) % rim + 1, (triangle + 1) % rim + 1});
    }
    return indices;
}

} // namespace Com::Brenmoor::Talvane
