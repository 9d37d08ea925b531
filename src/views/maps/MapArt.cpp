/*
 * Paints planets and the sun texel by texel, and builds the glowing lines and specks of the maps.
 * Both globes go through `PaintGlobe`, which works out the shape and leaves the colour to a
 * function of the surface normal. Orbits become loops, and loops are lines that are closed.
 * `Specks` gathers its quads first and turns them into one mesh when it is added to a parent.
 */
#include "views/maps/MapArt.h"

#include "engine/render/Glow.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Noise.h"
#include "ui/render/shapes/ClockwisePoint.h"

namespace Com::Brenmoor::Talvane::Maps {
namespace {

constexpr int GlobeTexels = 160;
constexpr int OrbitPoints = 128;

/// `shade` gives the colour of the surface from its normal, whose z points at the viewer.
SpritePtr PaintGlobe(std::function<Color(const Vector3&)> shade) {
    const auto paint = [shade = std::move(shade)] {
        // This is 78, which leaves a margin of two texels for the soft rim.
        constexpr float Radius = GlobeTexels / 2 - 2;
        Bitmap globe(GlobeTexels, GlobeTexels);
        for (int row = 0; row < GlobeTexels; ++row) {
            for (int column = 0; column < GlobeTexels; ++column) {
                // Rows run downwards in the bitmap, so they are flipped to make y point up.
                // Subtracting 79.5 puts the origin between the two middle texels.
                const Vector2 point = (Vector2(column, GlobeTexels - 1 - row) - (GlobeTexels - 1) / 2.0F) / Radius;
                const float reach = glm::length(point);
                // Fades the rim over one texel: half covered at a reach of exactly 1, and empty
                // half a texel further out.
                const float coverage = Clamp01((1 - reach) * Radius + 0.5F);
                if (coverage > 0) {
                    // Rim texels may lie just beyond 1, where the root of a negative number would
                    // not be a number, so the value is clamped.
                    const Vector3 normal(point, std::sqrt(Clamp01(1 - reach * reach)));
                    globe.At(column, row) = Color32::From(shade(normal).WithAlpha(coverage));
                }
            }
        }
        return globe;
    };
    return Sprite::Create(Texture::Create(GlobeTexels, GlobeTexels, paint, {.mipLevels = 2}));
}

/// Noise from 0 to 1 that crowds towards the limb, as a pattern on a sphere does.
float SurfaceNoise(const Vector3& normal, Vector2 frequency, int seed) {
    // A stereographic projection: the divisor falls from 2 in the middle to 1 at the limb. Adding
    // 2 keeps the coordinates between 1 and 3 before they are scaled.
    const Vector2 at = (Vector2(normal) / (1 + normal.z) + 2.0F) * frequency;
    return Clamp01(0.5F + Noise::Fractal(at.x, at.y, 4, 256, seed) * 1.3F);
}

} // namespace

SpritePtr PaintPlanet(Color hue, Vector2 towardsSun, int seed) {
    // The sun's direction lies in the picture's plane, and the 0.6 tips the light towards the
    // viewer so that more of the lit side shows. `towardsSun` must not be zero, as it is
    // normalised.
    const Vector3 light = glm::normalize(Vector3(glm::normalize(towardsSun), 0.6F));
    // Every other one is a banded giant.
    const Vector2 frequency = seed % 2 == 0 ? Vector2(2.6F) : Vector2(0.9F, 5);
    return PaintGlobe([=](const Vector3& normal) {
        const float height = SurfaceNoise(normal, frequency, seed);
        const Color ground = Lerp(Lerp(hue.Scaled(0.35F), hue, height * 1.6F), Color::White(), (height - 0.6F) * 1.5F);
        // Ground that faces the light gets 0.85 + 0.25 = 1.1, which is full daylight. The offset
        // lets some light reach a little past the terminator.
        const float daylight = SmoothStep(0.1F, 1.1F, glm::dot(normal, light) * 0.85F + 0.25F);
        // There is no haze in the middle. At the limb it is 0.35 by night and 0.95 in full
        // daylight.
        const float haze = std::pow(1 - normal.z, 2.5F) * (0.35F + 0.6F * daylight);
        return Lerp(ground.Scaled(daylight), Lerp(hue, Color::White(), 0.3F), haze);
    });
}

const SpritePtr& SunSprite() {
    static const SpritePtr sun = PaintGlobe([](const Vector3& normal) {
        const float heat = normal.z * 0.85F + 0.35F * SurfaceNoise(normal, Vector2(9), 0);
        return Lerp(Color::FromRgb(0xFFAE42), Color::FromRgb(0xFFFBE6), heat);
    });
    return sun;
}

LineRenderer& AddGlowLine(SceneObject& parent, std::span<const Vector2> points, Color color, float width) {
    std::vector<Vector3> path;
    for (const Vector2& point : points) {
        path.emplace_back(point, 0);
    }
    LineRenderer& line = SceneObject::Create("Line", &parent).Add<LineRenderer>();
    line.SetMaterial(Glow::Beam());
    line.SetSortingOrder(LineOrder);
    // The points are local, so the line follows its parent.
    line.SetWorldSpace(false);
    line.SetPoints(std::move(path));
    line.SetColor(color);
    line.SetWidth(width);
    return line;
}

void AddGlowLoop(SceneObject& parent, std::span<const Vector2> points, Color color, float width) {
    AddGlowLine(parent, points, color, width).SetLoop(true);
}

void AddOrbit(SceneObject& parent, float radius, Color color, float width) {
    std::vector<Vector2> points;
    // The first point is not repeated at the end, because the loop closes the gap.
    for (int index = 0; index < OrbitPoints; ++index) {
        points.push_back(ClockwisePoint(index, 1.0F / OrbitPoints, radius));
    }
    AddGlowLoop(parent, points, color, width);
}

void Specks::Add(Vector2 position, float size, Color color) {
    // Taken before the corners are appended, so that the indices point at this quad. The second
    // speck starts at 4 and gets 4, 5, 6 and 4, 6, 7.
    const auto first = static_cast<std::uint32_t>(positions.size());
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        positions.emplace_back(position + (corner - 0.5F) * size, 0);
        uvs.push_back(corner);
        colors.push_back(color);
    }
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// Leaves the collected lists as they are, so the same specks can be added to several parents.
SceneObject& Specks::AddTo(SceneObject& parent) const {
    const auto mesh = std::make_shared<Mesh>();
    mesh->SetPositions(positions);
    mesh->SetUvs(uvs);
    mesh->SetColors(colors);
    mesh->SetIndices(indices);
    SceneObject& object = SceneObject::Create("Specks", &parent);
    object.Add<MeshRenderer>(mesh, Glow::Dot()).SetSortingOrder(LineOrder);
    return object;
}

} // namespace Com::Brenmoor::Talvane::Maps
