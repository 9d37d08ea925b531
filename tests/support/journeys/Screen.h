#pragma once

#include "base/Vectors.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// A label as the player reads it.
struct ShownText {
    /// Without its markup.
    std::string text;
    /// The middle of its lines, in screen pixels.
    Vector2 position;
    /// Where its lines are drawn, in screen pixels.
    Rect area;
    Ref<SceneObject> object;
};

/// What can be seen on the screen now. Positions are pixels from its bottom left corner.
class Screen {
public:
    /// The labels that a camera shows within the screen, in the order of the scene.
    static std::vector<ShownText> Texts();

    /// Where a point of an object is shown; none if the object is hidden, or the point lies outside the screen.
    static std::optional<Vector2> PositionOf(const SceneObject& object, const Vector3& localPoint);
    /// The same for the middle of the object's collider, or else of its rectangle, or else for its origin.
    static std::optional<Vector2> PositionOf(const SceneObject& object);

    /// Where the object's rectangle is shown; none if it is hidden, or a corner lies outside the screen.
    static std::optional<Rect> RectOf(const SceneObject& object);

    /// The texts, one a line, for the message of a failure.
    static std::string Describe();
};

} // namespace Com::Brenmoor::Talvane
