/*
 * Collects flat, coloured facets in a space whose z points up and turns them into a finished model
 * with a fine and a coarse mesh, lamps, an outline and a material. Shapes come in through Face,
 * which places them by the current frame and tags them with the current detail level. The calls
 * that take steps change one of these while the steps run, then restore it, so they can be nested.
 * Top and Repaint work on the facets so far, so the order of building counts. Build changes
 * nothing in the builder and flips z for the scene.
 */
#include "views/models/ModelBuilder.h"

#include "engine/render/Noise.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <utility>

namespace Com::Brenmoor::Talvane::Models {

namespace {

using Polygon = ModelBuilder::Polygon;

constexpr float SmallestArea = 1e-7F;
constexpr float UndersideSlope = -0.55F;
constexpr int OutlineCorners = 24;
/// Hull plates across a model one unit wide; a larger one gets more, but also larger, plates.
constexpr float PlatesPerRootUnit = 8;
/// What lies low is darker, which stands in for shadows and lets the decks be told apart from straight above.
constexpr float KeelShade = 0.5F;

// Positive when b points to the left of a, that is counterclockwise from above; the tests below
// build on this sign.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The normal, twice as long as the area is large.
Vector3 AreaVector(const Polygon& corners) {
    // Corners that run counterclockwise from above give +z: a unit square gives (0, 0, 2). Fewer
    // than three give zero.
    Vector3 sum(0);
    for (std::size_t index = 2; index < corners.size(); ++index) {
        sum += glm::cross(corners[index - 1] - corners[0], corners[index] - corners[0]);
    }
    return sum;
}

bool HasArea(const Polygon& corners) {
    return glm::length(AreaVector(corners)) > SmallestArea;
}

/// The parts of a polygon to the left and to the right of a line, seen from above.
std::pair<Polygon, Polygon> Split(const Polygon& corners, Vector2 from, Vector2 to) {
    Polygon left;
    Polygon right;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Vector3& corner = corners[index];
        const Vector3& next = corners[(index + 1) % corners.size()];
        const float side = Cross(to - from, Vector2(corner) - from);
        const float nextSide = Cross(to - from, Vector2(next) - from);
        (side > 0 ? left : right).push_back(corner);
        if ((side > 0) != (nextSide > 0)) {
            // The signs differ here, so the divisor is never zero: sides of 1 and -3 cut the edge
            // a quarter of the way along. Both parts get this same point, height included, and so
            // still meet.
            const Vector3 crossing = glm::mix(corner, next, side / (side - nextSide));
            left.push_back(crossing);
            right.push_back(crossing);
        }
    }
    return {left, right};
}

/// Whether a polygon that faces up lies over the point.
bool Covers(const Polygon& corners, Vector2 point) {
    constexpr float Tolerance = 1e-4F;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Vector2 corner(corners[index]);
        if (Cross(Vector2(corners[(index + 1) % corners.size()]) - corner, point - corner) < -Tolerance) {
            return false;
        }
    }
    return true;
}

// A mirror image, so corners turn the other way round in the scene; BuildMesh reverses its
// triangles to match.
Vector3 InScene(Vector3 point) {
    return {point.x, point.y, -point.z};
}

/// The farthest point of the mesh in each of a fan of directions.
std::vector<Vector2> OutlineOf(const Mesh& mesh) {
    std::vector<Vector2> outline;
    const std::vector<std::uint32_t>& indices = mesh.Indices();
    const Vector2 proportions(mesh.LocalBounds().Size());
    for (int step = 0; step < OutlineCorners && !indices.empty(); ++step) {
        const float angle = 2 * Pi * Ratio(step, OutlineCorners) + 0.001F;
        // Stretching the fan by the size sends more rays towards the ends of a long hull: at 4 by
        // 1, the ray at 45 degrees goes to about 14.
        const Vector2 direction = Normalized(Vector2(std::cos(angle), std::sin(angle)) * proportions);
        float reach = 0;
        for (std::size_t index = 0; index < indices.size(); ++index) {
            const Vector2 from(mesh.Positions()[indices[index]]);
            const Vector2 to(mesh.Positions()[indices[index % 3 == 2 ? index - 2 : index + 1]]);
            const float fromSide = Cross(direction, from);
            const float toSide = Cross(direction, to);
            if ((fromSide > 0) != (toSide > 0)) {
                reach = std::max(reach, glm::dot(direction, glm::mix(from, to, fromSide / (fromSide - toSide))));
            }
        }
        // The origin always counts as inside, so a shot aimed at it ends on the outline.
        outline.push_back(direction * std::max(reach, 0.1F * proportions.y));
    }
    return outline;
}

} // namespace

void ModelBuilder::Face(Polygon corners, const Surface& surface) {
    for (Vector3& corner : corners) {
        corner = Placed(corner);
    }
    // A mirrored frame reverses the turn of the corners, which would make the face look inwards;
    // this turns them back.
    if (glm::determinant(glm::mat3(frame)) < 0) {
        std::ranges::reverse(corners);
    }
    // Faces without area, such as the cap of a ring shrunk to a point, are dropped, as they have
    // no direction to normalise.
    if (HasArea(corners)) {
        const Vector3 normal = glm::normalize(AreaVector(corners));
        facets.push_back({std::move(corners), normal, surface, detail});
    }
}

// The faces look outwards if both rings run counterclockwise as seen from the second. The call to
// at throws if that ring has fewer corners than the first.
void ModelBuilder::Skin(const Polygon& from, const Polygon& to, const Surface& surface) {
    for (std::size_t index = 0; index < from.size(); ++index) {
        const std::size_t next = (index + 1) % from.size();
        Face({from[index], from[next], to.at(next), to.at(index)}, surface);
    }
}

void ModelBuilder::Loft(const std::vector<Polygon>& rings, const Surface& surface) {
    Face({rings.at(0).rbegin(), rings.at(0).rend()}, surface);
    for (std::size_t index = 1; index < rings.size(); ++index) {
        Skin(rings[index - 1], rings[index], surface);
    }
    Face(rings.back(), surface);
}

void ModelBuilder::Repaint(const std::vector<Vector2>& outline, const Surface& surface) {
    Polygon border;
    for (const Vector2& corner : outline) {
        border.push_back(Placed({corner, 0}));
    }
    // The cuts keep what lies left of each edge, so the border has to run counterclockwise, and it
    // has to be convex.
    if (AreaVector(border).z < 0) {
        std::ranges::reverse(border);
    }

    for (Facet& facet : std::exchange(facets, {})) {
        // The underside keeps its surface, which saves cutting it up.
        Polygon inside = facet.normal.z < -0.1F ? Polygon() : facet.corners;
        std::vector<Polygon> outside;
        for (std::size_t index = 0; index < border.size() && !inside.empty(); ++index) {
            auto [left, right] = Split(inside, border[index], border[(index + 1) % border.size()]);
            inside = std::move(left);
            outside.push_back(std::move(right));
        }
        // Nothing of the facet lies within the outline, so it goes back whole rather than in the
        // pieces just cut.
        if (!HasArea(inside)) {
            facets.push_back(std::move(facet));
            continue;
        }
        facets.push_back({std::move(inside), facet.normal, surface, facet.detail});
        for (Polygon& rest : outside) {
            if (HasArea(rest)) {
                facets.push_back({std::move(rest), facet.normal, facet.surface, facet.detail});
            }
        }
    }
}

void ModelBuilder::AddLamp(Lamp lamp) {
    lamp.position = Placed(lamp.position);
    lamp.radius *= glm::length(Vector3(frame[0]));
    lamps.push_back(lamp);
}

void ModelBuilder::Transformed(const Matrix4& transform, const Steps& steps) {
    const Matrix4 outer = std::exchange(frame, frame * transform);
    steps();
    frame = outer;
}

void ModelBuilder::At(Vector3 position, float yaw, float scale, const Steps& steps) {
    // Points are scaled, then turned, then moved: with position (5, 0, 0), yaw 90 and scale 2, (1,
    // 0, 0) lands on (5, 2, 0).
    const Matrix4 turned = glm::rotate(glm::translate(Matrix4(1), position), yaw * RadiansPerDegree, {0, 0, 1});
    Transformed(glm::scale(turned, Vector3(scale)), steps);
}

void ModelBuilder::Along(Vector3 position, Vector3 up, const Steps& steps) {
    const Vector3 z = Normalized(up);
    // Keeps y level. Within about 8 degrees of vertical the cross product shrinks towards zero, so
    // a fixed axis takes over.
    const Vector3 y = std::abs(z.z) > 0.99F ? Vector3(0, 1, 0) : Normalized(glm::cross(Vector3(0, 0, 1), z));
    Transformed({Vector4(glm::cross(y, z), 0), Vector4(y, 0), Vector4(z, 0), Vector4(position, 1)}, steps);
}

void ModelBuilder::Mirrored(const Steps& steps) {
    // Both halves get the same throws and so match; afterwards the dice stand as after one half.
    // The steps run twice, and so does anything else they change.
    const Random unthrown = random;
    steps();
    random = unthrown;
    Transformed(glm::scale(Matrix4(1), {1, -1, 1}), steps);
}

void ModelBuilder::Around(int count, const Steps& steps) {
    for (int index = 0; index < count; ++index) {
        At({}, 360 * Ratio(index, count), 1, steps);
    }
}

void ModelBuilder::BuildFor(Detail only, const Steps& steps) {
    const Detail outer = std::exchange(detail, only);
    steps();
    detail = outer;
}

std::optional<Vector3> ModelBuilder::Top(Vector2 at) const {
    const Vector2 point(Placed({at, 0}));
    std::optional<float> highest;
    for (const Facet& facet : facets) {
        // Fine parts don't count, since the coarse mesh lacks them. Steep sides are left out,
        // which also keeps the division by normal.z within bounds.
        if (facet.normal.z > 0.1F && facet.detail != Detail::Fine && Covers(facet.corners, point)) {
            const Vector3& corner = facet.corners.front();
            // Follows the facet's plane from its first corner: from height 3 with normal (0.6, 0,
            // 0.8), a point 2 farther along x lies at 3 - 1.2 / 0.8 = 1.5.
            const float height = corner.z - glm::dot(Vector2(facet.normal), point - Vector2(corner)) / facet.normal.z;
            highest = std::max(highest.value_or(height), height);
        }
    }
    if (!highest) {
        return std::nullopt;
    }
    // Back into the current frame, so that the result can go straight to At.
    return Vector3(glm::inverse(frame) * Vector4(point, *highest, 1));
}

Bounds ModelBuilder::Extent() const {
    Bounds extent{};
    for (const Facet& facet : facets) {
        for (const Vector3& corner : facet.corners) {
            extent.Encapsulate(corner);
        }
    }
    return extent;
}

bool ModelBuilder::IsPlated() const {
    float balance = 0;
    for (const Facet& facet : facets) {
        balance += glm::length(AreaVector(facet.corners)) * (facet.surface.plated ? 1.0F : -1.0F);
    }
    return balance > 0;
}

MeshPtr ModelBuilder::BuildMesh(float scale, Detail wanted) const {
    const Bounds extent = Extent();
    const float mottlesPerUnit = Ratio(7, glm::length(extent.Size()));
    const auto colorAt = [&](const Surface& surface, Vector3 at) {
        // With z from -2 to 5 the ramp runs from -1.2 to 2, so a corner at 0.4 is halfway and gets
        // 0.75.
        const float depthShade = Lerp(KeelShade, 1, InverseLerp(extent.min.z * 0.6F, extent.max.z * 0.4F, at.z));
        const Vector2 spot = (Vector2(at) + at.z * 0.6F) * mottlesPerUnit + 50.0F;
        const float blotch = surface.mottle > 0 ? surface.mottle * (Noise::Fractal(spot.x, spot.y, 3) * 2 - 0.3F) : 0;
        return surface.color.Scaled(Lerp(depthShade, 1, surface.finish.emissive) * (1 + blotch));
    };

    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::vector<MeshFinish> finishes;
    std::vector<std::uint32_t> indices;
    for (const Facet& facet : facets) {
        // From afar a model is only seen from above, so the coarse mesh needs no underside.
        const bool isUnseen = wanted == Detail::Coarse && facet.normal.z < UndersideSlope;
        if (isUnseen || (facet.detail != Detail::Any && facet.detail != wanted)) {
            continue;
        }
        // Facets share no corners, because each corner carries its own facet's normal, which keeps
        // the edges hard.
        const auto first = static_cast<std::uint32_t>(positions.size());
        for (const Vector3& corner : facet.corners) {
            positions.push_back(InScene(corner) * scale);
            normals.push_back(InScene(facet.normal));
            colors.push_back(colorAt(facet.surface, corner));
            finishes.push_back(facet.surface.finish);
        }
        for (std::uint32_t corner = first + 2; corner < positions.size(); ++corner) {
            // A fan, which needs convex facets, turned round because InScene mirrors: a quad that
            // starts at 4 gives 4, 6, 5 and 4, 7, 6.
            indices.insert(indices.end(), {first, corner, corner - 1});
        }
    }

    auto mesh = std::make_shared<Mesh>();
    mesh->SetPositions(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetColors(std::move(colors));
    mesh->SetFinishes(std::move(finishes));
    mesh->SetIndices(std::move(indices));
    return mesh;
}

Model ModelBuilder::Build(std::optional<float> span) const {
    const Vector3 size = Extent().Size();
    // Fits the larger of the x and y sizes to the span; height doesn't count. A span of 10 and a
    // size of 4 by 2 give 2.5.
    const float scale = span && !facets.empty() ? *span / std::max(size.x, size.y) : 1;

    Model model{.mesh = BuildMesh(scale, Detail::Fine), .coarseMesh = BuildMesh(scale, Detail::Coarse), .lamps = lamps};
    model.outline = OutlineOf(*model.coarseMesh);
    for (const Vector3& position : model.mesh->Positions()) {
        model.radius = std::max(model.radius, glm::length(Vector2(position)));
    }
    for (Lamp& lamp : model.lamps) {
        lamp.position = InScene(lamp.position) * scale;
        lamp.radius *= scale;
        if (facets.empty()) {
            model.radius = std::max(model.radius, glm::length(Vector2(lamp.position)) + lamp.radius);
        }
    }
    model.material = Material::Lit();
    // Comes last because it needs the final radius. Radius 0.5 gives 8 plates per unit; radius 2
    // gives 4, so 16 across its 4 units.
    model.material->SetFloat("_PanelScale", IsPlated() ? Ratio(PlatesPerRootUnit, std::sqrt(2 * model.radius)) : 0);
    return model;
}

} // namespace Com::Brenmoor::Talvane::Models
