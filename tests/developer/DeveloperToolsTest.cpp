/*
 * Runs the developer helpers in a drawing test: a set of shapes that colour themselves by contact,
 * and a galaxy layout that is written out as JSON. The first test places shapes by hand and reads
 * back their colours, and the second builds a small galaxy from components and compares the text
 * it produces. Both work through scene objects, so names and positions come from the objects and
 * not from the components.
 */
#include "developer/BattleTest.h"
#include "developer/GalaxyBuilder.h"
#include "developer/PhysicsShapeHelper.h"
#include "engine/render/DebugLines.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Scene.h"
#include "net/web/JsonData.h"
#include "support/engine/DrawingTest.h"

namespace Com::Brenmoor::Talvane::Developer {

namespace {

using namespace GalaxyBuilder;
using DeveloperTools = DrawingTest;

TEST_F(DeveloperTools, ASelectedShapeMarksThoseThatItTouches) {
    DebugLines::enabled = true;
    BattleTest& test = SceneObject::Create("Test").Add<BattleTest>();
    test.origin = test.target = test.Object();
    Step();
    ASSERT_EQ(test.shapes.size(), 3);
    EXPECT_EQ(test.shapes[2]->Object().Name(), "CircleEdge_2");

    // The two shapes lie equally far above and below the rectangle, so the quarter turn of the
    // first is what makes it reach.
    test.testRect->Object().SetPosition({0, 0, 0});
    test.shapes[0]->Object().SetPosition({0, 5, 0});
    test.shapes[1]->Object().SetPosition({0, -5, 0});
    test.shapes[0]->Object().SetEulerAngles({0, 0, 90});
    Step();
    test.testRect->DrawSelected();
    EXPECT_EQ(test.shapes[0]->color, (Color{1, 0, 0}));
    // Contact colours the other shape, and neither the one out of reach nor the selected rectangle
    // itself.
    EXPECT_EQ(test.shapes[1]->color, Color::White());
    EXPECT_EQ(test.testRect->color, Color::White());
    // Two triangles of three indices make up the rectangle.
    EXPECT_EQ(PhysicsShapeHelper::CreateMesh(*test.testRect->shape)->Indices().size(), 6);

    test.Object().Destroy();
    Step(2);
    // Destroying the test object must take the lines drawn for its shapes with it.
    EXPECT_TRUE(Scene::FindAll<LineRenderer>().empty());
}

TEST_F(DeveloperTools, ALayoutIsPrintedWithDoubledQuotes) {
    GBGalaxy& galaxy = SceneObject::Create("Galaxy").Add<GBGalaxy>();
    GBSector& sector = SceneObject::Create("Vega", &galaxy.Object()).Add<GBSector>();
    sector._id = "v";
    sector.type = SectorType::GasCloud;
    // Coordinates are cut towards zero: 3.9 is written as 3 and -2.7 as -2, where rounding down
    // would give -3.
    sector.Object().SetPosition({3.9, -2.7, 0});
    galaxy.Add<GBConnection>(sector, sector);

    galaxy.Generate();
    // Quotes are doubled as in a CSV field. The sector type is written as its number, while the
    // fleet below writes names.
    EXPECT_TRUE(log.Contains(R"({""sectors"":[{""_id"":""v"",""name"":""Vega"",""description"":"""",""x"":3,""y"":-2,)"
                             R"(""type"":3}],""conections"":[{""start"":""v"",""end"":""v""}]})"));

    GBFleet& fleet = galaxy.Add<GBFleet>();
    // The same sector is listed twice but appears once in the JSON below. Type, amount and
    // strength are left unset, so the expected text also fixes their defaults.
    fleet.patrol = {sector, sector};
    fleet.move = MoveMode::Patrol;
    fleet.DrawSelected();
    EXPECT_EQ(JsonData::Serlialize(fleet.GetJson()),
              R"({"type":"Trader","move":"Patrol","amount":1,"strength":1,"patrol":["v"]})");
}

} // namespace

} // namespace Com::Brenmoor::Talvane::Developer
