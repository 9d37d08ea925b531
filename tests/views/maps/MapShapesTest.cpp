/*
 * Checks the generated shapes of the maps: the vertex layout and sharing of circle meshes, the
 * rounded and muted item shape, and the placing of pips. Meshes are read back from the renderers,
 * and two circles are known to share one when their pointers are equal.
 */
#include "engine/render/SpriteRenderer.h"
#include "support/engine/EngineTest.h"
#include "views/maps/MapCircle.h"
#include "views/maps/MapItemMesh.h"
#include "views/maps/MapScene.h"
#include "views/maps/galaxy/MapItemPips.h"

namespace Com::Brenmoor::Talvane::Maps {
namespace {

class MapShapes : public EngineTest {
protected:
    static MapCircle& Circle(Vector2 center, float radius) {
        MapCircle& circle = SceneObject::Create("Circle").Add<MapCircle>();
        circle.Object().SetPosition({center, 15});
        // Both renderers have to be in place before Create, which gives each of them its mesh.
        circle.edgeMesh = circle.Add<MeshRenderer>();
        circle.borderMesh = circle.Add<MeshRenderer>();
        circle.Create(circle.GetPoints(radius), radius);
        return circle;
    }
};

TEST_F(MapShapes, RingsFadeInwardsAroundTheirOwnCentre) {
    const MapCircle& circle = Circle({10, -4}, 2);
    const Mesh& edge = *circle.edgeMesh->Mesh();

    // Two rings of 51 points make 102, the outer ring first, and six indices per point make 306.
    // Vertex 50 is thus the last outer one, with alpha 0.35, and 51 the first inner one, with
    // alpha 0.
    ASSERT_EQ(edge.Positions().size(), 102);
    EXPECT_EQ(edge.Indices().size(), 306);
    // Lengths are measured from the mesh's own origin, so the centre at (10, -4) must not be part
    // of the vertices.
    EXPECT_NEAR(glm::length(edge.Positions()[7]), 2, 1e-4);
    EXPECT_NEAR(glm::length(edge.Positions()[51 + 7]), 1, 1e-4);
    EXPECT_NEAR(glm::length(circle.borderMesh->Mesh()->Positions()[51 + 7]), 1.9, 1e-4);
    EXPECT_EQ(std::pair(edge.Colors()[50].a, edge.Colors()[51].a), std::pair(0.35F, 0.0F));
}

TEST_F(MapShapes, OnlyCirclesOfTheStandardRadiusShareTheirMeshes) {
    const MeshPtr standard = Circle({0, 0}, 1.7F).edgeMesh->Mesh();
    EXPECT_EQ(Circle({5, 5}, 1.7000001F).edgeMesh->Mesh(), standard);

    MapCircle& other = Circle({0, 0}, 1.71F);
    const MeshPtr own = other.edgeMesh->Mesh();
    EXPECT_NE(own, standard);
    // Too few points leave the earlier mesh in place, even though the radius passed is the
    // standard one.
    other.Create({{0, 1}, {1, 0}}, 1.7F);
    EXPECT_EQ(other.edgeMesh->Mesh(), own) << "two points make no circle";
}

TEST_F(MapShapes, AnItemsShapeIsRoundedInsideItsOutlineAndMuted) {
    MapItemMesh& item = SceneObject::Create("Item").Add<MapItemMesh>();
    item.backgroundMesh = item.Add<MeshRenderer>();
    item.Set({{-1, -1}, {-1, 1}, {1, 1}, {1, -1}});
    item.Tint({1, 0, 0}, Color::Black());

    EXPECT_TRUE(item.backgroundMesh->Mesh()->IsDrawable());
    // The outline ends at 1, the drawn shape about 0.02 inside it.
    EXPECT_NEAR(item.backgroundMesh->LocalBounds().max.x, 0.98, 0.01);
    EXPECT_EQ(item.backgroundMesh->Overrides().GetColor("_Primary").ToHex(), "#CC3333");
}

TEST_F(MapShapes, PipsStandInCentredRowsOfSixWithTheFightersFirst) {
    SceneObject& root = SceneObject::Create("Pips");
    MapItemPips& pips = root.Add<MapItemPips>();
    pips.allyPip =
        AddMapTemplate(root, "Pip", [](SceneObject& pip) { pip.Add<SpriteRenderer>(); }).Get<SpriteRenderer>();

    pips.Show(20, 3);
    const auto shown = root.GetAllInChildren<SpriteRenderer>();
    // Three rows of six are the limit, so a request for 20 shows 18. The three fighters come first
    // in red, hence the change of colour between pips 2 and 3.
    ASSERT_EQ(shown.size(), 18);
    EXPECT_EQ(shown[2]->Tint().ToHex() + shown[3]->Tint().ToHex(), "#FF0000#00FF00");
    // Pip 17 ends the third row: 2.5 steps of 0.2 right of the centre and two steps of 0.2 down.
    EXPECT_LT(glm::distance(shown[17]->Object().LocalPosition(), Vector3(0.5F, -0.4F, 0)), 1e-5);

    pips.Show(1, 0);
    // A single pip is a row of its own and so stands exactly in the centre.
    EXPECT_EQ(root.GetInChildren<SpriteRenderer>()->Object().LocalPosition(), Vector3(0));
    pips.Show(0, 0);
    EXPECT_FALSE(root.GetInChildren<SpriteRenderer>());
}

} // namespace
} // namespace Com::Brenmoor::Talvane::Maps
