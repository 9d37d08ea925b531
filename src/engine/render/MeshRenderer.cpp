/*
 * Adds its mesh to the batch under its object's world matrix, unless the world bounds are out of
 * view; without a mesh, the local bounds are a default box.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Batcher.h"

namespace Com::Brenmoor {

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material) : mesh(std::move(mesh)) {
    SetMaterial(std::move(material));
}

Bounds MeshRenderer::LocalBounds() const {
    return mesh ? mesh->LocalBounds() : Bounds{};
}

void MeshRenderer::Draw(Batcher& batcher) {
    if (batcher.MayShow(WorldBounds())) {
        batcher.AddMesh(Object().WorldMatrix(), mesh);
    }
}

} // namespace Com::Brenmoor
