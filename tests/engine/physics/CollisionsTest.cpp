/*
 * Checks point, line and ray queries against 2D and 3D colliders, with the geometry worked out by
 * hand. Queries go through Collisions, which filters by layer and sorts by distance, or straight
 * to one collider to test its shape alone. The last test covers the plane intersection, which
 * needs no scene.
 */
#include "engine/physics/Collisions.h"

#include "engine/physics/Intersections.h"
#include "support/engine/EngineTest.h"

namespace Com::Brenmoor {
namespace {

using CollisionQueries = EngineTest;
using testing::ElementsAre;
using testing::IsEmpty;

SceneObject& ObjectAt(const Vector3& position, Layer layer = Layer::World) {
    SceneObject& object = SceneObject::Create("shape");
    object.SetLocalPosition(position);
    object.SetLayer(layer);
    return object;
}

TEST_F(CollisionQueries, APointFindsTheEnabledShapesOfItsLayersNearestFirst) {
    auto& far = ObjectAt({0, 0, 5}).Add<BoxCollider2D>();
    auto& near = ObjectAt({0, 0, -5}).Add<CircleCollider2D>();
    ObjectAt({0, 0, 0}, Layer::UI).Add<BoxCollider2D>();
    EXPECT_THAT(Collisions::OverPoint({0, 0}, Layer::World), ElementsAre(&near, &far));
    // 0.45 on both axes is 0.64 from the centre: outside the circle of radius 0.5 but inside the
    // box, whose sides are 0.5 away.
    EXPECT_THAT(Collisions::OverPoint({0.45f, 0.45f}, Layer::World), ElementsAre(&far));

    near.SetEnabled(false);
    far.Object().Destroy();
    Step();
    EXPECT_THAT(Collisions::OverPoint({0, 0}, Layer::World), IsEmpty());
}

TEST_F(CollisionQueries, AFlatShapeFollowsItsObjectsPlacement) {
    SceneObject& object = ObjectAt({10, 0, 0});
    object.SetLocalEulerAngles({0, 0, 90});
    // The offset box spans 0 to 2 along its own x, doubled to 0 to 4, and the turn points that
    // upwards. In the world it covers x 9.5 to 10.5 and y 0 to 4. A depth scale of 0 must not
    // flatten it out of reach.
    object.SetLocalScale({2, 1, 0});
    auto& box = object.Add<BoxCollider2D>(Vector2(2, 1));
    box.offset = {1, 0};
    EXPECT_TRUE(box.Contains({10.4f, 3.9f}));
    EXPECT_FALSE(box.Contains({10.6f, 2}));
    EXPECT_FALSE(box.Contains({10, -0.1f}));

    // A scale of 0 leaves no area, so not even the object's own position is inside.
    object.SetLocalScale(Vector3(0));
    EXPECT_FALSE(box.Contains({10, 0}));
}

TEST_F(CollisionQueries, ALineListsWhereItEntersEachShapeInOrder) {
    // An arrowhead whose notch, at x = 21, faces the line.
    auto& arrow = ObjectAt({20, 0, 0}).Add<PolygonCollider2D>(std::vector<Vector2>{{0, 2}, {3, 0}, {0, -2}, {1, 0}});
    ObjectAt({10, 0, 0}).Add<CircleCollider2D>(2.0f);
    ObjectAt({5, 0, 0}).Add<BoxCollider2D>();
    ObjectAt({0, 0, 0}).Add<BoxCollider2D>();
    ObjectAt({-5, 0, 0}).Add<CircleCollider2D>();
    ObjectAt({40, 0, 0}).Add<BoxCollider2D>();

    std::vector<float> entries;
    // The line starts inside the box at 0, which therefore counts as entered at the start. The
    // circle at -5 lies behind the line and the box at 40 beyond its end. The shapes are created
    // out of order, so the result has to be sorted.
    for (const LineHit& hit : Collisions::AlongLine({0, 0}, {30, 0})) {
        entries.push_back(hit.point.x);
    }
    EXPECT_THAT(entries, testing::Pointwise(testing::FloatNear(1e-4f), {0.0f, 4.5f, 8.0f, 21.0f}));
    EXPECT_FALSE(arrow.Contains({20.5f, 0}));
    EXPECT_TRUE(arrow.Contains({22, 0}));
}

TEST_F(CollisionQueries, ARayMeasuresWorldDistancesToScaledSolids) {
    auto& sphere = ObjectAt({0, 0, 5000}).Add<SphereCollider3D>(0.5f);
    auto& box = ObjectAt({0, 0, 10}).Add<BoxCollider3D>();
    box.Object().SetLocalScale(Vector3(4));
    ObjectAt({0, 0, -10}).Add<BoxCollider3D>();
    const Ray ray{{0.3f, 0, 0}, {0, 0, 1}};

    const auto hits = Collisions::AlongRay(ray);
    ASSERT_EQ(hits.size(), 2u);
    // The scaled box reaches 2 to each side of z 10, so the ray enters at 8. It passes the
    // sphere's centre at 0.3 and enters √(0.25 - 0.09) = 0.4 before 5000, hence 4999.6.
    EXPECT_EQ(hits[0].point, Vector3(0.3f, 0, 8));
    EXPECT_NEAR(hits[1].distance, 4999.6f, 0.01f);
    EXPECT_FALSE(sphere.CastRay(ray, 1000));
    EXPECT_THAT(Collisions::AlongRay(ray, Layer::UI), IsEmpty());
    EXPECT_TRUE(box.Contains({1.9f, 0, 11}));
    EXPECT_FALSE(box.Contains({0, 0, 7}));
}

TEST(Intersections, APlaneIsHitOnlyAhead) {
    const Vector3 normal(0, 0, 1);
    // The ray climbs 0.8 for each unit of its length, so covering a height of 8 takes 10. The two
    // rays below point away from the plane and along it.
    EXPECT_FLOAT_EQ(IntersectPlane({{0, 0, -8}, {0, 0.6f, 0.8f}}, normal, Vector3(0)).value(), 10);
    EXPECT_FALSE(IntersectPlane({{0, 0, 8}, {0, 0, 1}}, normal, Vector3(0)));
    EXPECT_FALSE(IntersectPlane({{0, 0, -8}, {1, 0, 0}}, normal, Vector3(0)));
}

} // namespace
} // namespace Com::Brenmoor
