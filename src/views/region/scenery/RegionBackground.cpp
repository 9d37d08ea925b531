/*
 * Draws a grid and drifting dust that surround the camera wherever it goes. Create hangs both
 * renderers on one tile object, and OnUpdate moves that object in whole squares after the camera's
 * target. The grid reads the tile's position to place its lines, then clips and fades them around
 * the point the camera looks at. The dust ignores the tile and wraps its motes around the camera's
 * own position.
 */
#include "views/region/scenery/RegionBackground.h"

#include "base/Random.h"
#include "engine/render/Batcher.h"
#include "engine/render/Glow.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "views/region/RegionCamera.h"
#include "views/region/scenery/SceneryOrder.h"

namespace Com::Brenmoor::Talvane::Regions {
namespace {

/// Lines that fade with their distance from the middle of the picture, and are equally fine at every zoom.
class GridRenderer final : public Renderer {
public:
    Bounds LocalBounds() const override { return {Vector3(-Reach, -Reach, 0), Vector3(Reach, Reach, Depth)}; }

    void Draw(Batcher& batcher) override {
        const CameraView& view = batcher.View();
        // How far along the view direction the grid's plane lies, which needs a forward.z other
        // than zero. From z = -100, looking straight along +z, it is (2 + 100) / 1 = 102, and the
        // radius below becomes 127.5; from a distance of 240 on it stays at Reach.
        const float distance = (Depth - view.position.z) / view.forward.z;
        const Vector2 focus(view.position + view.forward * distance);
        const float radius = std::min(distance * RadiusPerDistance, Reach);
        const Vector2 origin(Object().Position());
        for (float offset = -Reach; offset <= Reach; offset += RegionBackground::TileSize) {
            // The lines stand at fixed places counted from the tile, and only their distance to
            // the focus changes as the camera moves. One offset serves a line in each direction.
            const Vector2 fromFocus = origin + offset - focus;
            AddLine(batcher, focus + Vector2(fromFocus.x, 0), {0, 1}, std::abs(fromFocus.x), radius, distance);
            AddLine(batcher, focus + Vector2(0, fromFocus.y), {1, 0}, std::abs(fromFocus.y), radius, distance);
        }
    }

private:
    static constexpr float Reach = 300;
    static constexpr float Depth = 2;
    static constexpr float RadiusPerDistance = 1.25F;
    static constexpr float HalfWidthPerDistance = 0.004F;
    static constexpr Color Tint = Color::FromRgb(0x58A8E0, 0.2F);

    /// The chord of the circle around the focus, brightest in its middle.
    static void AddLine(Batcher& batcher, Vector2 middle, Vector2 along, float fromFocus, float radius,
                        float distance) {
        // Such a line misses the circle, and the root below would be taken of a negative number or
        // give no length.
        if (fromFocus >= radius) {
            return;
        }
        const Vector2 half = along * std::sqrt(radius * radius - fromFocus * fromFocus);
        // Swapping the components gives a perpendicular only because the lines run along an axis.
        // The width grows with the distance, which keeps it even on the screen.
        const Vector2 side = Vector2(along.y, along.x) * distance * HalfWidthPerDistance;
        const Color32 bright = Color32::From(Tint.WithAlpha(Tint.a * (1 - fromFocus / radius)));
        const Color32 faded = Color32::From(Tint.WithAlpha(0));
        // Two quads meet in the middle, so that the colour can fade from there towards both ends.
        for (const Vector2& end : {middle - half, middle + half}) {
            batcher.AddQuad({{{{middle - side, Depth}, {0, 0}, bright},
                              {{middle + side, Depth}, {0, 1}, bright},
                              {{end + side, Depth}, {1, 1}, faded},
                              {{end - side, Depth}, {1, 0}, faded}}});
        }
    }
};

/// Motes above and below the plane, which slide past at different rates and so show depth and speed. One patch of them
/// repeats for ever, and each fades before it wraps around.
class DustRenderer final : public Renderer {
public:
    DustRenderer() {
        // The fixed seed scatters the same dust on every run.
        Random random(3);
        for (Mote& mote : motes) {
            mote = {{random.Range(0.0F, Span), random.Range(0.0F, Span), random.Range(-14.0F, 40.0F)},
                    random.InsideUnitCircle() * 0.35F,
                    random.Range(0.18F, 0.5F)};
        }
    }

    Bounds LocalBounds() const override { return {Vector3(-Span), Vector3(Span)}; }

    void Draw(Batcher& batcher) override {
        const Vector2 eye(batcher.View().position);
        const auto seconds = static_cast<float>(Time::GameTime());
        for (const Mote& mote : motes) {
            // Wraps each axis into -120 to 120 around the eye; glm::mod gives no negative results
            // here, even left of the origin. A mote at 10 seen from 200 gets mod(-190, 240) - 120
            // = -70 and stands at 130; seen from 201 it gets -71 and still stands at 130.
            const Vector2 offset = glm::mod(Vector2(mote.position) + mote.drift * seconds - eye, Span) - Span / 2;
            // Full up to 80 units from the eye, half at 100 and gone at 120, where the wrap would
            // make it jump.
            const float fade = Clamp01(3 - 6 * glm::length(offset) / Span);
            if (fade > 0) {
                batcher.AddQuad(glm::translate(Matrix4(1), Vector3(eye + offset, mote.position.z)),
                                {Vector2(-mote.radius), Vector2(mote.radius)}, {0, 0}, {1, 1},
                                Color32::From(Tint.WithAlpha(Tint.a * fade)));
            }
        }
    }

private:
    struct Mote {
        Vector3 position;
        Vector2 drift;
        float radius;
    };

    static constexpr float Span = 240;
    static constexpr Color Tint = Color::FromRgb(0xA8D0F0, 0.55F);

    std::array<Mote, 500> motes;
};

} // namespace

RegionBackground& RegionBackground::Create(SceneObject& parent, RegionCamera& camera) {
    RegionBackground& background = SceneObject::Create("Background", &parent).Add<RegionBackground>();
    // Both references have to be set before the first OnUpdate, which uses them unchecked.
    background.TrackTarget = camera;
    background.TileTarget = SceneObject::Create("Tile", &background.Object());

    Renderer& grid = background.TileTarget->Add<GridRenderer>();
    grid.SetMaterial(Glow::Beam());
    grid.SetSortingOrder(SceneryOrder::Grid);
    Renderer& dust = background.TileTarget->Add<DustRenderer>();
    dust.SetMaterial(Glow::Dot());
    dust.SetSortingOrder(SceneryOrder::Grid);
    return background;
}

void RegionBackground::OnUpdate() {
    // A target at 37 puts the tile at 30, and one at -37 at -30. Since the lines are also 10
    // apart, a step lays them exactly on the old ones.
    TileTarget->SetLocalPosition({glm::trunc(Vector2(TrackTarget->Target) / TileSize) * TileSize, 0});
}

} // namespace Com::Brenmoor::Talvane::Regions
