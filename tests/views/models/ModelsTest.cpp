/*
 * Checks models from their text rows to their use in a scene. Rows are built into meshes and
 * measured by volume and bounds, faulty rows must raise errors that quote them, and the library
 * must hand out one shared model per region type. The scene tests then measure the shipyard's
 * hulls and the points where lines meet a hull's collider.
 */
#include "engine/render/Renderer.h"
#include "model/ships/ShipHull.h"
#include "support/engine/DrawingTest.h"
#include "ui/render/ShipResources.h"
#include "views/models/ModelLibrary.h"
#include "views/models/ModelObjects.h"
#include "views/models/ModelTable.h"

namespace Com::Brenmoor::Talvane::Models {

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using ModelsTest = DrawingTest;

Model Built(std::string_view rows) {
    return ModelTable("= Sample\n" + std::string(rows)).Build("Sample");
}

/// Of a closed mesh. It is negative if the faces look inwards.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t first = 0; first < mesh.Indices().size(); first += 3) {
        const auto corner = [&](std::size_t offset) { return mesh.Positions()[mesh.Indices()[first + offset]]; };
        // Adds the signed volume of the tetrahedron between the origin and one triangle. On a
        // closed mesh the surplus cancels out, so the sum is the same wherever the solid stands.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(ModelTable, SolidsAreClosedAndFaceOutwardsHoweverTheyArePlaced) {
    // A tube of 4 sides and radius 1 has a square section of area 2, so a length of 5 gives 10. At
    // scale 2 that is 80, and the mirrored pair makes 160. A mirrored half with its faces turned
    // inwards would subtract instead. Paint must leave the volume as it was.
    const std::pair<const char*, float> volumes[] = {
        {"tube steel 4 0,0,0,1 5,0,0,1", 10},
        {"tube steel 4 0,0,3,1 0,0,0,1", 6},
        {"pair at:0,9,0,2,30 tube steel 4 0,0,0,1 5,0,0,1", 160},
        {"around:3 at:9,0,0 tilt:1,1,0 lathe steel 4 0,0 1,0 1,2 0,2", 12},
        {"tube steel 4 0,0,0,1 5,0,0,1\npaint hazard 1,-0.2 2,3", 10},
        {"ball steel 1,1,1 0", 2.536F},
        {"hull steel 0,1,1 1,1,1", 3.3F},
    };
    for (const auto& [rows, volume] : volumes) {
        EXPECT_NEAR(VolumeOf(*Built(rows).mesh), volume, 0.01F) << rows;
    }
}

TEST(ModelTable, FittingsStandOnTheDeckAndScaleWithTheDesign) {
    const Model model = ModelTable("= Barge 5\nbox steel 0,0,0 10,6,4\npair on:2,1 turret grey 2\n").Build("Barge");

    // The box is 10 long and the design asks for 5, so everything below is halved.
    EXPECT_FLOAT_EQ(model.mesh->LocalBounds().Size().x, 5);
    // A turret's roof is 0.85 over its foot and 0.1 astern of it, and 0.91 wide.
    Bounds roofs = Bounds::FromCenter({0.95F, 0, -1.425F}, Vector3(0));
    for (const Vector3& corner : model.mesh->Positions()) {
        if (corner.z < -1.42F) {
            roofs.Encapsulate(corner);
        }
    }
    EXPECT_LT(glm::distance(roofs.Center(), Vector3(0.95F, 0, -1.425F)), 1e-3F);
    // The turrets stand at 1 and -1, so the roofs span (2 + 0.91) / 2 = 1.455. This also fails if
    // no roof corner was found, which the centre alone would not show.
    EXPECT_NEAR(roofs.Size().y, 1.455F, 1e-3F);
    EXPECT_LT(model.coarseMesh->Indices().size(), model.mesh->Indices().size());
}

TEST(ModelTable, AMistakeQuotesItsRow) {
    for (const char* row : {"cube steel 1", "box plaid 0,0,0 1,1,1", "box steel 0,0 1,1,1", "box steel 0,0,x 1,1,1",
                            "on:0,0 bridge steel", "use Nothing", "pair"}) {
        EXPECT_THAT([row] { Built(row); }, ThrowsMessage<std::runtime_error>(HasSubstr(row)));
    }
}

TEST(ModelLibrary, EveryRegionVisualTypeHasAModelThatIsBuiltOnce) {
    for (const RegionVisualType type : EnumValues<RegionVisualType>()) {
        EXPECT_GT(ModelLibrary::Get(type)->radius, 1) << EnumName(type);
        // Compares the pointers, so a second build of the same model would fail.
        EXPECT_EQ(ModelLibrary::Get(type), ModelLibrary::Get(type));
    }
}

TEST_F(ModelsTest, EveryHullHasAModelOneUnitLongForTheShipyard) {
    RegisterShipModels();
    std::vector<std::string> hullIds{"corsair3", "xenoba", "turret"};
    for (const ShipHull hull : EnumValues<ShipHull>()) {
        // Keeps the part before the first underscore, or the whole name if there is none.
        hullIds.push_back(EnumName(hull).substr(0, EnumName(hull).find('_')));
    }

    for (const std::string& hullId : hullIds) {
        const Bounds box =
            ShipResources::LoadFullQualityScaled(hullId, nullptr)->GetInChildren<Renderer>()->WorldBounds();
        EXPECT_NEAR(std::max(box.Size().x, box.Size().y), 1, 1e-3F) << hullId;
        EXPECT_LT(glm::length(box.Center()), 1e-3F) << hullId;
    }
}

TEST_F(ModelsTest, ALineEndsOnTheOutlineOfItsOwnHull) {
    const Model barge = Built("box steel 0,0,0 10,4,1");
    SceneObject& target = SceneObject::Create("Target");
    target.SetPosition({100, 0, 0});
    target.SetEulerAngles({0, 0, 90});
    // Without a collider there is no outline to meet, so the answer is the target's own position.
    EXPECT_EQ(PointOnHull(target, {0, 0, 0}, {0, 0}), Vector3(100, 0, 0));

    AddHullCollider(target, barge);
    // Same shape, left unplaced, to show that only the target's own collider counts.
    AddHullCollider(SceneObject::Create("In the way"), barge);

    // Turned by 90 degrees, the box of 10 by 4 reaches from 98 to 102 in x and from -5 to 5 in y.
    EXPECT_LT(glm::distance(PointOnHull(target, {-20, 0, 0}, {0, 0}), Vector3(98, 0, 0)), 0.01F);
    EXPECT_LT(glm::distance(PointOnHull(target, {100, 50, 0}, {0, 0}), Vector3(100, 5, 0)), 0.01F);
    // The offset is in the hull's own axes: its x lies along the world's y, so the line aims at
    // (100, 3) and meets the side at x = 98.
    EXPECT_LT(glm::distance(PointOnHull(target, {0, 3, 0}, {3, 0}), Vector3(98, 3, 0)), 0.05F);
    // An offset of 30 passes beyond the hull's end at 5, so the line misses and the position is
    // the fallback.
    EXPECT_EQ(PointOnHull(target, {0, 30, 0}, {30, 0}), Vector3(100, 0, 0));
}

} // namespace

} // namespace Com::Brenmoor::Talvane::Models
