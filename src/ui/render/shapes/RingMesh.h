#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

/// A flat ring of one colour that stays sharp at any radius. Placed in a template, it builds itself.
class RingMesh final : public Component {
public:
    /// Makes a new object that draws the ring.
    static RingMesh& Create(float radius, MaterialPtr material, Color color);

    /// Gives the object's renderer a new mesh, which a change of `density` needs.
    void Build();
    /// Applies the radius, the edge and the colour to the present mesh.
    void Resize();

    /// The share of a full turn between two vertices: 0.01 at the highest density and 0.05 at the lowest.
    float InstanceTheta() const;
    /// The vertices of each of the two circles.
    int InstanceSize() const;
    /// The circles run clockwise from the x axis.
    Vector2 PositionOf(int index, float circleRadius) const;

    /// Of the outer circle.
    float radius = 10;
    /// The width of the ring.
    float edge = 1;
    Color color = Color::Clear();
    /// From 0 to 1.
    float density = 1;

private:
    void OnCreate() override;

    /// What `InstanceTheta` and `InstanceSize` were when the present mesh was built.
    float builtTheta = 0;
    int builtSize = 0;
};

} // namespace Com::Brenmoor::Talvane
