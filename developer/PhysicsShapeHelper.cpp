/*
 * Turns collision shapes into something that can be seen: an outline of debug lines, or a mesh
 * with an object to show it. Both start from the shape's corner points, lifted into 3D.
 */
#include "developer/PhysicsShapeHelper.h"

#include "engine/render/DebugLines.h"
#include "engine/render/MeshRenderer.h"
#include "model/shapes/PhysicsCircle.h"

namespace Com::Brenmoor::Talvane::Developer::PhysicsShapeHelper {

void DebugDraw(const PhysicsShape& shape, Color color) {
    // The points are relative to the shape's position, which is added for each line. The remainder
    // closes the outline: with four points, the last line runs from 3 to 0.
    const std::vector<Vector3> points = Tri(shape.GetPoints());
    const Vector3 centre(shape.position, 0);
    for (std::size_t index = 0; index < points.size(); ++index) {
        DebugLines::Draw(centre + points[index], centre + points[(index + 1) % points.size()], color);
    }
}

std::vector<Vector3> Tri(const std::vector<Vector2>& points) {
    std::vector<Vector3> lifted;
    for (const Vector2& point : points) {
        lifted.emplace_back(point, 0);
    }
    return lifted;
}

MeshPtr CreateMesh(const PhysicsShape& shape) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetPositions(Tri(shape.GetPoints()));
    // Every shape is convex, so each corner in turn is an ear that can be clipped.
    std::vector<std::uint32_t> indices;
    // Builds a fan around point 0: four points give the triangles 0, 2, 1 and 0, 3, 2. Adding 1 to
    // ear rather than subtracting from the size keeps the unsigned comparison right for an empty
    // shape. Fewer than three points give no triangles.
    for (std::uint32_t ear = 1; ear + 1 < mesh->Positions().size(); ++ear) {
        indices.insert(indices.end(), {0, ear + 1, ear});
    }
    mesh->SetIndices(std::move(indices));
    return mesh;
}

// The mesh leaves out the shape's position, and the object is not moved here, so placing it is up
// to the caller. Any shape that is not a PhysicsCircle is named PhysicsRect.
SceneObject& CreateMeshObject(const PhysicsShape& shape) {
    const char* name = dynamic_cast<const PhysicsCircle*>(&shape) ? "PhysicsCircle" : "PhysicsRect";
    return SceneObject::Create(name).Add<MeshRenderer>(CreateMesh(shape)).Object();
}

} // namespace Com::Brenmoor::Talvane::Developer::PhysicsShapeHelper
