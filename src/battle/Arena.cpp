/*
 * Builds the scenery of a battle as generated meshes and sets the camera's limits from the same
 * radius. Three empty layers are made once, when the component is attached; every enable with a
 * loaded battle works out the radius, fills a fresh set of quads for each layer and hands it over
 * as a new mesh. The battle's data must therefore be loaded before the arena is enabled, or the
 * layers and limits stay as they were.
 */
#include "battle/Arena.h"

#include "base/Random.h"
#include "battle/GameWorld.h"
#include "battle/cameras/CameraAreaRestriction.h"
#include "engine/render/Glow.h"
#include "engine/render/MeshRenderer.h"

namespace Com::Brenmoor::Talvane::Battles {
namespace {

constexpr float SmallestRadius = 20;
constexpr float LargestRadius = 1000;
/// How far beyond the edge the camera may look.
constexpr float CameraMargin = 30;

/// Below the keels of the largest ships.
constexpr float GridDepth = 2.5F;
constexpr float GridCell = 20;
constexpr Color GridColor = Color::FromRgb(0x4A9CD0);
constexpr Color EdgeColor = Color::FromRgb(0xFF3030);

/// Collects flat, coloured quads into one mesh.
class Quads {
public:
    using Corners = std::array<Vector3, 4>;

    void Add(const Corners& corners, const std::array<Color, 4>& tints) {
        // The index of the first new corner, which has to be read before the positions grow.
        const auto first = static_cast<std::uint32_t>(positions.size());
        positions.insert(positions.end(), corners.begin(), corners.end());
        colors.insert(colors.end(), tints.begin(), tints.end());
        uvs.insert(uvs.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        // Two triangles share the diagonal from the first corner to the third, so the corners must
        // be given in order around the quad. A second quad starts at 4 and gets 4, 5, 6, 4, 6, 7.
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }

    void AddBox(const Vector3& centre, Vector2 halfSize, Color color) {
        const Vector3 rising(halfSize, 0);
        const Vector3 falling(halfSize.x, -halfSize.y, 0);
        // Runs from lower left to upper left, upper right and lower right, which matches the
        // texture coordinates that Add gives out.
        Add({centre - rising, centre - falling, centre + rising, centre + falling}, {color, color, color, color});
    }

    // Moves the lists out and leaves the collector spent, so it can be called only on a temporary
    // or a moved object. The object must already have a MeshRenderer, as those from AddLayer do.
    void ShowOn(SceneObject& object) && {
        auto mesh = std::make_shared<Mesh>();
        mesh->SetPositions(std::move(positions));
        mesh->SetColors(std::move(colors));
        mesh->SetUvs(std::move(uvs));
        mesh->SetIndices(std::move(indices));
        object.Get<MeshRenderer>()->SetMesh(std::move(mesh));
    }

private:
    std::vector<Vector3> positions;
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> indices;
};

/// Faint lines that end at the edge, with a brighter cross wherever two of them meet.
Quads Grid(float radius) {
    constexpr float HalfWidth = 0.07F;
    constexpr float CrossArm = 0.7F;
    constexpr Color Line = GridColor.WithAlpha(0.09F);
    constexpr Color Cross = GridColor.WithAlpha(0.25F);

    Quads quads;
    // With a radius of 50 this is 2, so lines run at -40, -20, 0, 20 and 40.
    const int cells = FloorToInt(radius / GridCell);
    for (int row = -cells; row <= cells; ++row) {
        const float offset = static_cast<float>(row) * GridCell;
        // Half the length of the circle's chord at this offset: for radius 50 and offset 40 it is
        // 30. The max keeps a rounding error at the very edge from asking for the root of a
        // negative number.
        const float reach = std::sqrt(std::max(radius * radius - offset * offset, 0.0F));
        quads.AddBox({0, offset, GridDepth}, {reach, HalfWidth}, Line);
        quads.AddBox({offset, 0, GridDepth}, {HalfWidth, reach}, Line);
        // Only crossings inside the circle get a cross. A reach of 30 gives 1, so that row has
        // crosses at -20, 0 and 20.
        const int crossings = FloorToInt(reach / GridCell);
        for (int column = -crossings; column <= crossings; ++column) {
            const Vector3 crossing(static_cast<float>(column) * GridCell, offset, GridDepth);
            quads.AddBox(crossing, {CrossArm, HalfWidth}, Cross);
            quads.AddBox(crossing, {HalfWidth, CrossArm}, Cross);
        }
    }
    return quads;
}

/// A red haze outside the edge, barred like a warning tape.
Quads EdgeGlow(float radius) {
    // An even number, so the alternating bars still alternate where the ring closes.
    constexpr int Segments = 240;
    constexpr float Width = 9;
    const auto point = [](int segment, float distance) {
        const float angle = 2 * Pi * static_cast<float>(segment) / Segments;
        return Vector3(std::cos(angle), std::sin(angle), 0) * distance;
    };

    Quads quads;
    for (int segment = 0; segment < Segments; ++segment) {
        const Color inner = EdgeColor.WithAlpha(segment % 2 == 0 ? 0.24F : 0.14F);
        const Color outer = EdgeColor.WithAlpha(0);
        // The corners pair with the tints in order: the two on the radius are tinted, the two
        // beyond it are fully clear, so the glow fades outwards.
        quads.Add({point(segment, radius), point(segment, radius + Width), point(segment + 1, radius + Width),
                   point(segment + 1, radius)},
                  {inner, outer, outer, inner});
    }
    return quads;
}

/// Motes from just above the ships to far below them. The deep ones are larger, to stay visible.
Quads Dust(float radius) {
    constexpr int Motes = 2600;
    constexpr float Overhang = 160;
    constexpr float Highest = -8;
    constexpr float Deepest = 110;
    constexpr Color Cold = Color::FromRgb(0x7FB8F0);
    constexpr Color Warm = Color::FromRgb(0xF0D8B8);

    // The fixed seed keeps the dust the same each time a battle of this radius is shown.
    Random random(1);
    Quads quads;
    for (int mote = 0; mote < Motes; ++mote) {
        // One draw sets both height and size, which ties larger motes to greater depth. At 0.5 a
        // mote lies at 51 and is 1.75 times its drawn size.
        const float depth = random.Value();
        const Vector3 position(random.InsideUnitCircle() * (radius + Overhang), Lerp(Highest, Deepest, depth));
        const float size = random.Range(0.3F, 0.7F) * Lerp(1, 2.5F, depth);
        const Color color = random.Chance(0.25F) ? Warm : Cold;
        quads.AddBox(position, Vector2(size), color.WithAlpha(random.Range(0.2F, 0.6F)));
    }
    return quads;
}

// The renderer starts without a mesh, and ShowOn supplies it later.
SceneObject& AddLayer(std::string name, SceneObject& parent, const MaterialPtr& material) {
    SceneObject& layer = SceneObject::Create(std::move(name), &parent);
    layer.Add<MeshRenderer>(nullptr, material);
    return layer;
}

} // namespace

void Arena::OnAttached() {
    grid = AddLayer("Grid", Object(), Material::DefaultAdditive());
    edgeGlow = AddLayer("EdgeGlow", Object(), Material::DefaultAdditive());
    dust = AddLayer("Dust", Object(), Glow::Dot());
}

void Arena::OnEnable() {
    // The world is assigned after the component has been added, so an enable can come before there
    // is one.
    if (!world || !world->replayController->IsLoaded()) {
        return;
    }
    const float stated = world->replayController->battleReplayData->initData.areaSize;
    // Written so that NaN fails the comparison and falls back to the smallest radius, as do zero
    // and negative sizes. A stated 5 gives 20, 300 stays 300 and 5000 gives 1000.
    const float radius = stated > SmallestRadius ? std::min(stated, LargestRadius) : SmallestRadius;
    Grid(radius).ShowOn(*grid);
    EdgeGlow(radius).ShowOn(*edgeGlow);
    Dust(radius).ShowOn(*dust);
    areaRestriction->maxX = areaRestriction->maxY = radius + CameraMargin;
    areaRestriction->minX = areaRestriction->minY = -areaRestriction->maxX;
}

} // namespace Com::Brenmoor::Talvane::Battles
