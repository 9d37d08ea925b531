#pragma once

#include "base/Vectors.h"
#include "net/messaging/MessageFwd.h"

#include <cstdint>
#include <memory>

namespace Com::Brenmoor::Talvane {

class PhysicsShape;

/// The size and kind of a collision shape, without a place. The codex gives one to every hull.
struct PhysicsShapeDef {
    enum class Type : std::uint8_t { Circle, Rect, CircleEdge };

    Type type = Type::Circle;
    /// The radius of a circle or ring, the width of a rectangle.
    float a = 0;
    /// The height of a rectangle.
    float b = 0;

    static PhysicsShapeDef Read(const MessageList& list);
    static PhysicsShapeDef CreateCircle(float radius) { return {Type::Circle, radius, 0}; }
    static PhysicsShapeDef CreateCircleEdge(float radius) { return {Type::CircleEdge, radius, 0}; }
    static PhysicsShapeDef CreateRect(float width, float height) { return {Type::Rect, width, height}; }

    /// Builds the shape, unturned. A kind we do not know becomes a rectangle.
    std::unique_ptr<PhysicsShape> Create(Vector2 position = {}) const;
};

} // namespace Com::Brenmoor::Talvane
