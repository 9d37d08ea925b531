/*
 * Turns a list of corner points into a tappable, filled shape. Set gives the points to the
 * collider, then builds the mesh from a smoothed outline, and Tint colours the same renderer
 * through SetMapColors.
 */
#include "views/maps/MapItemMesh.h"

#include "engine/physics/Collider2D.h"
#include "ui/input/InputElement.h"
#include "ui/render/shapes/SmoothPoly.h"
#include "views/maps/MapCircle.h"

namespace Com::Brenmoor::Talvane::Maps {
namespace {

constexpr float CornerLength = 0.2F;
constexpr int CornerSteps = 5;
constexpr float CornerInset = 0.03F;

// Moves each channel 40 percent of the way to mid grey: 1 becomes 0.8 and 0 becomes 0.2.
Color Muted(const Color& color) {
    return Lerp(color, Color{0.5F, 0.5F, 0.5F}, 0.4F);
}

} // namespace

void MapItemMesh::Set(const std::vector<Vector2>& points) {
    Object().GetOrAdd<PolygonCollider2D>().points = points;
    Object().GetOrAdd<InputElement>();

    const std::vector<Vector2> outline = SmoothPoly::Smooth(points, CornerLength, CornerSteps, CornerInset);
    const std::vector<Vector3> vertices = SmoothPoly::BuildVerts(outline);
    // A mesh from an earlier call is refilled, so repeated calls do not pile up meshes.
    const MeshPtr mesh = backgroundMesh->Mesh() ? backgroundMesh->Mesh() : std::make_shared<Mesh>();
    mesh->SetPositions(vertices);
    mesh->SetIndices(SmoothPoly::BuildTriangles(outline));
    mesh->SetUvs(std::vector<Vector2>(vertices.begin(), vertices.end()));
    backgroundMesh->SetMesh(mesh);
}

void MapItemMesh::Tint(const Color& primaryColor, const Color& secondaryColor) const {
    SetMapColors(*backgroundMesh, Muted(primaryColor), Muted(secondaryColor));
}

} // namespace Com::Brenmoor::Talvane::Maps
