/*
 * Reads a shape's kind and two sizes from a list and builds the matching shape object, which the
 * caller then owns.
 */
#include "model/shapes/PhysicsShapeDef.h"

#include "model/shapes/PhysicsCircle.h"
#include "model/shapes/PhysicsRect.h"
#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

// All three entries are required, even for circles, whose `b` goes unused.
PhysicsShapeDef PhysicsShapeDef::Read(const MessageList& list) {
    return {.type = list.Required<Type>(0), .a = list.Required<float>(1), .b = list.Required<float>(2)};
}

std::unique_ptr<PhysicsShape> PhysicsShapeDef::Create(Vector2 position) const {
    std::unique_ptr<PhysicsShape> shape;
    if (type == Type::Circle || type == Type::CircleEdge) {
        shape = std::make_unique<PhysicsCircle>(a, type == Type::CircleEdge);
    } else {
        shape = std::make_unique<PhysicsRect>(a, b);
    }
    shape->position = position;
    return shape;
}

} // namespace Com::Brenmoor::Talvane
