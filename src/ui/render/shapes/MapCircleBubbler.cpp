/*
 * Works out points of a circle's outline and the crossings of segments and of circles. The
 * functions keep no state; where nothing crosses, they give an empty optional or a count of 0.
 */
#include "ui/render/shapes/MapCircleBubbler.h"

#include "ui/render/shapes/ClockwisePoint.h"

namespace Com::Brenmoor::Talvane {

namespace {

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

} // namespace

Vector2 MapCircleBubbler::PositionOf(int index, float radius) {
    return ClockwisePoint(index, ThetaScale, radius);
}

std::optional<Vector2> MapCircleBubbler::Intersects(const Line& one, const Line& other) {
    const Vector2 along = one.b - one.a;
    const Vector2 otherAlong = other.b - other.a;
    const float turn = Cross(along, otherAlong);
    if (turn == 0) {
        return std::nullopt;
    }
    // These solve one.a + along * t = other.a + otherAlong * u. For (0, 0) to (2, 0) and (1, -1)
    // to (1, 1), turn is 4 and both shares are 0.5, which gives (1, 0).
    const float t = Cross(other.a - one.a, otherAlong) / turn;
    const float u = Cross(other.a - one.a, along) / turn;
    if (t >= 0 && t <= 1 && u >= 0 && u <= 1) {
        return one.a + along * t;
    }
    return std::nullopt;
}

MapCircleBubbler::Intersections MapCircleBubbler::FindCircleCircleIntersections(Vector2 centerA, float radiusA,
                                                                                Vector2 centerB, float radiusB) {
    const glm::dvec2 offset(centerB - centerA);
    const double distance = glm::length(offset);
    // Rules out circles too far apart, one inside the other, or with a common centre; the last
    // test also keeps the divisions below from dividing by 0.
    if (distance > radiusA + radiusB || distance < std::abs(radiusA - radiusB) || distance == 0) {
        return {0, Vector2(NAN), Vector2(NAN)};
    }
    const double squareA = double{radiusA} * radiusA;
    // How far the common chord is from centerA along the line of centres. Two radii of 5 at a
    // distance of 6 give 3, and then a half chord of 4.
    const double toChord = (distance * distance + squareA - double{radiusB} * radiusB) / (2 * distance);
    // For circles that touch, rounding can take the square just below 0.
    const double halfChord = std::sqrt(std::max(squareA - toChord * toChord, 0.0));
    const glm::dvec2 foot = glm::dvec2(centerA) + offset * toChord / distance;
    const glm::dvec2 aside = glm::dvec2(offset.y, -offset.x) * halfChord / distance;
    return {distance == radiusA + radiusB ? 1 : 2, Vector2(foot + aside), Vector2(foot - aside)};
}

} // namespace Com::Brenmoor::Talvane
