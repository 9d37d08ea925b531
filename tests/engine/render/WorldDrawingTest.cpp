/*
 * Draws small scenes and checks single pixels of the result, together with what cameras, lines,
 * trails and emitters report about themselves. Within a test, settings change one after another
 * and the same spots are sampled again, so a later expectation often rests on state left by
 * earlier lines. Expected values follow from plain geometry: sizes in world units, the field of
 * view, or stepped seconds times a rate.
 */
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Sky.h"
#include "engine/render/TrailRenderer.h"
#include "support/engine/DrawingTest.h"

namespace Com::Brenmoor {

namespace {

// Measures the straight-line distance, so the three axes share one tolerance. It absorbs the
// rounding in expectations such as 14.142.
MATCHER_P3(IsNear, x, y, z, "") {
    return glm::distance(arg, Vector3(x, y, z)) < 0.01F;
}

class WorldDrawing : public DrawingTest {
protected:
    /// A lit square of one finish that faces the camera.
    static MeshRenderer& AddPlate(Vector3 position, MeshFinish finish, Color color = Color::White()) {
        const MeshPtr mesh = Mesh::Quad({4, 4});
        mesh->SetFinishes({4, finish});
        mesh->SetColors({4, color});
        auto& plate = SceneObject::Create("Plate").Add<MeshRenderer>(mesh, Material::Lit());
        plate.Object().SetPosition(position);
        return plate;
    }

    static constexpr MeshFinish Lamp{.emissive = 1};
};

TEST_F(WorldDrawing, ATiltedCameraConvertsBetweenWorldAndScreen) {
    // Looks up the y axis at 45 degrees, from 10 units below and 10 in front of the origin.
    camera.SetOrthographic(false);
    // At 90 degrees the view reaches as far up and down as it is deep. The point (0, -10, 0) is
    // 7.071 deep and 7.071 below the axis, so it lands on the lower edge, viewport y 0.
    camera.SetFieldOfView(90);
    camera.Object().SetPosition({0, -10, -10});
    camera.Object().LookAt({0, 0, 0});

    EXPECT_THAT(camera.WorldToScreen({0, 0, 0}), IsNear(100, 50, 14.142F));
    EXPECT_THAT(camera.WorldToViewport({0, -10, 0}), IsNear(0.5F, 0, 7.071F));
    // x 150 is halfway from the centre to the right edge. The view is twice as wide as high, so
    // that edge is 28.284 from the axis at this depth, and half of it is 14.142.
    EXPECT_THAT(camera.ScreenToWorld({150, 50, 14.142F}), IsNear(14.142F, 0, 0));
    EXPECT_THAT(camera.ScreenRay({100, 0}).PointAt(10), IsNear(0, -10, 0));
    EXPECT_LT(camera.WorldToViewport({0, -20, -20}).z, 0);

    AddBlock({9, 6, 0}, {2, 2}, 0xFF0000);
    EXPECT_THAT(PixelAt({9, 6, 0}), IsColor(0xFF0000)) << "Drawing and conversion must agree";
}

TEST_F(WorldDrawing, ModelsHideWhatIsBehindThemEvenThroughANarrowLens) {
    camera.SetOrthographic(false);
    camera.SetFieldOfView(5);
    camera.Object().SetPosition({0, 0, -3000});
    // The nearer, green plate is created first, so drawing in creation order would let red cover
    // it. Only a quarter of a unit separates them at a distance of 3000, which asks for fine depth
    // precision.
    for (const auto& [z, rgb] : {std::pair{-0.25F, 0x00FF00}, {0.0F, 0xFF0000}}) {
        AddPlate({0, 0, z}, Lamp, Color::FromRgb(rgb)).Object().SetLocalScale(Vector3(20));
    }
    // The sprite reaches 100 units to either side and the scaled plates only 40, so x 80 shows the
    // sprite alone.
    auto& sprite = AddBlock({0, 0, 1}, {200, 20}, 0x0000FF);

    EXPECT_THAT(PixelAt({0, 0, 0}), IsColor(0x00FF00));
    EXPECT_THAT(PixelAt({80, 0, 0}), IsColor(0x0000FF));
    sprite.Object().SetPosition({0, 0, -1});
    EXPECT_THAT(PixelAt({0, 0, 0}), IsColor(0x0000FF));
}

TEST_F(WorldDrawing, AModelStandsBetweenAWindowsSprites) {
    AddBlock({0, 0, 0.1F}, {10, 10}, 0x0000FF);
    auto& model = AddPlate({0, 0, 0}, Lamp, Color::FromRgb(0xFF0000));
    // The tilted plate spans about 1.41 to either side in z, past both sprites at 0.1 and -0.1. It
    // must still be layered as a whole, not cut where it crosses them.
    model.Object().SetEulerAngles({45, 0, 0});
    AddBlock({1.5F, 0, -0.1F}, {1, 10}, 0x00FF00);

    // One half of the tilted model reaches behind the panel, and the other in front of the bar.
    for (const float y : {-1.0F, 1.0F}) {
        EXPECT_THAT(PixelAt({0, y, 0}), IsColor(0xFF0000));
        EXPECT_THAT(PixelAt({1.5F, y, 0}), IsColor(0x00FF00));
    }

    // A negative scale on one axis reverses the winding of the triangles, which must not turn the
    // front into a back.
    model.Object().SetLocalScale({-1, 1, 1});
    EXPECT_THAT(PixelAt({0, 0, 0}), IsColor(0xFF0000)) << "A mirrored model keeps its front";
    model.Overrides().SetColor("_Color", {1, 1, 1, 0.5F});
    EXPECT_THAT(PixelAt({0, 0, 0}), IsColor(0x800080));
    // Half a turn shows the camera the plate's back, which is not drawn, so only the panel
    // remains.
    model.Object().SetEulerAngles({180, 0, 0});
    EXPECT_THAT(PixelAt({0, 0, 0}), IsColor(0x0000FF));
}

TEST_F(WorldDrawing, AHullTakesItsPaintLightAndDamage) {
    auto& hull = AddPlate({0, 0, 0}, {.primary = 1, .gloss = 0});
    MaterialProperties& paint = hull.Overrides();
    paint.SetColor("_Primary", {0.5F, 0, 0});
    paint.SetColor("_Secondary", {0, 0.5F, 0});
    const auto pixel = [this] { return PixelAt({0.3F, 0.4F, 0}); };
    const Color32 primary = pixel();
    EXPECT_GT(primary.r, primary.g + 50);

    paint.SetFloat("_Brightness", 0.4F);
    EXPECT_NEAR(pixel().r, primary.r / 2, 3);
    // Since 0.4 gave half the red, 0.8 puts back the level at which the first sample was taken.
    paint.SetFloat("_Brightness", 0.8F);

    hull.Mesh()->SetFinishes({4, {.secondary = 1, .gloss = 0}});
    const Color32 secondary = pixel();
    EXPECT_GT(secondary.g, secondary.r + 50);

    hull.Object().SetEulerAngles({40, 0, 0});
    EXPECT_GT(pixel().g, secondary.g + 10) << "Turned up towards the key light";

    // The bound is the sample from before the tilt, so damage must take away more than the tilt
    // has just added.
    paint.SetFloat("_Damage", 1);
    EXPECT_LT(pixel().g, secondary.g);

    // The quad's vertices are 0 to 3, so index 4 points past the end.
    hull.Mesh()->SetIndices({0, 1, 4});
    EXPECT_THAT(pixel(), IsColor(0)) << "A mesh with a stray index is not drawn";
}

TEST_F(WorldDrawing, ALineBlendsItsEndsAndScrollsItsTexture) {
    auto& line = SceneObject::Create("Line").Add<LineRenderer>();
    line.Object().SetPosition({0, 2, 0});
    line.SetWorldSpace(false);
    // The repeated point makes a segment of no length, which must not upset the line. Width and
    // colour run by distance: x 0 is halfway along the 16 units, so the line is 1 wide there and
    // evenly mixed.
    line.SetPoints({{-8, 0, 0}, {-4, 0, 0}, {-4, 0, 0}, {8, 0, 0}});
    line.SetStartWidth(0);
    line.SetEndWidth(2);
    line.SetStartColor({1, 0, 0});
    line.SetEndColor({0, 0, 1});

    EXPECT_THAT(PixelAt({0, 2, 0}), IsColor(0x7F0080));
    EXPECT_THAT(PixelAt({0, 2.75F, 0}), IsColor(0));
    EXPECT_GT(PixelAt({7, 2.75F, 0}).b, 200);
    // The farthest point (8, 2, 0) is padded by 1 on each axis, half of the greatest width.
    EXPECT_THAT(line.WorldBounds().max, IsNear(9, 3, 1));

    Bitmap dashes(8, 1);
    dashes.Overlay(Bitmap(4, 1, {255, 255, 255}));
    line.SetColor(Color::White());
    line.SetMaterial(Material::Unlit(Texture::Create(dashes, {.repeat = true})));
    // x 2 lies at 0.625 of the length, so two repeats put it at 1.25, in the white half of the
    // texture. The offset of 0.5 below moves it to 1.75, in the blank half.
    line.Overrides().SetTiling({2, 1});
    EXPECT_THAT(PixelAt({2, 2, 0}), IsColor(0xFFFFFF));
    line.Overrides().SetTiling({2, 1}, {0.5F, 0});
    EXPECT_THAT(PixelAt({2, 2, 0}), IsColor(0));
}

TEST_F(WorldDrawing, ALoopedLineIsClosedWithSquareCorners) {
    auto& line = SceneObject::Create("Line").Add<LineRenderer>();
    line.SetPoints({{-3, -3, 0}, {-3, 3, 0}, {3, 3, 0}, {3, -3, 0}});
    EXPECT_THAT(PixelAt({0, -3, 0}), IsColor(0));
    line.SetLoop(true);
    EXPECT_THAT(PixelAt({0, -3, 0}), IsColor(0xFFFFFF));
    // This point is 0.35 outside the corner on both axes, where a cut-off corner would leave a
    // gap.
    EXPECT_THAT(PixelAt({-3.35F, -3.35F, 0}), IsColor(0xFFFFFF));
}

TEST_F(WorldDrawing, ATrailReachesBackByItsLifetimeAndVanishesAtRest) {
    auto& trail = SceneObject::Create("Missile").Add<TrailRenderer>();
    // At one unit per 0.1 seconds the trail covers 4.5 units, from the head at 8 back to 3.5. That
    // is between two visited positions, so the oldest segment has to be shortened, not kept or
    // dropped whole.
    trail.SetLifetime(0.45F);
    for (int x = -8; x <= 8; ++x) {
        trail.Object().SetPosition({x, 0, 0});
        Step(1, 0.1);
    }
    EXPECT_THAT(PixelAt({3.75F, 0, 0}), IsColor(0xFFFFFF));
    EXPECT_THAT(PixelAt({3.25F, 0, 0}), IsColor(0));

    Advance(0.5);
    EXPECT_THAT(PixelAt({7.75F, 0, 0}), IsColor(0));
}

TEST_F(WorldDrawing, AStoppedEmitterLetsItsParticlesFinish) {
    auto& emitter = SceneObject::Create("Sparks").Add<ParticleEmitter>(
        ParticleSettings{.burst = 5, .rate = 8, .speed = {0, 0}, .size = {2, 2}});
    // Half a second at 8 per second adds 4 particles to the burst of 5.
    Step(4, 0.125);
    EXPECT_EQ(emitter.LiveCount(), 9);

    emitter.Stop();
    emitter.Object().SetPosition({6, 0, 0});
    Step(4, 0.125);
    EXPECT_EQ(emitter.LiveCount(), 9);
    // Particles stay where they were born: at size 2 and no speed they end 1 from the origin,
    // although the emitter is now at x 6.
    EXPECT_THAT(emitter.WorldBounds().max, IsNear(1, 1, 1));
    EXPECT_GT(PixelAt({0, 0, 0}).r, 200);

    Step(4, 0.125);
    EXPECT_EQ(emitter.LiveCount(), 0);
}

TEST_F(WorldDrawing, AnEmitterKeepsToItsDelayDurationLimitAndCone) {
    auto& emitter = SceneObject::Create("Jet").Add<ParticleEmitter>(ParticleSettings{
        .rate = 8,
        .duration = 0.5F,
        .delay = 0.25F,
        .maxParticles = 6,
        .shape = EmitterShape::Cone,
        .direction = {0, 2, 0},
        .coneDegrees = 0,
        .lifetime = {9, 9},
        .size = {0, 0},
    });
    // Two steps use up the delay of 0.25 seconds. Emission then lasts 0.5 seconds, which at 8 per
    // second makes 4 particles however long the test runs on.
    Step(2, 0.125);
    EXPECT_EQ(emitter.LiveCount(), 0);
    Step(9, 0.125);
    EXPECT_EQ(emitter.LiveCount(), 4);
    EXPECT_FALSE(emitter.IsEmitting());
    EXPECT_THAT(emitter.WorldBounds().max, IsNear(0, 1, 0));

    // Only two places are left under the limit of 6, so the rest of the 100 are dropped.
    emitter.Emit(100);
    EXPECT_EQ(emitter.LiveCount(), 6);
}

TEST_F(WorldDrawing, TheSkyTakesItsTintAndSlidesWithTheCamera) {
    Display::SetSize(320, 180);
    camera.SetClearing(ClearMode::Sky);
    // Sums red minus blue over the whole screen, so the sign tells a bluish sky from a reddish
    // one.
    const auto redness = [] {
        const Bitmap screen = Graphics::Capture();
        int sum = 0;
        for (const Color32 pixel : screen.Pixels()) {
            sum += pixel.r - pixel.b;
        }
        return sum;
    };
    EXPECT_LT(redness(), 0);
    Sky::Material()->SetColor("_Color", {1, 0, 0});
    EXPECT_GT(redness(), 0);

    // Captured after the tint, so that the camera's move is the only difference between the two
    // pictures.
    const Bitmap before = Graphics::Capture();
    camera.Object().SetPosition({500, 0, -50});
    EXPECT_FALSE(std::ranges::equal(before.Pixels(), Graphics::Capture().Pixels()));
}

} // namespace

} // namespace Com::Brenmoor
