/*
 * Drives the battle camera with wheel, drag, key and touch input and checks its zoom, framing and
 * movement. The fixture builds a battle scene and keeps its camera as the rig, whose tracker
 * decides whether the camera moves freely or follows ships. Input only takes effect as frames are
 * stepped, so most checks come after a Step or Advance.
 */
#include "battle/BattleScene.h"
#include "battle/cameras/CameraAreaRestriction.h"
#include "battle/cameras/TacticalCamera.h"
#include "support/runtime/RuntimeTest.h"

namespace Com::Brenmoor::Talvane::Battles {
namespace {

using Mode = CameraTracker::CameraMode;

class BattleCamera : public RuntimeTest {
protected:
    BattleCamera() {
        SceneObject::Build("Battle", [this](SceneObject& root) { rig = BattleScene::Add(root).gameCamera; });
        // Gives the camera room to move; the drag test relies on the edge at 200.
        rig->areaRestriction->minX = rig->areaRestriction->minY = -200;
        rig->areaRestriction->maxX = rig->areaRestriction->maxY = 200;
        rig->Tracker().mode = Mode::FreeMove;
        Step();
    }

    Camera& Lens() const { return *rig->Get<Camera>(); }
    // Turns fractions of the view into pixels, so that input does not depend on the screen size.
    Vector2 Pixel(Vector2 viewport) const { return Lens().ViewportToScreen(viewport); }

    void Track(std::initializer_list<Vector2> positions) {
        std::vector<Ref<SceneObject>> ships;
        for (const Vector2& position : positions) {
            ships.emplace_back(SceneObject::Create("Ship"))->SetPosition({position, 0});
        }
        // Switches to following and hands over the ships, replacing those of an earlier call.
        rig->Tracker().mode = Mode::TrackAndContain;
        rig->Tracker().Contain(std::move(ships));
    }

    Ref<TacticalCamera> rig;
};

// The rows build on each other. After 19 notches out the view is not yet flat, after 21 it is;
// back at 11 it still is, and at 9 no longer. The gap keeps it from flickering at one threshold.
TEST_F(BattleCamera, ZoomingFarOutSwapsToTheFlatViewUntilItIsWellBackIn) {
    for (const auto& [notches, isFlat] : {std::pair{-19.0F, false}, {-2.0F, true}, {10.0F, true}, {2.0F, false}}) {
        TurnWheel(Pixel({0.5F, 0.5F}), notches);
        Advance(1.5);
        EXPECT_EQ(rig->isOrtho, isFlat) << rig->zoomTarget;
        EXPECT_NEAR(Lens().FieldOfView(), isFlat ? 5 : 60, 0.1);
    }
}

TEST_F(BattleCamera, TheFramedAreaKeepsItsSizeDuringASwap) {
    // Setting both the value and its target leaves no zoom movement to disturb the measured size.
    rig->zoom = rig->zoomTarget = 1;
    for (int frame = 0; frame < 12; ++frame) {
        Step(1, 0.1);
        const float width = rig->WorldPos({1, 0.5F}).x - rig->WorldPos({0, 0.5F}).x;
        // Width divided by aspect is the height of the framed area, which must hold at 170 while
        // the field of view changes.
        EXPECT_NEAR(width / Lens().Aspect(), 170, 0.1);
    }
}

TEST_F(BattleCamera, ItZoomsUntilTheTrackedShipsAreJustFramed) {
    Track({{-40, 10}, {100, 10}});
    Advance(20);
    EXPECT_EQ(rig->Tracker().state, CameraTracker::ContainmentState::All);
    // Halfway between the ships at -40 and 100 is 30.
    EXPECT_NEAR(glm::distance(rig->WorldPos({0.5F, 0.5F}), Vector2(30, 7)), 0, 0.01);
    EXPECT_GT(rig->zoom, 0.2F);

    Track({{0, 0}});
    Advance(20);
    EXPECT_NEAR(rig->zoom, 0, 0.01);
}

TEST_F(BattleCamera, OnlyAFreeCameraFollowsADragAndNotBeyondTheArea) {
    struct Case {
        Mode mode;
        bool allowMovement;
        float x;
    };
    CameraTracker& tracker = rig->Tracker();
    // The first two drags must leave the target at 0, from which the third one starts. Dragging to
    // the right pulls the view to the left, hence -25.
    for (const auto& [mode, allowMovement, x] :
         {Case{Mode::TrackOnly, true, 0}, Case{Mode::FreeMove, false, 0}, Case{Mode::FreeMove, true, -25}}) {
        tracker.mode = mode;
        tracker.allowMovement = allowMovement;
        Drag(Pixel({0.25F, 0.5F}), Pixel({0.75F, 0.5F}));
        EXPECT_NEAR(tracker.CameraTarget.x, x, 0.1);
    }

    // The key is never released, so the camera runs on until the area's edge stops it.
    Send(KeyEvent{Key::D, true});
    Step(300);
    EXPECT_NEAR(tracker.CameraTarget.x, 200, 1);
}

TEST_F(BattleCamera, ASecondFingerCancelsThePressWithoutAClick) {
    std::string heard;
    rig->ClickDown.Add([&](Vector2, bool) { heard += "down "; });
    rig->ClickUp.Add([&](Vector2, bool) { heard += "up "; });
    rig->ClickCancel.Add([&] { heard += "cancel "; });

    Send(TouchEvent{1, {300, 300}, TouchPhase::Began});
    // The second touch ends the press at once, so lifting either finger brings no click up.
    Send(TouchEvent{2, {500, 300}, TouchPhase::Began});
    Send(TouchEvent{1, {300, 300}, TouchPhase::Ended});
    Send(TouchEvent{2, {500, 300}, TouchPhase::Ended});

    EXPECT_EQ(heard, "down cancel ");
    EXPECT_FALSE(rig->isDown);
}

} // namespace

} // namespace Com::Brenmoor::Talvane::Battles
