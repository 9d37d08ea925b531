/*
 * Flies the player's fleet through a sandbox region and checks what the client shows and what it
 * sends. Input goes in through taps, drags, the wheel and pinches; the server's side is driven
 * through region and sandbox.region, whose record of received messages also proves that a gesture
 * sent no move. Most effects are animated or cross the link, so the waits between an action and
 * its checks are part of the tests. The cases cover movement, camera, selection, reconnecting,
 * fleet colours, voice and sky.
 */
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/SpriteRenderer.h"
#include "runtime/FPSManager.h"
#include "runtime/sound/SoundManager.h"
#include "sandbox/wire/RegionWriters.h"
#include "support/journeys/RegionJourney.h"
#include "ui/input/InputElement.h"
#include "views/SkyboxManager.h"
#include "views/entities/TargetLine.h"
#include "views/models/EntityPainter.h"
#include "views/region/RegionCamera.h"
#include "views/region/RegionClient.h"
#include "views/station/HomeStationView.h"

namespace Com::Brenmoor::Talvane::Regions {
namespace {

using Sandbox::ComputerFleet;
using Sandbox::ResourceField;
using Resource = RegionEntityResourceComponent::RegionEntityResourceType;

// Compares x and y with a tolerance of 0.3 and drops the height, so a Vector3 position can be
// matched against a place on the map.
MATCHER_P2(IsAt, x, y, "") {
    return glm::distance(Vector2(arg), Vector2(x, y)) < 0.3F;
}

class RegionFlight : public RegionJourney {
protected:
    Vector3 OwnPosition() const { return view->OwnFleet()->Object().Position(); }
    // Measures where the camera really is. It trails behind ZoomDistance, which changes as soon as
    // the wheel turns, so wait before comparing it.
    float CameraDistance() const {
        return glm::distance(view->gameCamera->Object().Position(), view->regionCamera->CameraTarget());
    }
    bool ShowsCourse() const { return view->movementLine->Object().IsActiveSelf(); }
    // Only builds the entity. Tests can still change its components before they pass it to Spawn.
    RegionEntity Raider(Vector2 position) const { return ComputerFleet("_Red Sun", ShipHull::Corsair_1, 10, position); }

    // The centre of a 1280 by 720 screen; after a change of size it is just a point on it.
    const Vector2 middle{640, 360};
};

TEST_F(RegionFlight, ATapOnSpaceFliesTheFleetAlongItsCourseLine) {
    // The course is given in the server's time, which is not the device's.
    sandbox.region.SetClockOffset(TimeSpan::FromMinutes(7));
    StartInEmptyRegion();
    player.Wait(3);
    EXPECT_FALSE(ShowsCourse());

    // The fleet covers about 12 units in the first 1.5 seconds, roughly 8 a second, so the 27
    // units are done well within the further 5 seconds.
    player.TapAt(OnScreen({-27, 0}));
    player.Wait(1.5);

    ASSERT_TRUE(ShowsCourse());
    EXPECT_THAT(view->movementLine->End(), IsAt(-27, 0));
    // The line's start moves along with the fleet, so it shows the part of the course still to
    // fly.
    EXPECT_EQ(view->movementLine->Start(), OwnPosition());
    EXPECT_NEAR(OwnPosition().x, -12, 2.5);
    // A heading of 180 degrees points along negative x, towards the target.
    EXPECT_NEAR(view->OwnFleet()->Object().EulerAngles().z, 180, 3);

    player.Wait(5);
    EXPECT_THAT(OwnPosition(), IsAt(-27, 0));
    // The camera has followed, so the destination now lies within 4 pixels of the screen's centre.
    EXPECT_LT(glm::distance(OnScreen({-27, 0}), middle), 4);
    EXPECT_FALSE(ShowsCourse());

    // An orbit is movement as well, but it has no end point and so draws no course line.
    region->Orbit(view->OwnFleet()->EntityId(), {0, 0});
    player.Wait(0.5);
    EXPECT_FALSE(ShowsCourse());
}

TEST_F(RegionFlight, TheInterfaceShieldsTheRegionFromTaps) {
    StartInEmptyRegion();

    player.Tap(view->lowButton);
    EXPECT_EQ(FPSManager::CurrentTextureLimit(), 3);
    player.Tap(view->highButton);
    EXPECT_EQ(FPSManager::CurrentTextureLimit(), 0);
    // A tap that went through the buttons would have ordered the fleet to the point behind them.
    EXPECT_THAT(sandbox.region.Received(RegionOpcode::Move), testing::IsEmpty());
}

TEST_F(RegionFlight, TheWheelAndAPinchZoomWithinTheirLimits) {
    StartInEmptyRegion();
    // Euler angles are reported from 0 to 360, so an upward tilt of 5 degrees reads as 355 and
    // comes out here as 5.
    const auto pitch = [this] { return 360 - view->gameCamera->Object().EulerAngles().x; };

    player.TurnWheel(middle, -10);
    EXPECT_FLOAT_EQ(view->regionCamera->ZoomDistance(), 65);

    // Far more than is needed to reach the outer limit: the distance stops at 150, where the view
    // is flattest at 5 degrees.
    player.TurnWheel(middle, -100);
    player.Wait(3);
    EXPECT_NEAR(CameraDistance(), 150, 0.2);
    EXPECT_NEAR(pitch(), 5, 0.1);

    // Fingers spreading from 100 to 700 zoom in past the inner limit, so the distance stops at 30
    // and the pitch at 20 degrees.
    player.Pinch(middle, 100, 700);
    player.Wait(3);
    EXPECT_NEAR(CameraDistance(), 30, 0.2);
    EXPECT_NEAR(pitch(), 20, 0.1);
    EXPECT_THAT(sandbox.region.Received(RegionOpcode::Move), testing::IsEmpty());
}

TEST_F(RegionFlight, ASelectedEntityHoldsTheCameraUntilItIsReleased) {
    StartInEmptyRegion();
    const Ref<RegionEntityVisual> raider = Spawn(Raider({-15, 8}));
    // Flying away must stay last: it takes the raider from {-15, 8}, where the loop expects to
    // find it at the start of a round.
    const std::pair<const char*, std::function<void()>> releases[] = {
        {"a tap",
         [&] {
             player.TapAt({200, 200});
         }},
        {"a drag",
         [&] {
             player.Drag({200, 200}, {400, 200});
         }},
        {"a zoom",
         [&] {
             player.TurnWheel({200, 200}, 1);
         }},
        {"flying out of range",
         [&] {
             region->FlyTo(raider->EntityId(), {-160, 8}), player.Wait(18);
         }},
    };

    for (const auto& [name, release] : releases) {
        SCOPED_TRACE(name);
        TapEntity(raider);
        player.Wait(3);
        EXPECT_EQ(view->InteractionTarget(), raider);
        EXPECT_LT(glm::distance(OnScreen({-15, 8}), middle), 4);
        // Selecting brings the camera to 54 whatever the zoom was, including after the wheel turn
        // of an earlier round.
        EXPECT_NEAR(CameraDistance(), 54, 0.2);

        release();
        EXPECT_FALSE(view->InteractionTarget());
        EXPECT_FALSE(view->regionCamera->IsLocked());
    }
    // The tap that releases the selection is used up by doing so and does not also send the fleet
    // there.
    EXPECT_THAT(sandbox.region.Received(RegionOpcode::Move), testing::IsEmpty());
}

TEST_F(RegionFlight, WhatATapDoesDependsOnTheEntity) {
    StartInEmptyRegion();

    // The own fleet locks the camera but is no target for interaction.
    TapEntity(view->OwnFleet());
    EXPECT_TRUE(view->regionCamera->IsLocked());
    EXPECT_FALSE(view->InteractionTarget());
    // Releases the lock, so that the next tap starts from a free camera.
    player.TapAt({200, 200});

    RegionEntity guarded = ResourceField(Resource::Ore, 100, {-16, 0});
    // A battle going on at the field does not keep it from being selected.
    guarded.BattleComponent = {.strength = 5, .battleId = "elsewhere"};
    const Ref<RegionEntityVisual> rock = Spawn(guarded);
    TapEntity(rock);
    EXPECT_EQ(view->InteractionTarget(), rock);
    region->Remove(rock->EntityId(), RemoveEntityReason::Destroyed);
    player.Wait(2);
    EXPECT_FALSE(view->InteractionTarget());

    RegionEntity turret = Raider({16, 0});
    // Without a fleet component the tap attacks at once instead of selecting, which is why the
    // camera stays unlocked below.
    turret.FleetComponent.reset();
    const Ref<RegionEntityVisual> target = Spawn(turret);
    // With no answer from the server the battle does not begin, and the view stays as it is for
    // the checks.
    sandbox.region.StaySilent(RegionOpcode::StartBattle);
    TapEntity(target);
    EXPECT_EQ(sandbox.region.Received(RegionOpcode::StartBattle).at(0).Required<int>("t"), target->EntityId());
    EXPECT_FALSE(view->regionCamera->IsLocked());
}

TEST_F(RegionFlight, ALostLinkEmptiesTheViewUntilItIsBack) {
    StartInRegion();
    const std::size_t shown = view->EntityVisuals().size();
    const Ref<RegionEntityVisual> before = view->OwnFleet();
    EXPECT_FALSE(player.Sees("Connecting..."));

    sandbox.region.DropConnections();
    player.WaitForText("Connecting...");
    EXPECT_TRUE(view->EntityVisuals().empty());
    // The list is emptied at once, but the old visuals need a moment more until they are
    // destroyed.
    player.Wait(0.1);
    EXPECT_FALSE(before);

    player.WaitUntil("the link", [this] { return !player.Sees("Connecting..."); });
    // The same number returns, in newly made visuals: the reference held from before the loss
    // stayed empty.
    EXPECT_EQ(view->EntityVisuals().size(), shown);
}

TEST_F(RegionFlight, TheLinkLingersBehindAnotherViewAndEndsWithTheRecall) {
    StartInRegion();
    const std::size_t shown = view->EntityVisuals().size();

    player.Tap("Station");
    player.WaitFor<HomeStationView>();
    EXPECT_FALSE(RegionClient::Instance().IsConnectionRequested());
    player.Tap("Fleet");
    EXPECT_EQ(player.WaitFor<RegionView>()->EntityVisuals().size(), shown);
    // A single Auth over both visits shows that the first connection was still open and was taken
    // up again, although it was no longer requested.
    EXPECT_EQ(sandbox.region.Received(Opcode::Auth).size(), 1);

    sandbox.regions.Recall(*ann);
    player.WaitFor<HomeStationView>();
    player.Wait(0.1);
    EXPECT_EQ(sandbox.region.ConnectionCount(), 0);
}

TEST_F(RegionFlight, AnUnknownLookOrRegionIsLoggedAndTheRestWorks) {
    // The region is known to the world but has no area mesh, so it opens with an error and an
    // empty list of areas.
    sandbox.world.regions.push_back({._id = "r_uncharted"});
    StartInEmptyRegion("r_uncharted");
    ExpectError("No AreaMesh: AreaMeshes_r_uncharted");
    EXPECT_THAT(RegionView::Store().map.areas, testing::IsEmpty());

    RegionEntity stranger = Raider({10, 10});
    // No visual is registered for 250. The entity still exists on the server, so moving and
    // removing it must do no harm although the client shows nothing.
    stranger.CoreComponent.visualType = static_cast<RegionVisualType>(250);
    const int id = region->Add(stranger);
    region->FlyTo(id, {20, 20});
    player.Wait(0.2);
    ExpectError("No RegionVisual found type:\"250\"");
    EXPECT_FALSE(view->EntityVisuals().Contains(id));

    region->Remove(id, RemoveEntityReason::Warp);
    // Goes through the whole enumeration, so a newly added type without a visual fails here under
    // its own name.
    for (const RegionVisualType type : EnumValues<RegionVisualType>()) {
        stranger.CoreComponent.visualType = type;
        EXPECT_TRUE(Spawn(stranger)) << EnumName(type);
    }
}

TEST_F(RegionFlight, AFleetWearsItsRelationToThePlayer) {
    StartInEmptyRegion();
    const Ref<RegionEntityVisual> fleet = Spawn(Raider({15, 0}));
    // Highlight and paint vary independently: the highlight follows the relation to the player,
    // while red paint goes to "_Night Raven" alone. The war highlight appears just for the enemy
    // corporation.
    const struct {
        std::optional<std::string> corporation;
        Color highlight;
        bool isAtWar;
        Color paint;
    } cases[] = {
        {Sandbox::World::HomeCorporation, {0, 1, 0}, false, Models::EntityPainter::Blue.primary},
        {Sandbox::World::AlliedCorporation, {0, 0, 1}, false, Models::EntityPainter::Blue.primary},
        {Sandbox::World::EnemyCorporation, {1, 0, 0}, true, Models::EntityPainter::Blue.primary},
        {"_Night Raven", {1, 1, 1}, false, Models::EntityPainter::Red.primary},
        {std::nullopt, {1, 1, 1}, false, Models::EntityPainter::Blue.primary},
    };

    for (const auto& [corporation, highlight, isAtWar, paint] : cases) {
        SCOPED_TRACE(corporation.value_or("none"));
        // One fleet changes sides again and again, so a case also fails if something of the
        // previous look is left over.
        sandbox.region.Push(Sandbox::ToPush(ChangeCorporationPayload{fleet->EntityId(), corporation}));
        Settle();
        EXPECT_EQ(fleet->highlight->Tint(), highlight);
        EXPECT_EQ(fleet->warHighlight->Object().IsActiveSelf(), isAtWar);
        EXPECT_EQ(fleet->entityPainters.at(0)->primary, paint);
    }
    // The player's own fleet stays white, not the green of other members.
    EXPECT_EQ(view->OwnFleet()->highlight->Tint(), Color::White());
}

TEST_F(RegionFlight, OverlappingFleetsMakeRoomUnlessInPerformanceMode) {
    StartInEmptyRegion();
    FPSManager::SetPerformanceMode(false);
    const Ref<RegionEntityVisual> left = Spawn(Raider({20, 0}));
    const Ref<RegionEntityVisual> right = Spawn(Raider({24, 0}));
    const Ref<RegionEntityVisual> rock = Spawn(ResourceField(Resource::Ore, 100, {5, 0}));

    // They part until they are ten apart, the second of a pair giving way five times as far as the first.
    player.Wait(25);
    // They start 4 apart and lack 6: the first gives way by 1, from 20 to 19, the second by 5,
    // from 24 to 29.
    EXPECT_THAT(left->Object().Position(), IsAt(19, 0));
    EXPECT_THAT(right->Object().Position(), IsAt(29, 0));
    // The rock does not move at all, and the own fleet shifts by about 1, so these two remain
    // closer than ten.
    EXPECT_THAT(rock->Object().Position(), IsAt(5, 0));
    EXPECT_THAT(OwnPosition(), IsAt(-1, 0));

    FPSManager::SetPerformanceMode(true);
    player.Wait(25);
    // The shift is for display: in performance mode the fleet is drawn at its given position of 24
    // again.
    EXPECT_THAT(right->Object().Position(), IsAt(24, 0));
}

TEST_F(RegionFlight, TheVoiceAnnouncesWhatComesIntoRangeAndWhatTheFleetDoes) {
    StartInEmptyRegion();
    // Waits for the line to start and then to end, so that the next call cannot mistake a line
    // still playing for its own.
    const auto hear = [this](const std::string& line) {
        player.WaitUntil(line, [&] { return SoundManager::instance->CurrentVoice() == line; });
        player.WaitUntil("silence", [] { return !SoundManager::instance->IsVoicePlaying(); });
    };
    // Whatever is announced on arrival must be over, or the silence expected below would fail.
    player.WaitUntil("silence", [] { return !SoundManager::instance->IsVoicePlaying(); });

    // Pins the edge of the range: a wreck 80 away is passed over in silence, one at 79 is
    // announced.
    Spawn(Sandbox::Wreck(RegionVisualType::Debris_Junk_1, {80, 0}));
    player.Wait(0.2);
    EXPECT_FALSE(SoundManager::instance->IsVoicePlaying());
    Spawn(Sandbox::Wreck(RegionVisualType::Debris_Junk_1, {79, 0}));
    hear("salvage_detected");

    RegionEntity base = Sandbox::ShieldedBuilding(RegionVisualType::NightRavenBase, "_Night Raven", {14, 0});
    base.ShieldComponent->strength = 2400;
    // The base is spawned while the arguments are evaluated, so it exists when the work on it
    // begins. The shield's strength was set before that.
    region->Work(view->OwnFleet()->EntityId(), RegionEntityAnimationType::Bombardment, Spawn(base)->EntityId());
    hear("bombarding_shield");
    hear("bombardment_complete");
}

TEST_F(RegionFlight, TheSkyTakesTheTintOfTheAreaUnderTheCamera) {
    StartInRegion(RegionOverview::DeltaID, Vector2(-384, 60));
    EXPECT_EQ(SkyboxManager::Type(), SectorType::Space);

    // The field lies about 28 units to the left, so the sky can change only once the flight has
    // carried the camera into it.
    player.TapAt(OnScreen({-412, 66}));
    player.WaitUntil("the field", [] { return SkyboxManager::Type() == SectorType::AsteroidField; });
    player.Wait(1.2);
    EXPECT_TRUE(player.Sees("Asteroid Field"));
    player.Screenshot("region-field");
}

TEST_F(RegionFlight, TheXenoRegionIsOneNebula) {
    StartInEmptyRegion(RegionOverview::XenoID);
    EXPECT_EQ(SkyboxManager::Type(), SectorType::Nebula);
}

TEST_F(RegionFlight, TheHubIsAlive) {
    StartInRegion();
    player.TurnWheel(middle, -8);
    player.Wait(2);
    // The target is given relative to the hub, so the test holds wherever the region places it.
    player.TapAt(OnScreen(region->hub + Vector2(-20, -20)));
    player.Wait(0.5);
    // Makes sure the course line is drawn before the pictures are taken.
    ASSERT_TRUE(ShowsCourse());
    player.Screenshot("region");

    Display::SetSize(1280, 1024);
    player.Screenshot("region-5x4");
    Display::SetSize(1680, 720);
    player.TurnWheel(middle, -100);
    player.Screenshot("region-21x9");
}

} // namespace
} // namespace Com::Brenmoor::Talvane::Regions
