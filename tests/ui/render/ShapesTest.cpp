/*
 * Checks shape meshes in two ways: by reading their vertex and index buffers, and by sampling the
 * pixels that the fixture's camera draws. The polygon and intersection helpers are plain functions
 * that need no scene, so their tests run without the fixture. The expected points can be worked
 * out by hand, and IsAt compares them with a small tolerance.
 */
#include "engine/render/MeshRenderer.h"
#include "support/engine/DrawingTest.h"
#include "ui/render/RenderTemplates.h"
#include "ui/render/shapes/CircleMesh.h"
#include "ui/render/shapes/MapCircleBubbler.h"
#include "ui/render/shapes/RangeRing.h"
#include "ui/render/shapes/RingMesh.h"
#include "ui/render/shapes/SDFTextureRenderer.h"
#include "ui/render/shapes/SmoothPoly.h"

namespace Com::Brenmoor::Talvane {

namespace {

using testing::ElementsAre;

// The conversion to Vector2 drops a third coordinate where there is one, so z is never compared.
MATCHER_P2(IsAt, x, y, "") {
    return glm::distance(Vector2(arg), Vector2(x, y)) < 0.001F;
}

using Shapes = DrawingTest;

TEST_F(Shapes, ACircleRunsClockwiseAndSpansTheTexture) {
    const Mesh& mesh = *CircleMesh::Create(10, nullptr).Get<MeshRenderer>()->Mesh();
    ASSERT_EQ(mesh.Positions().size(), 102);
    EXPECT_EQ(mesh.Indices().size(), 303);
    // The rim starts at index 1 on the positive x axis and reaches the bottom 25 steps later. That
    // makes 3.6 degrees a step, and the negative y shows that it runs clockwise.
    EXPECT_THAT(mesh.Positions()[1], IsAt(10, 0));
    EXPECT_THAT(mesh.Positions()[26], IsAt(0, -10));
    EXPECT_THAT(mesh.Uvs()[1], IsAt(1, 0.5F));
}

TEST_F(Shapes, ARingsDensityCountsOnlyWhenItIsBuilt) {
    RingMesh& ring = RingMesh::Create(10, nullptr, Color::White());
    const Ref<MeshRenderer> renderer = ring.Get<MeshRenderer>();
    // Density is clamped to the range 0 to 1: 2 gives the same 101 as 1, and -1 the same 21 as 0.
    for (const auto& [density, size] : {std::pair{0.0F, 21}, {0.5F, 34}, {1.0F, 101}, {2.0F, 101}, {-1.0F, 21}}) {
        const std::size_t before = renderer->Mesh()->Positions().size();
        ring.density = density;
        ring.Resize();
        // Resize must leave the vertex count alone although density has just changed; the new
        // value takes effect in Build.
        EXPECT_EQ(renderer->Mesh()->Positions().size(), before);
        ring.Build();
        EXPECT_EQ(renderer->Mesh()->Positions().size(), 2 * size) << density;
        EXPECT_EQ(renderer->Mesh()->Indices().size(), 6 * size) << density;
    }
}

TEST_F(Shapes, ARangeRingLiesFlatWithAStrongOutlineAroundAFadingFill) {
    RegisterRenderTemplates();
    SceneObject& ship = SceneObject::Create("Ship");
    const Ref<RangeRing> range = RangeRing::Create({0, 1, 0, 0.4F}, 4);
    range->Object().SetParent(&ship);
    range->Resize();
    range->SetLayer(Layer::BattleOverlayWorld);
    camera.SetLayers(Layer::BattleOverlayWorld);
    // The ring hangs on the ship, yet the samples below expect a true circle of radius 4 facing
    // the camera, so it must not take over this tilt.
    ship.SetEulerAngles({80, 0, 30});
    Step();

    // The fill's alpha grows with the distance from the centre: 2.05 / 4 * 0.4 = 0.205, which is
    // 52 of 255, or 0x34.
    EXPECT_THAT(PixelAt({0, 2.05F, 0}), IsColor(0x003400)) << "Half way out, half of 0.4";
    // Outline over fill gives 0.7 + 0.3 * 0.385 = 0.8155, which is 208 of 255, or 0xD0.
    EXPECT_THAT(PixelAt({0, 3.85F, 0}), IsColor(0x00D000)) << "0.7 over the fill's 0.385";
    EXPECT_THAT(PixelAt({0, 4.15F, 0}), IsColor(0));
}

TEST_F(Shapes, ADistanceFieldsValuesLeaveItsMaterialAlone) {
    const MaterialPtr shared = Material::DistanceField();
    SceneObject::Build("Sign", [&](SceneObject& sign) {
        sign.Add<MeshRenderer>(Mesh::Quad(), shared);
        // Both signs hold the same material pointer, so a tint written into the material itself
        // would redden the other sign too.
        sign.Add<SDFTextureRenderer>().tint = {1, 0, 0};
    });
    SceneObject::Create("Other sign").Add<MeshRenderer>(Mesh::Quad(), shared).Object().SetPosition({3, 0, 0});
    EXPECT_THAT(PixelAt({0, 0, 0}), IsColor(0xFF0000));
    EXPECT_THAT(PixelAt({3, 0, 0}), IsColor(0xFFFFFF));
}

TEST(SmoothPoly, MergesNearNeighboursAlsoAcrossTheSeam) {
    const std::vector<Vector2> points{{0, 0}, {1, 0}, {1, 0.05F}, {1, 1}, {0, 0.04F}};
    // (1, 0) and (1, 0.05) become their midpoint. The last point meets the first across the seam
    // and becomes (0, 0.02), while the first stays as it is, so five points leave four.
    EXPECT_THAT(SmoothPoly::Merge(points, 0.1F), ElementsAre(IsAt(0, 0), IsAt(1, 0.025F), IsAt(1, 1), IsAt(0, 0.02F)));
}

TEST(SmoothPoly, RoundsEachCornerAfterPullingItIn) {
    const std::vector<Vector2> square{{-2, -2}, {2, -2}, {2, 2}, {-2, 2}};
    // A corner yields its steps plus two points, here 4. The first one rounded is (2, -2): the
    // curve's middle has x = 0.25 * 1.8 + 0.5 * 2 + 0.25 * 2 = 1.95, and its starting point
    // appears twice.
    const std::vector<Vector2> rounded = SmoothPoly::Smooth(square, 0.2F, 2, 0);
    ASSERT_EQ(rounded.size(), 16);
    EXPECT_THAT(std::span(rounded).first(4),
                ElementsAre(IsAt(1.8F, -2), IsAt(1.8F, -2), IsAt(1.95F, -1.95F), IsAt(2, -1.8F)));

    // The corners move to 1 from each axis, and sides of length 2 give up only half of themselves.
    const std::vector<Vector2> inset = SmoothPoly::Smooth(square, 5, 0, std::sqrt(2.0F));
    ASSERT_EQ(inset.size(), 8);
    EXPECT_THAT(std::span(inset).first(2), ElementsAre(IsAt(0, -1), IsAt(1, 0)));
}

TEST(SmoothPoly, FansOutFromTheCentroid) {
    const std::vector<Vector2> points{{0, 0}, {2, 0}, {2, 2}, {1, 6}, {0, 2}};
    // The hub is the mean of the corners, (5 / 5, 10 / 5), and not the centre of the area, which
    // lies higher.
    EXPECT_THAT(SmoothPoly::BuildVerts(points).front(), IsAt(1, 2));
    EXPECT_THAT(SmoothPoly::BuildTriangles(points), ElementsAre(0, 3, 2, 0, 4, 3, 0, 1, 4, 0, 2, 1, 0, 3, 2, 0, 4, 3));
    EXPECT_THAT(SmoothPoly::BuildTriangles(std::span(points).first(1)), testing::IsEmpty());
}

TEST(MapCircleBubbler, FindsWhereSegmentsAndCirclesCross) {
    const MapCircleBubbler::Line base{{0, 0}, {4, 0}};
    EXPECT_EQ(MapCircleBubbler::Intersects(base, {{1, -1}, {1, 3}}), Vector2(1, 0));
    // Touching at an end point counts as crossing. The two cases after it fail because one segment
    // stops short of the base and the other is parallel to it.
    EXPECT_EQ(MapCircleBubbler::Intersects(base, {{4, 0}, {5, 3}}), Vector2(4, 0));
    EXPECT_FALSE(MapCircleBubbler::Intersects(base, {{1, 1}, {1, 3}}));
    EXPECT_FALSE(MapCircleBubbler::Intersects(base, {{0, 1}, {4, 1}}));

    const auto withCircleAt = [](float x, float radius) {
        return MapCircleBubbler::FindCircleCircleIntersections({0, 0}, 5, {x, 0}, radius);
    };
    // With centres 8 apart and equal radii the circles cross at x = 4, where y is the root of 25 -
    // 16. When they merely touch, both points are the same and the count is 1.
    EXPECT_THAT(withCircleAt(8, 5), testing::FieldsAre(2, IsAt(4, -3), IsAt(4, 3)));
    EXPECT_THAT(withCircleAt(10, 5), testing::FieldsAre(1, IsAt(5, 0), IsAt(5, 0)));
    // Too far apart, one inside the other, and the same circle twice: each reports no crossing and
    // marks the point with NaN.
    for (const auto& [x, radius] : {std::pair{11.0F, 5.0F}, {1.0F, 1.0F}, {0.0F, 5.0F}}) {
        EXPECT_EQ(withCircleAt(x, radius).count, 0);
        EXPECT_TRUE(std::isnan(withCircleAt(x, radius).first.x));
    }
}

} // namespace

} // namespace Com::Brenmoor::Talvane
