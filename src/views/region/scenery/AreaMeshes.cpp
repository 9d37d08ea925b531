/*
 * Registers one design per known region and builds it from that region's area map. Each area
 * becomes a child with a flat haze mesh, textured by one shared noise tile and tinted through
 * vertex colours, and a closed line along its outline. The design itself gets a single renderer
 * that lays rubble in squares around the camera, choosing a prebuilt model by the type of the area
 * at each square's centre. The haze is built once with the design, while the squares are picked
 * anew at every draw, with the area lookups remembered in between.
 */
#include "views/region/scenery/AreaMeshes.h"

#include "engine/render/Batcher.h"
#include "engine/render/Glow.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Noise.h"
#include "engine/scene/Resources.h"
#include "views/models/Shapes.h"
#include "views/region/RegionResourceLoader.h"
#include "views/region/scenery/SceneryOrder.h"
#include "world/regions/RegionAreaMap.h"

namespace Com::Brenmoor::Talvane::Regions {
namespace {

using namespace Models;

constexpr float HazeDepth = 3;
/// The region units after which the haze repeats.
constexpr float HazeSpan = 260;
constexpr float HazeOpacity = 0.13F;
constexpr float RimOpacity = 0.45F;
constexpr float RimWidth = 1.4F;

/// Rubble is laid out in squares of this side.
constexpr float PatchSize = 48;

// Types without a case of their own, DebrisField and Space among them, get the default blue.
Color TintOf(SectorType type) {
    switch (type) {
    case SectorType::AsteroidField:
        return Color::FromRgb(0xD99A4A);
    case SectorType::GasCloud:
        return Color::FromRgb(0x5CD97A);
    case SectorType::Nebula:
        return Color::FromRgb(0xE0527A);
    default:
        return Color::FromRgb(0x5AB4E6);
    }
}

Bitmap PaintHaze() {
    constexpr int Side = 256;
    constexpr int Period = 4;
    Bitmap bitmap(Side, Side);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            // The tile spans exactly one noise period: 256 * 4 / 256 = 4, the Period that Fractal
            // is given, so opposite edges meet without a seam when the texture repeats.
            const Vector2 at = Vector2(x, y) * Ratio(Period, Side);
            // Only the alpha varies; the white leaves the colour to the mesh. A noise of -0.3 or
            // less brings the sum down to 0.15 and leaves a hole in the haze.
            bitmap.At(x, y) =
                Color32::From({1, 1, 1, SmoothStep(0.15F, 1, 0.45F + Noise::Fractal(at.x, at.y, 5, Period))});
        }
    }
    return bitmap;
}

const MaterialPtr& HazeMaterial() {
    // Made on the first call and shared by all areas. The size has to match Side in PaintHaze, and
    // the repeat is needed because the haze's uvs run past 1.
    static const MaterialPtr material = Material::Additive(Texture::Create(256, 256, PaintHaze, {.repeat = true}));
    return material;
}

MeshPtr HazeMesh(const AreaDefinition& area) {
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> indices;
    for (const AreaDefinition::Triangle& triangle : area.Triangles) {
        for (const Vector2& corner : {triangle.a, triangle.b, triangle.c}) {
            indices.push_back(static_cast<std::uint32_t>(positions.size()));
            positions.emplace_back(corner, HazeDepth);
            // Taken from the region's coordinates, not the area's own, so the pattern runs on
            // across neighbouring areas. A corner at x = 520 gets u = 2.
            uvs.push_back(corner / HazeSpan);
        }
    }
    const auto mesh = std::make_shared<Mesh>();
    // Has to come before the positions are moved away, since it takes the vertex count from them.
    mesh->SetColors(std::vector(positions.size(), TintOf(area.Type).WithAlpha(HazeOpacity)));
    mesh->SetPositions(std::move(positions));
    mesh->SetUvs(std::move(uvs));
    mesh->SetIndices(std::move(indices));
    return mesh;
}

void AddArea(SceneObject& design, const AreaDefinition& area) {
    SceneObject& object = SceneObject::Create(area.Name, &design);
    object.Add<MeshRenderer>(HazeMesh(area), HazeMaterial()).SetSortingOrder(SceneryOrder::Area);

    std::vector<Vector3> outline;
    for (const Vector2& corner : area.Outline) {
        outline.emplace_back(corner, HazeDepth);
    }
    LineRenderer& rim = object.Add<LineRenderer>();
    rim.SetPoints(std::move(outline));
    rim.SetLoop(true);
    rim.SetWidth(RimWidth);
    rim.SetColor(TintOf(area.Type).WithAlpha(RimOpacity));
    rim.SetMaterial(Glow::Beam());
    rim.SetSortingOrder(SceneryOrder::Grid);
}

/// One square of rocks or scrap. The deeper a piece lies the darker it is, so that none is taken for an entity.
Model BuildRubble(int pieces, bool isScrap, std::uint64_t seed) {
    // The fixed seed gives the same square on every run. An added or reordered roll changes the
    // pieces that follow.
    ModelBuilder model(seed);
    Random& dice = model.Dice();
    for (int piece = 0; piece < pieces; ++piece) {
        const float depth = dice.Value();
        // The radius of 48 * 0.65 = 31.2 reaches past the square's half side of 24, so
        // neighbouring squares overlap and their borders don't show.
        const Vector3 place(dice.InsideUnitCircle() * PatchSize * 0.65F, -Lerp(7, 55, depth));
        // The product of three rolls averages 1/8, so large pieces are rare. The upper limit grows
        // with depth from 2.2 to 4.7.
        const float size = Lerp(0.5F, 2.2F + 2.5F * depth, dice.Value() * dice.Value() * dice.Value());
        const float light = Lerp(0.95F, 0.5F, depth);
        model.Along(place, dice.OnUnitSphere(), [&] {
            if (isScrap) {
                Shapes::Box(model, Surfaces::Grey.Shaded(light), Vector3(0),
                            Vector3(dice.Range(1.5F, 3.5F), 1.2F, 0.3F) * size);
            } else {
                const Surface stone{Color::FromRgb(0x9A8878).Scaled(light), {.gloss = 0.05F}, 0.3F};
                Shapes::Rock(model, stone, Vector3(0), Vector3(1.25F, 1, 0.8F) * size, size > 1 ? 1 : 0);
            }
        });
    }
    return model.Build();
}

/// Null where nothing drifts.
const Model* RubbleOf(SectorType type) {
    // All three are built on the first call, whatever the type, and stay as statics, so the
    // returned pointers remain valid.
    static const Model rocks = BuildRubble(34, false, 1);
    static const Model scrap = BuildRubble(22, true, 2);
    static const Model strays = BuildRubble(3, false, 3);
    switch (type) {
    case SectorType::AsteroidField:
        return &rocks;
    case SectorType::DebrisField:
        return &scrap;
    case SectorType::Space:
        return &strays;
    default:
        return nullptr;
    }
}

/// Draws the squares of rubble around the camera, each turned its own way. A field can be thousands of units across, so
/// nothing is kept of those that are out of sight.
class RubbleRenderer final : public Renderer {
public:
    // Keeps a reference, so the map has to outlive the renderer. Space always has a model, so the
    // result can be dereferenced unchecked.
    explicit RubbleRenderer(const RegionAreaMap& map) : map(map) { SetMaterial(RubbleOf(SectorType::Space)->material); }

    Bounds LocalBounds() const override { return {Vector3(-Everywhere), Vector3(Everywhere)}; }

    void Draw(Batcher& batcher) override {
        const Vector2 middle = glm::round(Vector2(batcher.View().position) / PatchSize);
        // Slots are counted from the middle patch, so once that changes each slot stands for
        // another place and the old answers must go. A camera at x = 100 has its middle at
        // round(100 / 48) = 2, the patch centred on 96.
        if (middle != areasAround) {
            areasAround = middle;
            areas.fill(std::nullopt);
        }
        for (int row = -Rows; row <= Rows; ++row) {
            for (int column = -Columns; column <= Columns; ++column) {
                const Vector2 centre = (middle + Vector2(column, row)) * PatchSize;
                if (IsInSight(batcher.View(), centre)) {
                    DrawPatch(batcher, centre, AreaAt(centre, (row + Rows) * (2 * Columns + 1) + column + Columns));
                }
            }
        }
    }

private:
    static constexpr float Everywhere = 1e6F;
    /// Enough for the farthest zoom on the widest screen.
    static constexpr int Rows = 4;
    static constexpr int Columns = 7;

    static bool IsInSight(const CameraView& view, Vector2 centre) {
        constexpr float Deepest = 55;
        const Vector4 clip = view.viewProjection * Vector4(centre, Deepest, 1);
        return std::abs(clip.x) < clip.w + PatchSize && std::abs(clip.y) < clip.w + 1.5F * PatchSize;
    }

    static void DrawPatch(Batcher& batcher, Vector2 centre, const AreaDefinition* area) {
        if (const Model* rubble = RubbleOf(area ? area->Type : SectorType::Space)) {
            // Depends on the centre alone, so a patch has the same turn whenever it comes back
            // into view.
            const float turn = 100 * std::sin(centre.x * 0.37F + centre.y * 1.13F);
            batcher.AddMesh(glm::rotate(glm::translate(Matrix4(1), Vector3(centre, 0)), turn, Vector3(0, 0, 1)),
                            rubble->mesh);
        }
    }

    const AreaDefinition* AreaAt(Vector2 centre, int patch) {
        // An empty slot has not been looked up yet; a slot holding null has, and found no area.
        // Without that difference open space would be searched again in every frame.
        std::optional<const AreaDefinition*>& area = areas[patch];
        if (!area) {
            area = map.GetArea(centre);
        }
        return *area;
    }

    const RegionAreaMap& map;
    /// The areas of the patches in sight, row by row, kept until the camera moves into another patch: a field has
    /// too many triangles to search them for every patch in every frame.
    std::array<std::optional<const AreaDefinition*>, (2 * Rows + 1) * (2 * Columns + 1)> areas;
    // NaN equals nothing, so the first draw always counts as a move.
    Vector2 areasAround{NAN};
};

} // namespace

void RegisterAreaMeshes() {
    for (const std::string& regionId : RegionAreaMap::RegionIds()) {
        // The closure copies the id, so it doesn't depend on the loop's variable when the design
        // is built.
        Resources::Register(RegionResourceLoader::DesignName(regionId), [regionId](SceneObject& design) {
            const RegionAreaMap& map = RegionAreaMap::Get(regionId);
            for (const AreaDefinition& area : map.areas) {
                AddArea(design, area);
            }
            design.Add<RubbleRenderer>(map);
        });
    }
}

} // namespace Com::Brenmoor::Talvane::Regions
