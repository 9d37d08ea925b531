#pragma once

#include "engine/render/SpriteRenderer.h"

namespace Com::Brenmoor::Talvane {

/// The pulsing arrow from a ship to a point or to another ship. It starts in a small circle.
class TargetLine : public Component {
public:
    static constexpr float CircleRadius = 1.56F;

    /// A new, active line on the layer of its parent.
    static TargetLine& Create(SceneObject* parent, Color color);

    void Set(const Vector3& newStart, const Vector3& newEnd);
    const Vector3& Start() const { return start; }
    const Vector3& End() const { return end; }
    /// Tints both sprites, with an alpha that pulses on game time.
    void UpdateColor();

    Ref<SpriteRenderer> circle;
    Ref<SpriteRenderer> line;
    Color color = Color::White();

protected:
    void OnUpdate() override { UpdateColor(); }

private:
    Vector3 start{0};
    Vector3 end{0};
};

} // namespace Com::Brenmoor::Talvane
