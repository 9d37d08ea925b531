/*
 * Works out where a moving entity is and which way it faces at a given time, from a course that is
 * read once. `GetPosition` and `GetRotation` branch on the type to a linear or an orbital pair of
 * methods. Nothing is stored between calls, so times may be asked for in any order.
 */
#include "world/regions/RegionEntityMovementComponent.h"

#include "net/messaging/MessageDictionary.h"

#include <cmath>

namespace Com::Brenmoor::Talvane {

namespace {

/// A shorter movement is a jump.
constexpr double ShortestTravelMilliseconds = 10.0;

} // namespace

RegionEntityMovementComponent RegionEntityMovementComponent::Read(const MessageList& record) {
    return {
        .type = record.Required<MovementType>(0),
        .startAt = record.Required<DateTime>(1),
        .endAt = record.Required<DateTime>(2),
        .startPosition = {record.Required<float>(3), record.Required<float>(4)},
        .endPosition = {record.Required<float>(5), record.Required<float>(6)},
    };
}

Vector2 RegionEntityMovementComponent::GetPosition(DateTime time) const {
    return type == MovementType::Orbital ? GetOrbitalPosition(time) : GetLinearPosition(time);
}

float RegionEntityMovementComponent::GetRotation(DateTime time) const {
    return type == MovementType::Orbital ? GetOrbitalRotation(time) : GetLinearRotation();
}

Vector2 RegionEntityMovementComponent::GetLinearPosition(DateTime time) const {
    // Tested first, so a course whose end is not after its start puts the entity at its
    // destination, and the duration below is always positive.
    if (time >= endAt) {
        return endPosition;
    }
    if (time < startAt) {
        return startPosition;
    }
    const double duration = (endAt - startAt).TotalMilliseconds();
    if (duration <= ShortestTravelMilliseconds) {
        return endPosition;
    }
    // With 3,000 of 4,000 ms still to go this is 1 - 0.75 = 0.25, a quarter of the way.
    const float travelled = 1.0F - static_cast<float>((endAt - time).TotalMilliseconds() / duration);
    return startPosition + (endPosition - startPosition) * travelled;
}

// The heading is the same for the whole trip, hence no time parameter. From (0,0) to (0,5) it is
// 90.
float RegionEntityMovementComponent::GetLinearRotation() const {
    const Vector2 course = endPosition - startPosition;
    return glm::degrees(std::atan2(course.y, course.x));
}

Vector2 RegionEntityMovementComponent::GetOrbitalPosition(DateTime time) const {
    // An orbit of zero length has no period to divide by, so it stays at its start.
    if (time < startAt || endAt == startAt) {
        return startPosition;
    }
    const auto elapsed = static_cast<float>((time - startAt).TotalSeconds());
    const auto period = static_cast<float>((endAt - startAt).TotalSeconds());
    // The arm points from the start to the centre, hence the half turn back.
    const float angle = glm::radians(elapsed / period * 360.0F - 180.0F);
    const Vector2 arm = endPosition - startPosition;
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    // Rotates the arm about the centre. With start (10,0), centre (0,0) and a quarter of the
    // period gone, the arm is (-10,0) and the angle -90 degrees, which gives (0,10).
    return {endPosition.x + arm.x * cosine - arm.y * sine, endPosition.y + arm.x * sine + arm.y * cosine};
}

float RegionEntityMovementComponent::GetOrbitalRotation(DateTime time) const {
    const Vector2 position = GetOrbitalPosition(time);
    // The heading is the tangent, at right angles to the radius: at (10,0) around (0,0) it is
    // atan2(10, 0), or 90 degrees.
    return glm::degrees(std::atan2(position.x - endPosition.x, endPosition.y - position.y));
}

} // namespace Com::Brenmoor::Talvane
