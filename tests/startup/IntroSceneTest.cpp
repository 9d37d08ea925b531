/*
 * Checks the speed, heading and stopping point of a ship that drifts behind the intro.
 */
#include "startup/signin/IntroScene.h"
#include "engine/scene/Time.h"
#include "support/engine/EngineTest.h"

namespace Com::Brenmoor::Talvane::Startup {
namespace {

using IntroScene = EngineTest;

TEST_F(IntroScene, AShipDriftsInRealTimeFacingAwayAndStopsAtItsTarget) {
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    SceneObject& fleet = SceneObject::Create("Fleet");
    SceneObject& ship = SceneObject::Create("Ship", &fleet);
    ship.SetPosition({5, 0, 0});
    IntroBackgroundShips& drift = fleet.Add<IntroBackgroundShips>();
    drift.facingCamera = camera;
    drift.movementTarget = SceneObject::Create("Target");
    drift.movementTarget->SetPosition({5.255F, 0, 0});
    // With scaled time frozen, only a drift that runs on real time can move the ship.
    Time::SetScale(0);

    Advance(2);
    EXPECT_NEAR(ship.Position().x, 5.2, 1e-4);
    EXPECT_NEAR(ship.Forward().x, 1, 1e-4);
    Advance(2);
    // At 0.1 units a second the ship would reach 5.4 by now, so 5.255 shows that it was stopped.
    EXPECT_FLOAT_EQ(ship.Position().x, 5.255F);
}

} // namespace

} // namespace Com::Brenmoor::Talvane::Startup
