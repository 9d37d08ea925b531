#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Com::Brenmoor {

/// Draws a mesh: a flat shape with an unlit material, or a model with `Material::Lit`. Any number of renderers can
/// share one mesh, and a change to it shows in all of them.
class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(MeshPtr mesh = nullptr, MaterialPtr material = nullptr);

    const MeshPtr& Mesh() const { return mesh; }
    void SetMesh(MeshPtr value) { mesh = std::move(value); }

    Bounds LocalBounds() const override;
    void Draw(Batcher& batcher) override;

private:
    MeshPtr mesh;
};

} // namespace Com::Brenmoor
