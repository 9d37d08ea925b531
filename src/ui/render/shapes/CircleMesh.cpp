/*
 * Draws a disc as a fan of triangles around vertex 0. Build makes the indices, which do not depend
 * on the radius, and Resize fills in positions, texture coordinates and colours. Each can call the
 * other, but Build sets the mesh first, so the Resize that follows finds one and goes on.
 */
#include "ui/render/shapes/CircleMesh.h"

#include "engine/render/MeshRenderer.h"
#include "ui/render/shapes/ClockwisePoint.h"

namespace Com::Brenmoor::Talvane {

CircleMesh& CircleMesh::Create(float radius, MaterialPtr material, Color center, Color edge) {
    SceneObject& object = SceneObject::Create("CircleMesh");
    object.Add<MeshRenderer>(nullptr, std::move(material));
    auto& circle = object.Add<CircleMesh>();
    circle.radius = radius;
    circle.centerColor = center;
    circle.edgeColor = edge;
    circle.Build();
    return circle;
}

void CircleMesh::Build() {
    std::vector<std::uint32_t> indices;
    for (std::uint32_t rim = 1; rim <= Size; ++rim) {
        // The remainder closes the fan: rim 100 is joined to 101, and 101 to 1.
        indices.insert(indices.end(), {0, rim, rim % Size + 1});
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetIndices(std::move(indices));
    Object().GetOrAdd<MeshRenderer>().SetMesh(std::move(mesh));
    Resize();
}

void CircleMesh::Resize() {
    const Ref<MeshRenderer> renderer = Get<MeshRenderer>();
    if (!renderer || !renderer->Mesh()) {
        Build();
        return;
    }
    std::vector<Vector3> positions{{0, 0, 0}};
    std::vector<Vector2> uvs{{0.5F, 0.5F}};
    std::vector<Color> colors{centerColor};
    for (int index = 0; index < Size; ++index) {
        positions.emplace_back(PositionOf(index), 0);
        // A circle of radius 0.5 about (0.5, 0.5) fits the texture whatever the disc's radius:
        // index 0 gives (1, 0.5).
        uvs.push_back(ClockwisePoint(index, ThetaScale, 0.5F) + 0.5F);
        colors.push_back(edgeColor);
    }
    Mesh& mesh = *renderer->Mesh();
    mesh.SetPositions(std::move(positions));
    mesh.SetUvs(std::move(uvs));
    mesh.SetColors(std::move(colors));
}

Vector2 CircleMesh::PositionOf(int index) const {
    return ClockwisePoint(index, ThetaScale, radius);
}

} // namespace Com::Brenmoor::Talvane
