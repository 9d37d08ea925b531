/*
 * Checks contact, ray hits, segment crossing and outlines of discs, rings and boxes. The tables
 * pair a case name with shapes described by Placed, which are built afresh for each check and then
 * asked for their answer. Contact is asked both ways round, and every ray runs under both settings
 * of a shared switch in PhysicsUtils. The closing test asks for outlines from shapes that stand
 * away from the origin.
 */
#include "model/shapes/PhysicsShape.h"

#include "model/shapes/PhysicsShapeDef.h"
#include "model/shapes/PhysicsUtils.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor::Talvane {

namespace {

// A case that gives just the definition stands at the origin, unturned.
struct Placed {
    PhysicsShapeDef definition;
    Vector2 position{};
    float rotation = 0;

    std::unique_ptr<PhysicsShape> Create() const {
        auto shape = definition.Create(position);
        // The angle, in degrees, goes onto the finished shape. At 45 the long box of the contact
        // table points along (1, 1), so it reaches a disc at (3, 3) and misses one at (3, -3).
        shape->rotation = rotation;
        return shape;
    }
};

constexpr auto Disc = PhysicsShapeDef::CreateCircle;
constexpr auto Ring = PhysicsShapeDef::CreateCircleEdge;
// Sides are full lengths: Box(2, 2) at the origin spans -1 to 1 on both axes. A disc of radius 1
// at x = 2 merely meets its edge, which does not count as contact, whereas two discs that just
// meet do touch.
constexpr auto Box = PhysicsShapeDef::CreateRect;

} // namespace

TEST(PhysicsShape, Contact) {
    const struct {
        const char* what;
        Placed a;
        Placed b;
        bool touching;
    } cases[] = {
        {"discs that just meet", {Disc(1)}, {Disc(1), {2, 0}}, true},
        {"discs whose boxes overlap", {Disc(1)}, {Disc(1), {1.5f, 1.5f}}, false},
        {"disc inside a disc", {Disc(5)}, {Disc(1)}, true},
        {"disc inside a ring", {Ring(5)}, {Disc(1)}, false},
        {"ring inside a disc", {Disc(5)}, {Ring(1)}, true},
        {"disc on a rim", {Ring(5)}, {Disc(1), {4.5f, 0}}, true},
        {"ring inside a ring", {Ring(5)}, {Ring(2)}, false},
        {"equal rings", {Ring(5)}, {Ring(5)}, true},
        {"disc tangent to a box", {Box(2, 2)}, {Disc(1), {2, 0}}, false},
        {"disc just in a box", {Box(2, 2)}, {Disc(1), {1.9f, 0}}, true},
        {"disc on a turned box's tip", {Box(10, 1), {}, 45}, {Disc(1), {3, 3}}, true},
        {"disc beside a turned box", {Box(10, 1), {}, 45}, {Disc(1), {3, -3}}, false},
        {"box inside a ring", {Ring(5)}, {Box(2, 2)}, false},
        {"box across a rim", {Ring(5)}, {Box(2, 2), {4.5f, 0}}, true},
        {"overlapping boxes", {Box(1, 1)}, {Box(1, 1), {0.9f, 0}}, true},
        {"boxes that share an edge", {Box(1, 1)}, {Box(1, 1), {1, 0}}, false},
        {"boxes parted only by the turned one's edge", {Box(2, 2)}, {Box(2, 2), {2, 2}, 45}, false},
    };
    for (const auto& [what, a, b, touching] : cases) {
        EXPECT_EQ(a.Create()->IsTouching(*b.Create()), touching) << what;
        EXPECT_EQ(b.Create()->IsTouching(*a.Create()), touching) << what << ", reversed";
    }
}

TEST(PhysicsShape, Raycasts) {
    const struct {
        const char* what;
        Placed shape;
        PhysicsRay ray;
        std::optional<PhysicsRayHit> hit;
    } cases[] = {
        {"through a disc", {Disc(1), {5, 1}}, {{0, 1}, {10, 1}}, {{{4, 1}, 4}}},
        {"out of a ring", {Ring(2)}, {{0, 0}, {0, 5}}, {{{0, 2}, 2}}},
        {"along a tangent", {Disc(1)}, {{-2, 1}, {2, 1}}, {}},
        {"within a disc", {Disc(5)}, {{1, 0}, {2, 0}}, {{{1, 0}, 0}}},
        {"within a ring", {Ring(5)}, {{1, 0}, {2, 0}}, {}},
        {"nearest edge of a box", {Box(2, 2)}, {{-5, 0}, {5, 0}}, {{{-1, 0}, 4}}},
        {"a turned box", {Box(10, 2), {1, 0}, 45}, {{8, 7}, {1, 0}}, {{{4.5355f, 3.5355f}, 4.8995f}}},
        {"from inside a box", {Box(2, 2)}, {{0.5f, 0}, {5, 0}}, {{{0.5f, 0}, 0}}},
        {"past a box", {Box(10, 2)}, {{-9, 3}, {9, 3}}, {}},
    };
    for (const bool useBoxes : {false, true}) {
        // Both settings must give the same hits. For the turned box the ray starts 9.8995 from the
        // centre along the box's own axis, and half the length is 5, which leaves 4.8995.
        PhysicsUtils::UseAABBRaycast = useBoxes;
        for (const auto& [what, shape, ray, expected] : cases) {
            const auto hit = shape.Create()->Raycast(ray);
            // Stops the test on a mismatch, as the lines below read expected without asking
            // whether it holds a value.
            ASSERT_EQ(hit.has_value(), expected.has_value()) << what;
            if (hit) {
                EXPECT_NEAR(glm::distance(hit->point, expected->point), 0, 1e-3) << what;
                EXPECT_NEAR(hit->distance, expected->distance, 1e-3) << what;
            }
        }
    }
}

TEST(PhysicsShape, SegmentsMeetAtTheirEndsButNotWhenParallel) {
    EXPECT_EQ(PhysicsUtils::Intersects({0, 0}, {1, 0}, {1, 0}, {1, 1}), Vector2(1, 0));
    // These two overlap from x = 1 to x = 2, yet parallel segments give no crossing point.
    EXPECT_FALSE(PhysicsUtils::Intersects({0, 0}, {2, 0}, {1, 0}, {3, 0}));
}

TEST(PhysicsShape, OutlinesAreRelativeToTheCentre) {
    const auto box = Box(3, 4).Create({9, 9});
    // Half of 3 and half of 4 put a corner at hypot(1.5, 2) = 2.5 from the centre.
    EXPECT_EQ(box->BoundingRadius(), 2.5f);
    EXPECT_EQ(box->GetPoints(), (std::vector<Vector2>{{-1.5f, -2}, {1.5f, -2}, {1.5f, 2}, {-1.5f, 2}}));

    const auto rim = Disc(2).Create({9, 9})->GetPoints();
    ASSERT_EQ(rim.size(), 34);
    EXPECT_NEAR(glm::distance(rim[25], Vector2(0, -2)), 0, 1e-5);
}

} // namespace Com::Brenmoor::Talvane
