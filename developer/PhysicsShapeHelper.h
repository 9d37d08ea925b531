#pragma once

#include "base/Color.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "model/shapes/PhysicsShape.h"

namespace Com::Brenmoor::Talvane::Developer {

/// Makes collision shapes visible.
namespace PhysicsShapeHelper {

void DebugDraw(const PhysicsShape& shape, Color color);
/// The points at z 0.
std::vector<Vector3> Tri(const std::vector<Vector2>& points);
MeshPtr CreateMesh(const PhysicsShape& shape);
SceneObject& CreateMeshObject(const PhysicsShape& shape);

} // namespace PhysicsShapeHelper

} // namespace Com::Brenmoor::Talvane::Developer
