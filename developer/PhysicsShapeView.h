#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"
#include "model/shapes/PhysicsShape.h"

namespace Com::Brenmoor::Talvane::Developer {

/// Draws a collision shape inside its bounding circle.
class PhysicsShapeView final : public Component {
public:
    void SetRect();
    /// Its radius is `width`.
    void SetCircle();
    /// Turns the other views red where they touch this one, and white where they do not.
    void DrawSelected();

    std::unique_ptr<PhysicsShape> shape;
    Color color = Color::White();
    float width = 5;
    float height = 10;
    /// Whether the shape follows the object.
    bool adjustToTransform = false;
    bool isEdge = false;

protected:
    void OnLateUpdate() override;
};

} // namespace Com::Brenmoor::Talvane::Developer
