/*
 * Checks that a turret turns level toward its target while its barrel alone takes the elevation.
 */
#include "views/station/ShipTurret.h"
#include "support/engine/EngineTest.h"

namespace Com::Brenmoor::Talvane {

using Turrets = EngineTest;

TEST_F(Turrets, OnlyTheBarrelIsRaised) {
    ShipTurret& turret = SceneObject::Create("Turret").Add<ShipTurret>();
    turret.Object().SetPosition({1, 1, 1});
    turret.barrel = SceneObject::Create("Barrel", &turret.Object());
    turret.target = SceneObject::Create("Target");
    turret.target->SetPosition({4, 5, 1});
    Step();

    // The target is offset by (3, 4, 0), length 5: the base drops the height and faces (1, 0, 0),
    // the barrel points along (0.6, 0.8, 0).
    EXPECT_NEAR(glm::distance(turret.Object().Forward(), Vector3(1, 0, 0)), 0, 0.001);
    EXPECT_NEAR(glm::distance(turret.barrel->Forward(), Vector3(0.6F, 0.8F, 0)), 0, 0.001);
}

} // namespace Com::Brenmoor::Talvane
