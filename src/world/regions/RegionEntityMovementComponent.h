#pragma once

#include "base/DateTime.h"
#include "base/Vectors.h"
#include "net/messaging/MessageFwd.h"

#include <cstdint>

namespace Com::Brenmoor::Talvane {

/// The course of a region entity. The server sends it once, and the client works out the pose for each frame.
struct RegionEntityMovementComponent {
    enum class MovementType : std::uint8_t { Linear = 0, Orbital = 1 };

    MovementType type = MovementType::Linear;
    DateTime startAt;
    /// The time of arrival; for an orbit, the end of the first revolution.
    DateTime endAt;
    Vector2 startPosition{};
    /// The destination; for an orbit, the centre of the circle.
    Vector2 endPosition{};

    static RegionEntityMovementComponent Read(const MessageList& record);

    /// Any type but `Orbital` counts as linear.
    Vector2 GetPosition(DateTime time) const;
    /// The heading in degrees, counterclockwise from +x.
    float GetRotation(DateTime time) const;

    Vector2 GetLinearPosition(DateTime time) const;
    float GetLinearRotation() const;
    /// An orbit runs counterclockwise and never ends.
    Vector2 GetOrbitalPosition(DateTime time) const;
    float GetOrbitalRotation(DateTime time) const;
};

} // namespace Com::Brenmoor::Talvane
