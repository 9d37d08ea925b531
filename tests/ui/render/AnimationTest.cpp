/*
 * Checks motion over time and screen capture: tweens, easing formulas, a flashing sprite and
 * pictures taken from the camera. Tweens and captures report through callbacks that append to
 * local lists or counters, so the tests see how often they were called as well as with what.
 */
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "support/ui/PointerTest.h"
#include "ui/render/CameraScreenCapture.h"
#include "ui/render/DGenericTween.h"
#include "ui/render/Easing.h"
#include "ui/render/SpriteFlash.h"

namespace Com::Brenmoor::Talvane {
namespace {

using Animation = PointerTest;

TEST_F(Animation, ATweenReportsItsCurveFromStartToEndThenRemovesItself) {
    using enum DGenericTween::Easing;
    const std::pair<DGenericTween::Easing, std::vector<float>> curves[] = {
        {LINEAR, {0, 0, 0.5, 1}},
        {EASEOUTBACK, {0, 0, 1.0877, 1}},
        {EASEINBACK, {1, 1, -0.0877, 0}},
        {EASEINSINE, {0, 0, 0.7071, 1}},
    };
    for (const auto& [easing, expected] : curves) {
        std::vector<float> seen;
        const Ref<DGenericTween> tween = DGenericTween::Create(
            AddObject(), [&](float progress) { seen.push_back(progress); }, 0.5f, easing);
        // A negative time acts as a delay during which the start value holds. LINEAR reports 0
        // initially, 0 again at time 0, then 0.25 / 0.5 = 0.5 and finally 1.
        tween->time = -0.25f;
        // One step more than the curve needs: Pointwise also compares lengths, so a report after
        // the end would fail.
        Step(5, 0.25);
        EXPECT_THAT(seen, testing::Pointwise(testing::FloatNear(1e-3f), expected));
        EXPECT_FALSE(tween);
    }
}

TEST_F(Animation, ATweenWaitsWhileHiddenAndIsSilentOnceDestroyed) {
    SceneObject& object = AddObject();
    int calls = 0;
    DGenericTween::Create(object, [&](float) { ++calls; });
    object.SetActive(false);
    Advance(2);
    object.SetActive(true);
    Step();
    DGenericTween::DestroyAll(object);
    Step();
    // One initial report and one for the single visible Step. The two hidden seconds and the frame
    // after DestroyAll add none.
    EXPECT_EQ(calls, 2);
}

TEST(EasingCurves, MatchValuesWorkedOutByHand) {
    using namespace Easing;
    using enum EasingType;
    // Some worked by hand: EaseInOut(0.25, Cubic) is half of 0.5 cubed, 0.0625. A strength of 0
    // returns the input, even for an unknown type. A strength of -0.5 lies halfway between linear
    // 0.5 and ease-out 0.75, so 0.625.
    const std::pair<float, float> cases[] = {
        {EaseOut(0.5, Quadratic), 0.75},
        {EaseOut(0.5, Cubic), 0.875},
        {EaseInOut(0.25, Cubic), 0.0625},
        {EaseInOut(0.75, Quartic), 0.96875},
        {EaseIn(0.5, Step), 1},
        {EaseOut(0.5, Step), 1},
        {EaseInOut(0.4, Step), 0},
        {EaseOut(1.0 / 3, Sine), 0.5},
        {EaseInOut(1.0 / 3, Sine), 0.25},
        {Ease(0.3, 0, Quintic), 0.3},
        {Ease(0.3, 0, EasingType{9}), 0.3},
        {Power::EaseOut(0.5, 4), 0.9375},
        {Power::EaseInOut(0.9, 5), 0.99984},
        {Sine::EaseIn(0.5), 0.29289322},
        {Ease(0.5, -0.5f, Quadratic), 0.625},
        {EaseInOut(0.75, Cubic, Linear), 0.75},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_NEAR(actual, expected, 1e-6);
    }
    EXPECT_THROW(EaseInOut(0.5, EasingType{9}), std::logic_error);
}

TEST_F(Animation, AFlashPulsesOnlyTheAlphaOncePerTwoSeconds) {
    SceneObject& object = ShowBox(AddObject(), {1, 1});
    object.Get<SpriteRenderer>()->SetTint({1, 0.5f, 0});
    object.Add<SpriteFlash>().alphaOnly = true;
    // One reading per half second covers a full pulse, which ends at 0.
    for (const float alpha : {0.5f, 1.0f, 0.5f, 0.0f}) {
        Advance(0.5);
        EXPECT_NEAR(object.Get<SpriteRenderer>()->Tint().a, alpha, 1e-4);
        EXPECT_EQ(object.Get<SpriteRenderer>()->Tint().g, 0.5f);
    }
}

using ScreenCapture = PointerTest;

TEST_F(ScreenCapture, EveryRequestIsServedOnceAtTheEndOfTheFrame) {
    uiCamera->Add<CameraScreenCapture>();
    std::vector<Bitmap> pictures;
    // value() throws on an empty optional, so a failed capture cannot pass unnoticed.
    const auto keep = [&](const std::optional<Bitmap>& picture) { pictures.push_back(picture.value()); };
    CameraScreenCapture::Capture(std::nullopt, keep);
    // Reaches past the right edge and is cut off there: 1280 - 630 = 650.
    CameraScreenCapture::Capture(Rect{{630, 350}, {2000, 370}}, keep);
    // Added after both requests and still in the picture, because the capture waits for the end of
    // the frame.
    ShowBox(AddObject(), {1, 1}).Get<SpriteRenderer>()->SetTint({1, 0, 0});
    // The second frame would add more pictures if served requests were not dropped.
    Step(2);

    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].Height(), 720);
    EXPECT_EQ(pictures[1].Width(), 650);
    // Pixel (10, 10) of this cutout is (640, 360) on the screen, its middle, where the red box
    // stands.
    EXPECT_EQ(pictures[1].At(10, 10), (Color32{255, 0, 0}));
}

} // namespace
} // namespace Com::Brenmoor::Talvane
