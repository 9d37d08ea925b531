/*
 * Builds the two bands of a map circle, a wide faint edge and a narrow bright border, from a
 * closed outline. `Create` stores the outline and `RebuildMeshes` sorts it, makes the bands and
 * applies the colours. Circles of the standard range share one pair of meshes, which works because
 * vertices are relative to the centre and colours belong to the renderer.
 */
#include "views/maps/MapCircle.h"

#include "ui/render/shapes/MapCircleBubbler.h"

namespace Com::Brenmoor::Talvane::Maps {
namespace {

/// The narrow ring's share of the wide one.
constexpr float BorderShare = 0.1F;

struct Rings {
    MeshPtr edge;
    MeshPtr border;
};

// Filled by the first circle of the standard range, with its outline, `borderSize` and
// `edgeTintAmount`. Later ones take these meshes whatever their own values are.
Rings standardRings;

/// Degrees clockwise from the y axis.
float BearingOf(Vector2 offset) {
    // Swapping x and y in the arctangent makes the angle start at the y axis and run clockwise. An
    // offset of (-1, 0) gives -90, which becomes 270.
    return std::fmod(std::atan2(offset.x, offset.y) * DegreesPerRadian + 360, 360.0F);
}

} // namespace

const MaterialPtr& MapShapeMaterial() {
    static const MaterialPtr material = std::make_shared<Material>("MapShape");
    return material;
}

void SetMapColors(Renderer& target, const Color& primary, const Color& secondary) {
    // Set on the renderer, because `MapShapeMaterial` hands the same material to every caller.
    target.Overrides().SetColor("_Primary", primary);
    target.Overrides().SetColor("_Secondary", secondary);
}

// The outline must run in order around the centre, since neighbours in the list are joined.
MeshPtr MapCircle::ToEdgeMesh(Vector2 center, std::span<const Vector2> outline, float size, const Color& tint) {
    std::vector<Vector3> positions;
    for (const Vector2& point : outline) {
        positions.emplace_back(point - center, 0);
    }
    for (const Vector2& point : Inset(outline, center, size)) {
        positions.emplace_back(point - center, 0);
    }
    // The outline comes first and its inset copy second. Tinted outside and clear inside, the band
    // fades towards the centre.
    std::vector<Color> colors(outline.size(), tint);
    colors.resize(positions.size(), Color::Clear());

    const auto count = static_cast<std::uint32_t>(outline.size());
    std::vector<std::uint32_t> indices;
    for (std::uint32_t current = 0; current < count; ++current) {
        // Wraps around to close the ring. With four points, the last step joins 3 to 0 through the
        // triangles 4, 0, 3 and 4, 3, 7.
        const std::uint32_t next = (current + 1) % count;
        indices.insert(indices.end(), {count + next, next, current, count + next, current, count + current});
    }

    const auto mesh = std::make_shared<Mesh>();
    mesh->SetPositions(std::move(positions));
    mesh->SetColors(std::move(colors));
    mesh->SetIndices(std::move(indices));
    return mesh;
}

std::vector<Vector2> MapCircle::Inset(std::span<const Vector2> target, Vector2 center, float size) {
    std::vector<Vector2> inner;
    for (const Vector2& point : target) {
        // `size` is a share of the distance to the centre, not a width: at 0.1, a point 10 away
        // moves to 9.
        inner.push_back(center + (point - center) * (1 - size));
    }
    return inner;
}

std::vector<Vector2> MapCircle::GetPoints(float radius) const {
    std::vector<Vector2> outline;
    for (int index = 0; index < MapCircleBubbler::Size; ++index) {
        outline.push_back(Center() + MapCircleBubbler::PositionOf(index, radius));
    }
    return outline;
}

void MapCircle::Create(std::vector<Vector2> outline, float radius) {
    points = std::move(outline);
    range = radius;
    // Has to be settled before the rebuild, which chooses between shared and own meshes by it.
    useCache = Approximately(radius, StandardRange);
    RebuildMeshes();
}

void MapCircle::RebuildMeshes() {
    // Fewer than three points enclose no area, so the renderers keep the meshes they had.
    if (points.size() < 3) {
        return;
    }
    Rings ownRings;
    Rings& rings = useCache ? standardRings : ownRings;
    if (!rings.edge) {
        const Vector2 center = Center();
        // Puts the points in clockwise order, in place, so the band does not cross itself. When
        // the shared meshes exist already, the points stay unsorted.
        std::ranges::stable_sort(points, {}, [center](Vector2 point) { return BearingOf(point - center); });
        rings.edge = ToEdgeMesh(center, points, borderSize, Color::White().WithAlpha(edgeTintAmount));
        rings.border = ToEdgeMesh(center, points, borderSize * BorderShare, Color::White());
    }
    edgeMesh->SetMesh(rings.edge);
    borderMesh->SetMesh(rings.border);
    // Needed for shared meshes too, as those hold only white and its alpha.
    UpdateColors();
}

void MapCircle::UpdateColors() const {
    SetMapColors(*edgeMesh, primaryColor, secondaryColor);
    SetMapColors(*borderMesh, primaryColor, secondaryColor);
}

} // namespace Com::Brenmoor::Talvane::Maps
