/*
 * Rasterises a mesh on the CPU and lights it sample by sample. PaintPortrait makes one Studio,
 * whose constructor fills two DepthMaps of the same mesh, one for the viewer and one turned by the
 * sun's direction. From then on the maps are only read: LightAt looks up the triangle at a sample,
 * shades it and adds the engines' glow, and PaintPortrait averages a block of samples into each
 * pixel.
 */
#include "views/models/ModelPortrait.h"

#include "views/models/EntityPainter.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Com::Brenmoor::Talvane::Models {

namespace {

constexpr int SamplesPerSide = 2;
constexpr float Heading = -44;
constexpr float Tilt = 32;
constexpr float Filled = 0.87F;
/// In samples: keeps a face from shadowing itself.
constexpr float ShadowBias = 3;
const Vector3 ToSun = glm::normalize(Vector3(-0.42F, 0.62F, -0.66F));
const Vector3 Sunlight{0.86F, 0.81F, 0.72F};
const Vector3 Skylight{0.36F, 0.42F, 0.55F};

Vector3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

/// The nearest face of a mesh at each point of a square grid, as seen along z after a rotation.
class DepthMap {
public:
    struct Sample {
        // An empty sample keeps the greatest depth, so the first triangle to reach it wins and no
        // flame counts as hidden there.
        float depth = std::numeric_limits<float>::max();
        /// Where the triangle starts among the mesh's indices.
        std::optional<std::size_t> triangle;
        Vector3 weights;
    };

    DepthMap(const Mesh& mesh, const glm::mat3& rotation, int side)
        : rotation(rotation), side(side), samples(static_cast<std::size_t>(side * side)) {
        // Starting at a real vertex keeps the origin from widening the bounds. A mesh without
        // vertices makes at() throw.
        Bounds seen = Bounds::FromCenter(rotation * mesh.Positions().at(0), {});
        for (const Vector3& position : mesh.Positions()) {
            seen.Encapsulate(rotation * position);
        }
        centre = seen.Center();
        // The greater extent fills 0.87 of the side: 10 units on a grid of 200 samples give 17.4
        // samples per unit.
        scale = Filled * static_cast<float>(side) / std::max(seen.Size().x, seen.Size().y);

        const auto corner = [&](std::size_t index) { return Project(mesh.Positions()[mesh.Indices()[index]]); };
        for (std::size_t first = 0; first < mesh.Indices().size(); first += 3) {
            Fill(first, corner(first), corner(first + 1), corner(first + 2));
        }
    }

    Vector3 Project(Vector3 position) const {
        // z is scaled like x and y, so depths are in samples too, counted from the middle of the
        // seen bounds.
        return (rotation * position - centre) * scale + Vector3(Vector2(Ratio(side, 2)), 0);
    }
    float Scale() const { return scale; }
    const Sample& At(glm::ivec2 point) const { return samples[IndexOf(glm::clamp(point, 0, side - 1))]; }

private:
    std::size_t IndexOf(glm::ivec2 point) const { return static_cast<std::size_t>(point.y * side + point.x); }

    void Fill(std::size_t triangle, Vector3 a, Vector3 b, Vector3 c) {
        const auto area = [](Vector2 p, Vector2 q, Vector2 r) {
            return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
        };
        const float whole = area(a, b, c);
        // `whole` is twice the signed area, negative when the corners run clockwise with y up.
        // Triangles that run the other way or are edge-on are dropped, which also keeps the
        // division below from 0.
        if (whole >= 0) {
            return;
        }
        const glm::ivec2 first = glm::max(glm::ivec2(glm::min(a, glm::min(b, c))), 0);
        const glm::ivec2 last = glm::min(glm::ivec2(glm::max(a, glm::max(b, c))), side - 1);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vector2 point = Vector2(x, y) + 0.5F;
                // The weights sum to 1. With a (0, 0), b (0, 2) and c (2, 0), the point (0.5, 0.5)
                // gets -2, -1 and -1 over -4, which is 0.5, 0.25 and 0.25.
                const Vector3 weights = Vector3(area(point, b, c), area(a, point, c), area(a, b, point)) / whole;
                const float depth = glm::dot(weights, Vector3(a.z, b.z, c.z));
                Sample& sample = samples[IndexOf({x, y})];
                // The small tolerance keeps rounding from leaving gaps along an edge that two
                // triangles share. At equal depth the earlier triangle stays.
                if (std::min({weights.x, weights.y, weights.z}) >= -1e-4F && depth < sample.depth) {
                    sample = {depth, triangle, weights};
                }
            }
        }
    }

    glm::mat3 rotation;
    int side;
    std::vector<Sample> samples;
    Vector3 centre;
    float scale;
};

/// Lights the samples of a model, with the shadows that its own parts cast.
class Studio {
public:
    Studio(const Model& model, int side)
        : model(model),
          normals(model.mesh->Normals()),
          view(*model.mesh, pose, side),
          shadows(*model.mesh, glm::mat3(glm::lookAt(Vector3(0), -ToSun, {0, 1, 0})) * pose, side) {
        for (const Lamp& lamp : model.lamps) {
            // Other kinds of lamp are left out of the portrait. Position and radius are stored in
            // samples, so Flames can compare them with a point directly.
            if (lamp.kind == Lamp::Kind::Plume) {
                flames.push_back({lamp.kind, view.Project(lamp.position - Vector3(lamp.radius * 0.4F, 0, 0)),
                                  2.1F * lamp.radius * view.Scale(), lamp.color});
            }
        }
    }

    /// Premultiplied.
    Vector4 LightAt(glm::ivec2 point) const {
        const DepthMap::Sample& sample = view.At(point);
        const Vector4 light = sample.triangle ? Vector4(Shade(sample), 1) : Vector4(0);
        return glm::min(light + Flames(point, sample.depth), 1.0F);
    }

private:
    Vector3 Shade(const DepthMap::Sample& sample) const {
        const Mesh& mesh = *model.mesh;
        Vector3 position(0);
        Vector3 color(0);
        for (int corner = 0; corner < 3; ++corner) {
            const std::uint32_t vertex = mesh.Indices()[*sample.triangle + static_cast<std::size_t>(corner)];
            position += mesh.Positions()[vertex] * sample.weights[corner];
            color += Rgb(mesh.Colors()[vertex]) * sample.weights[corner];
        }
        // Colour and position are blended between the corners, but finish and normal come from the
        // first corner and hold for the whole triangle.
        const std::uint32_t vertex = mesh.Indices()[*sample.triangle];
        const MeshFinish& finish = mesh.Finishes()[vertex];
        color *= glm::mix(Vector3(1), Rgb(EntityPainter::Blue.primary.Scaled(1.5F)), finish.primary);
        color *= glm::mix(Vector3(1), Rgb(EntityPainter::Blue.secondary), finish.secondary);

        const Vector3 normal = pose * normals[vertex];
        const Vector3 fromSun = shadows.Project(position + normals[vertex] * (ShadowBias / shadows.Scale()));
        const float sun = shadows.At(fromSun).depth < fromSun.z ? 0 : std::max(glm::dot(normal, ToSun), 0.0F);
        const float sky = 0.75F + 0.25F * normal.x - 0.15F * normal.z;
        return color * glm::mix(Sunlight * sun + Skylight * sky, Vector3(1), finish.emissive);
    }

    /// A short glow behind each engine, where the hull does not hide it.
    Vector4 Flames(Vector2 point, float depth) const {
        Vector4 light(0);
        for (const Lamp& flame : flames) {
            // 1 in the middle and 0 at the rim. Halfway out, 0.5 squared times 1.5 adds 0.375 of
            // the flame's colour.
            const float nearness =
                1 - std::hypot(point.x - flame.position.x, point.y - flame.position.y) / flame.radius;
            if (nearness > 0 && flame.position.z - flame.radius / 2 < depth) {
                light += Vector4(Rgb(flame.color), 1) * nearness * nearness * 1.5F;
            }
        }
        return light;
    }

    const Model& model;
    // Members are initialised in the order of their declaration, and both maps are built from the
    // pose, so it must stay above them.
    const glm::mat3 pose =
        glm::rotate(glm::rotate(Matrix4(1), Tilt* RadiansPerDegree, {1, 0, 0}), Heading* RadiansPerDegree, {0, 0, 1});
    std::vector<Vector3> normals;
    DepthMap view;
    DepthMap shadows;
    /// In the samples of `view`.
    std::vector<Lamp> flames;
};

} // namespace

Bitmap PaintPortrait(const Model& model, int side) {
    constexpr int Samples = SamplesPerSide * SamplesPerSide;
    const Studio studio(model, side * SamplesPerSide);
    Bitmap portrait(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            Vector4 sum(0);
            for (int sample = 0; sample < Samples; ++sample) {
                sum += studio.LightAt(
                    {x * SamplesPerSide + sample % SamplesPerSide, y * SamplesPerSide + sample / SamplesPerSide});
            }
            // Dividing by the summed alpha undoes the premultiplying: a pixel with one covered
            // sample out of four keeps that sample's full colour, at an alpha of 0.25. The rows
            // are flipped, so the grid's row 0 ends up last in the bitmap.
            portrait.At(x, side - 1 - y) =
                Color32::From({Ratio(sum.r, sum.a), Ratio(sum.g, sum.a), Ratio(sum.b, sum.a), sum.a / Samples});
        }
    }
    return portrait;
}

} // namespace Com::Brenmoor::Talvane::Models
