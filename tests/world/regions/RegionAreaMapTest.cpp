/*
 * Checks the geometry of triangles and areas on small shapes, then runs through the built-in
 * region layouts. Regions are looked up by id and areas by point, and the layout tests walk
 * RegionIds so that a region added there is covered too. The last test ties the data together:
 * triangles against outline, triangle centres against lookup, and areas against each other.
 */
#include "world/regions/RegionAreaMap.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor::Talvane {

namespace {

TEST(AreaDefinition, EdgesAndCornersAreOutsideForEitherWinding) {
    const AreaDefinition::Triangle clockwise({0, 0}, {0, 6}, {8, 0});
    const AreaDefinition::Triangle counterclockwise({0, 0}, {8, 0}, {0, 6});
    for (const auto& triangle : {clockwise, counterclockwise}) {
        EXPECT_TRUE(triangle.Contains({1, 1}));
        // In order: a corner, a point on each of the two legs, the middle of the long side, and a
        // point beyond it. Contains has to be strict for both windings.
        for (const Vector2& point : {Vector2(0, 0), Vector2(4, 0), Vector2(0, 3), Vector2(4, 3), Vector2(5, 5)}) {
            EXPECT_FALSE(triangle.Contains(point)) << point.x << ", " << point.y;
        }
    }
    const AreaDefinition area({clockwise, {{0, 0}, {-3, 0}, {0, 4}}}, SectorType::Nebula);
    // The triangle passed second comes out in front: its area is 3 * 4 / 2 = 6, while the first
    // has 6 * 8 / 2 = 24. Together they give the 30.0 in the text, so opposite windings must not
    // cancel out.
    EXPECT_EQ(area.Triangles.front().Area, 6);
    EXPECT_EQ(area.ToString(), "[AreaDefinition Triangles:2 Type:Nebula Area:30.0]");
}

TEST(RegionAreaMap, FindsTheAreaUnderAPoint) {
    const Vector2 point(69.98F, -422.31F);
    const AreaDefinition* area = RegionAreaMap::Get("r_war").GetArea(point);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->Name, "War_AsteroidField_001");
    EXPECT_EQ(area->Type, SectorType::AsteroidField);

    EXPECT_FALSE(RegionAreaMap::Get("r_war").GetArea({19.27739F, -541.7859F}));
    EXPECT_FALSE(RegionAreaMap::Get("r_xeno").GetArea(point));
    // An id without a layout yields a map with no areas instead of an error.
    EXPECT_TRUE(RegionAreaMap::Get("r_added_later").areas.empty());
}

TEST(RegionAreaMap, HasEveryLayout) {
    const std::map<std::string, std::vector<std::size_t>> expected = {
        {"r_delta", {16, 7, 25, 38, 11, 30, 13, 8, 9, 14, 12}},
        {"r_war", {7, 11}},
        {"r_tiny", {12, 8, 9}},
        {"r_xeno", {}},
        {"r_tutorial", {10, 8}},
        {"r_bronze", {13, 13, 6, 8, 10, 14, 9}},
        {"r_pvp_all", {8, 10, 10}},
        {"r_belt", {13, 19, 8, 15, 14, 14}},
    };
    std::map<std::string, std::vector<std::size_t>> triangleCounts;
    for (const std::string& regionId : RegionAreaMap::RegionIds()) {
        // Taking the entry before the inner loop creates it even for a region without areas.
        // Otherwise r_xeno would be absent and the comparison with its empty list would fail.
        auto& counts = triangleCounts[regionId];
        for (const AreaDefinition& area : RegionAreaMap::Get(regionId).areas) {
            counts.push_back(area.Triangles.size());
        }
    }
    EXPECT_EQ(triangleCounts, expected);
}

// Sums cross products of neighbouring corners, starting from the last one so that the outline is
// closed. With y pointing up, (0, 0), (0, 6), (8, 0) gives 48 / 2 = 24, and the reverse order
// gives -24. The outline must not be empty, since back() needs an element.
float ClockwiseArea(const std::vector<Vector2>& outline) {
    float doubled = 0;
    Vector2 previous = outline.back();
    for (const Vector2& corner : outline) {
        doubled += corner.x * previous.y - previous.x * corner.y;
        previous = corner;
    }
    return doubled / 2;
}

TEST(RegionAreaMap, TrianglesFillTheirOutlineAndAreasDoNotOverlap) {
    for (const std::string& regionId : RegionAreaMap::RegionIds()) {
        const RegionAreaMap& map = RegionAreaMap::Get(regionId);
        for (const AreaDefinition& area : map.areas) {
            SCOPED_TRACE(area.Name);
            // The ratio allows a relative error of 0.001 whatever the size of the area, and its
            // sign also requires the outline to run clockwise.
            EXPECT_NEAR(area.TotalArea / ClockwiseArea(area.Outline), 1, 0.001);
            for (const AreaDefinition::Triangle& triangle : area.Triangles) {
                EXPECT_LT(triangle.A, 0);
                // A triangle's centre lies strictly inside it, so the lookup must find this very
                // object; the addresses are compared, not the contents.
                EXPECT_EQ(map.GetArea((triangle.a + triangle.b + triangle.c) / 3.0F), &area);
            }
            for (const AreaDefinition& other : map.areas) {
                const auto isInOther = [&](Vector2 corner) { return other.IsInside(corner); };
                // Only corners are tested, but both orders of each pair come up, so an area lying
                // wholly within another is caught from the inner one's side.
                EXPECT_TRUE(&other == &area || std::ranges::none_of(area.Outline, isInOther)) << other.Name;
            }
        }
    }
}

} // namespace

} // namespace Com::Brenmoor::Talvane
