/*
 * Builds a shallow dome and a honeycomb texture for it, and hangs both on a new child of the given
 * object. The mesh's uvs are its own ground plan, so PaintCells can draw the cells as they look
 * from straight above. Mesh and material are made on the first call and shared by later domes, so
 * a dome's colour is set as an override on its renderer and not in the material.
 */
#include "views/region/effects/Dome.h"

#include "battle/effects/looks/SparkSheet.h"
#include "engine/render/Bitmap.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "ui/render/Rotate.h"

namespace Com::Brenmoor::Talvane::Regions::Entities {

namespace {

using Battles::Bell;

constexpr int Texels = 256;
constexpr std::uint32_t Meridians = 32;
constexpr std::uint32_t Parallels = 6;
/// Over its radius. A full hemisphere would lean far off its building at the edge of the screen.
constexpr float Height = 0.6F;
constexpr float CellsPerRadian = 3.6F;
constexpr float DegreesPerSecond = 5;

/// How far a point is from the nearest wall of a honeycomb whose cells are one unit wide.
float ToCellWall(Vector2 point) {
    // The centres of a honeycomb form two rectangular grids of this period, half a period apart.
    // The distance to the nearer centre is 0.5 on a wall, so the result runs from 0 there to 0.5
    // in the middle of a cell.
    const Vector2 period(1, std::numbers::sqrt3_v<float>);
    const auto fromCentre = [period](Vector2 at) {
        const Vector2 inCell = glm::abs(glm::mod(at, period) - period / 2.0F);
        return std::max(inCell.x, glm::dot(inCell, period / 2.0F));
    };
    return 0.5F - std::min(fromCentre(point), fromCentre(point + period / 2.0F));
}

/// A sphere of cells seen from above: clear in the middle, where it must not hide what it protects, and bright at the
/// rim.
Bitmap PaintCells() {
    Bitmap bitmap(Texels, Texels);
    for (int y = 0; y < Texels; ++y) {
        for (int x = 0; x < Texels; ++x) {
            // Taken at the middle of the texel. As Texels is even, no sample falls on the exact
            // centre, where normalize would divide by zero: texels 127 and 128 lie at about -0.004
            // and 0.004.
            const Vector2 at = (Vector2(x, y) + 0.5F) * (2.0F / Texels) - 1.0F;
            const float radius = std::min(glm::length(at), 1.0F);
            // Turns the distance on the flat picture into an angle on the sphere, so the cells
            // crowd together towards the rim. The 0.97 stays clear of the end of asin, where its
            // slope is infinite. At the rim it gives about 1.33 radians, or 4.8 cells from the
            // middle.
            const Vector2 onSphere = glm::normalize(at) * std::asin(radius * 0.97F);
            const float wall = Bell(ToCellWall(onSphere * CellsPerRadian), 0.045F);
            const float light = 0.03F + 0.4F * std::pow(radius, 7.0F) +
                                wall * (0.03F + 0.36F * std::pow(radius, 3.0F)) + 0.5F * Bell(radius - 0.965F, 0.02F);
            bitmap.At(x, y) = Color32::From({1, 1, 1, Clamp01(light) * InverseLerp(0.995F, 0.975F, radius)});
        }
    }
    return bitmap;
}

MeshPtr MakeDome() {
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t parallel = 0; parallel <= Parallels; ++parallel) {
        const float fromTop = Pi / 2 * Ratio(parallel, Parallels);
        for (std::uint32_t meridian = 0; meridian < Meridians; ++meridian) {
            const float around = 2 * Pi * Ratio(meridian, Meridians);
            const Vector2 ground = Vector2(std::cos(around), std::sin(around)) * (std::sin(fromTop) / 2);
            // The top lies at z = -0.3 and the rim at 0, with a radius of 0.5 on the ground.
            positions.emplace_back(ground, -std::cos(fromTop) * Height / 2);
            uvs.push_back(ground + 0.5F);
            if (parallel > 0) {
                const std::uint32_t here = parallel * Meridians + meridian;
                // The last meridian joins up with the first. No doubled vertices are needed at
                // that seam, because the uvs come from the position and not from the angle.
                const std::uint32_t next = parallel * Meridians + (meridian + 1) % Meridians;
                // Two triangles for each field of the grid. All vertices of parallel 0 share the
                // top point, so the second triangle has no area in the first band.
                indices.insert(indices.end(), {here, here - Meridians, next, next, here - Meridians, next - Meridians});
            }
        }
    }
    const auto mesh = std::make_shared<Mesh>();
    mesh->SetPositions(std::move(positions));
    mesh->SetUvs(std::move(uvs));
    mesh->SetIndices(std::move(indices));
    return mesh;
}

} // namespace

SceneObject& AddDome(SceneObject& parent, Color color) {
    static const MeshPtr mesh = MakeDome();
    static const MaterialPtr material =
        Material::Additive(Texture::Create(Texels, Texels, PaintCells, {.mipLevels = 4}));

    SceneObject& dome = SceneObject::Create("Dome", &parent);
    dome.Add<MeshRenderer>(mesh, material).Overrides().SetColor("_Color", color);
    dome.Add<Rotate>(Vector3(0, 0, DegreesPerSecond));
    return dome;
}

} // namespace Com::Brenmoor::Talvane::Regions::Entities
