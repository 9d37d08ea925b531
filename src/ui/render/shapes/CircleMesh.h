#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

/// A flat disc that blends from one colour at its centre to another at its rim, and stays sharp at any radius.
class CircleMesh final : public Component {
public:
    /// The share of a full turn between two vertices of the rim.
    static constexpr float ThetaScale = 0.01F;
    /// The vertices of the rim, of which the last falls on the first.
    static constexpr int Size = 101;

    /// Makes a new object that draws the disc.
    static CircleMesh& Create(float radius, MaterialPtr material, Color center = Color::Clear(),
                              Color edge = Color::White());

    /// Gives the object's renderer a new mesh.
    void Build();
    /// Applies the fields to the present mesh.
    void Resize();
    /// The rim runs clockwise from the x axis.
    Vector2 PositionOf(int index) const;

    float radius = 10;
    Color edgeColor = Color::White();
    Color centerColor = Color::Clear();
};

} // namespace Com::Brenmoor::Talvane
