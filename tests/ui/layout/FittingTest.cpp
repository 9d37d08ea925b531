/*
 * Checks the helpers that measure objects and fit colliders, canvases and positions to them or to
 * the camera. Most tests place boxes of known size, let the helper run, by a direct call or by
 * stepping frames, and compare the result with figures that can be worked out by hand.
 */
#include "engine/physics/Collider2D.h"
#include "engine/render/Display.h"
#include "support/ui/PointerTest.h"
#include "ui/layout/BehaviourExtensions.h"
#include "ui/layout/BoxCollider2DFitter.h"
#include "ui/layout/CameraAligner.h"
#include "ui/layout/CameraMatchers.h"
#include "ui/layout/CameraRendererBounds.h"
#include "ui/layout/CanvasExtensions.h"
#include "ui/layout/RectBoxCollider2DFitter.h"
#include "ui/layout/TransformExtensions.h"

namespace Com::Brenmoor::Talvane {
namespace {

using Fitting = PointerTest;
using namespace TransformExtensions;

TEST_F(Fitting, BoundsAreRelativeAndCountHiddenPartsOnlyOnRequest) {
    SceneObject& object = AddObject({1, 1, 0});
    EXPECT_EQ(GetBounds(object), Bounds{});
    ShowBox(AddObject({2, 0, 0}, &object), {4, 2});
    ShowBox(AddObject({10, 0, 0}, &object), {2, 2}).SetActive(false);
    ShowBox(AddObject({0, 9, 0}, &object), {2, 2}).Get<Renderer>()->SetEnabled(false);
    object.SetActive(false);

    // The visible 4 by 2 box is centred at x = 2, which gives 0 to 4. With the hidden parts
    // counted, the box at x = 10 stretches the right side to 11 and the one at y = 9 the top to
    // 10.
    EXPECT_EQ(GetBounds(object), (Bounds{{0, -1, 0}, {4, 1, 0}}));
    EXPECT_EQ(GetBounds(object, true, true), (Bounds{{-1, -1, 0}, {11, 10, 0}}));
    EXPECT_EQ(GetXSize(object, false), 0);
    // The two calls measure different things: CenterX uses the visible middle, 2, while CenterY
    // counts hidden parts, whose middle is (-1 + 10) / 2 = 4.5.
    EXPECT_EQ(CenterX(object), Vector3(-2, 1, 0));
    EXPECT_EQ(CenterY(object).y, -4.5);
}

TEST_F(Fitting, AColliderFitsScaledContentOnRequestOnly) {
    SceneObject& object = ShowBox(AddObject({5, 5, 0}), {2, 1});
    object.SetLocalScale(Vector3(2));
    auto& fitter = object.Add<BoxCollider2DFitter>();
    fitter.offsetMaxX = 2;
    fitter.Align();
    // Changed after Align and not followed by another call, so it must have no effect however many
    // frames pass.
    fitter.offsetMaxX = 100;
    Step(2);
    // The offset is in world units: 2 divided by the scale of 2 adds 1 to the local width, so the
    // box runs from -1 to 2 and its centre moves to 0.5.
    EXPECT_EQ(object.Get<BoxCollider2D>()->size, Vector2(3, 1));
    EXPECT_EQ(object.Get<BoxCollider2D>()->offset, Vector2(0.5, 0));
}

TEST_F(Fitting, AColliderFollowsItsRectangle) {
    auto& rect = AddObject().Add<UiRect>();
    rect.Add<RectBoxCollider2DFitter>().paddingLeft = 10;
    rect.SetPivot({0, 1});
    rect.SetSize({100, 40});
    Step();
    EXPECT_EQ(rect.Get<BoxCollider2D>()->size, Vector2(110, 40));
    // With the pivot in the top left corner, the middle of a 100 by 40 rectangle lies at (50,
    // -20).
    EXPECT_EQ(rect.Get<BoxCollider2D>()->offset, Vector2(50, -20));
}

TEST_F(Fitting, AnAlignerKeepsToTheSafeAreaOnTheAxesItUses) {
    auto& aligner = AddObject({0, 2, 3}).Add<CameraAligner>();
    aligner.useHorizontal = true;
    aligner.horizontalOffset = 1;
    Display::SetSafeInsets({.left = 64});
    Step();
    // The inset puts the safe left edge at x = -8 and the offset adds 1. The other axes keep their
    // 2 and 3.
    EXPECT_LT(glm::distance(aligner.Object().Position(), Vector3(-7, 2, 3)), 1e-4f);
}

TEST_F(Fitting, AWorldCanvasSpansTheCamerasHeightAndWorldPointsMapOntoIt) {
    Camera& camera = uiCamera->Parent();
    camera.SetOrthographicSize(10);
    auto& canvas = AddObject().Add<Canvas>(CanvasSpace::World);
    canvas.Add<WorldCanvasMatcher>();
    // Read without a Step, so the matcher has to apply its scale as soon as it is added.
    EXPECT_EQ(canvas.Object().LocalScale().y, 0.009765625f);
    // The camera sees y from -10 to 10, so y = 5 lies three quarters up a canvas 2048 high: 1536.
    EXPECT_EQ(CanvasExtensions::WorldToCanvas(canvas, camera, {0, 5, 0}), Vector2(1280, 1536));

    const Ref<Renderer> box = ShowBox(AddObject({0, 5, 0}), {1, 10}).Get<Renderer>();
    const Rect covered = CameraRendererBounds::GetViewpointRect({box}, camera, Layer::UI);
    EXPECT_FLOAT_EQ(covered.min.y, 0.5f);
    EXPECT_FLOAT_EQ(covered.max.y, 1);
}

TEST_F(Fitting, ATimerRepeatsUntilItsOwnerIsDisabled) {
    int calls = 0;
    BehaviourExtensions::TimerAction(
        uiCamera, [&] { ++calls; }, 1);
    Advance(2.5);
    uiCamera->SetEnabled(false);
    // Started while the owner is disabled, this timer must not fire even after the owner is
    // enabled again. The two calls counted come from the first timer, at 1 and 2 seconds.
    BehaviourExtensions::TimerAction(
        uiCamera, [&] { ++calls; }, 1);
    Advance(0.7);
    uiCamera->SetEnabled(true);
    Advance(5);
    EXPECT_EQ(calls, 2);
}

} // namespace
} // namespace Com::Brenmoor::Talvane
