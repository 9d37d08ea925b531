/*
 * Draws a ring as a strip of quads between two circles with equally many vertices. Build fixes
 * that number and the indices from the density; Resize moves and recolours the vertices. Build
 * stores the size before it calls Resize, so the two do not call each other without end.
 */
#include "ui/render/shapes/RingMesh.h"

#include "engine/render/MeshRenderer.h"
#include "ui/render/shapes/ClockwisePoint.h"

namespace Com::Brenmoor::Talvane {

RingMesh& RingMesh::Create(float radius, MaterialPtr material, Color color) {
    SceneObject& object = SceneObject::Create("RingMesh");
    object.Add<MeshRenderer>(nullptr, std::move(material));
    auto& ring = object.Add<RingMesh>();
    ring.radius = radius;
    ring.color = color;
    ring.Resize();
    return ring;
}

void RingMesh::Build() {
    // Kept so that a Resize after a change of density still makes as many vertices as the present
    // indices refer to.
    builtTheta = InstanceTheta();
    builtSize = InstanceSize();

    // The inner circle's vertices come first, then the outer one's.
    const auto size = static_cast<std::uint32_t>(builtSize);
    std::vector<std::uint32_t> indices;
    for (std::uint32_t inner = 0; inner < size; ++inner) {
        const std::uint32_t next = (inner + 1) % size;
        // Two triangles make a quad. With 101 vertices to a circle, the first quad is 102, 1, 0
        // and 102, 0, 101, and the last one joins back to the first vertices.
        indices.insert(indices.end(), {size + next, next, inner, size + next, inner, size + inner});
    }
    std::vector<Vector2> uvs;
    for (std::uint32_t vertex = 0; vertex < 2 * size; ++vertex) {
        // The division is between integers, so v is 0 on the inner circle and 1 on the outer.
        uvs.emplace_back(vertex % 2, vertex / size);
    }

    auto mesh = std::make_shared<Mesh>();
    mesh->name = Object().Name();
    mesh->SetIndices(std::move(indices));
    mesh->SetUvs(std::move(uvs));
    Object().GetOrAdd<MeshRenderer>().SetMesh(std::move(mesh));
    Resize();
}

void RingMesh::Resize() {
    if (builtSize == 0) {
        Build();
        return;
    }
    std::vector<Vector3> positions;
    for (const float circleRadius : {radius - edge, radius}) {
        for (int index = 0; index < builtSize; ++index) {
            positions.emplace_back(ClockwisePoint(index, builtTheta, circleRadius), 0);
        }
    }
    Mesh& mesh = *Get<MeshRenderer>()->Mesh();
    // Comes before the positions are moved away, as their number is needed.
    mesh.SetColors(std::vector(positions.size(), color));
    mesh.SetPositions(std::move(positions));
}

float RingMesh::InstanceTheta() const {
    return 0.01F + 0.04F * Clamp01(1 - density);
}

int RingMesh::InstanceSize() const {
    // At a density of 0.5 the share is 0.03 and the size 34, whose 33 steps span 0.99 of a turn;
    // the last quad closes the rest.
    return static_cast<int>(1 / InstanceTheta() + 1);
}

Vector2 RingMesh::PositionOf(int index, float circleRadius) const {
    return ClockwisePoint(index, InstanceTheta(), circleRadius);
}

void RingMesh::OnCreate() {
    if (builtSize == 0) {
        Build();
    }
}

} // namespace Com::Brenmoor::Talvane
