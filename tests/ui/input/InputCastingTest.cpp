/*
 * Checks which input elements hear a pointer event when several lie behind one another or belong
 * to different cameras, and what counts as a click, a double tap or a pinch. Watch creates
 * overlapping elements that note clicks, wheel turns and state changes under their names. Within a
 * camera a smaller z is nearer and is asked first, and an element that consumes the event keeps
 * those behind it from being clicked.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/physics/Collider3D.h"
#include "support/ui/PointerTest.h"
#include "ui/input/PinchGesture.h"

namespace Com::Brenmoor::Talvane {
namespace {

class InputCasting : public PointerTest {
protected:
    /// A 4 by 4 element in the middle of the screen that notes what it hears.
    InputElement& Watch(const std::string& name, float z, Layer layer = Layer::UI) {
        // The element reaches 2 units from the centre on each side, so a pointer at x = 6 has left
        // it.
        InputElement& element = TakeInput(AddObject({0, 0, z}), {4, 4});
        element.Object().SetLayer(layer);
        element.OnClick.Add([this, name] { clicks += name; });
        element.OnMouseWheel.Add([this, name] { wheels += name; });
        element.OnInteraction.Add([this, name](InputElement&, InputItem& item) {
            // An exclamation mark notes that the item had already been consumed when this element
            // heard of it.
            states[name] += std::string(EnumName(item.CurrentState())) + (item.IsConsumed() ? "! " : " ");
        });
        return element;
    }

    std::string clicks;
    std::string wheels;
    std::map<std::string, std::string> states;
};

TEST_F(InputCasting, TheFirstConsumerShieldsWhatIsBehindItInEveryCamera) {
    AddCamera(Layer::World, 0);
    Watch("world", -10, Layer::World);
    Watch("panel", 2);
    Watch("button", 1);
    // The glass is in front but does not consume, so the button behind it is clicked as well. The
    // button does consume, which leaves out the panel.
    Watch("glass", 0).ConsumeInput = false;

    Press(At(0, 0));
    Step();
    Release();
    TurnWheel(At(0, 0), 1);
    EXPECT_EQ(clicks, "glassbutton");
    EXPECT_EQ(wheels, "glassbutton");
    EXPECT_EQ(states["button"], "Down Drag Up ");
    // The world element has the smallest z but belongs to another camera. It hears the press and
    // the release marked as consumed and gets no click.
    EXPECT_EQ(states["world"], "Down! Drag Up! ");
}

TEST_F(InputCasting, ACameraHearsAPressBeforeTheElementsAtItsOwnDepthButNotBeforeThoseInFrontOfIt) {
    std::string order;
    const auto listen = [&](InputElement& element, const std::string& name) {
        element.OnInteraction.Add(
            [&order, name](InputElement&, InputItem& item) { order += item.IsDown() ? name + " " : ""; });
    };
    listen(*uiCamera, "camera");
    // "level" lies at the camera's own depth and "nearer" one unit in front of it. All three hear
    // the press, in that order, but the click goes to "nearer" alone.
    listen(Watch("level", -50), "level");
    listen(Watch("nearer", -51), "nearer");
    Tap(At(0, 0));
    EXPECT_EQ(order, "nearer camera level ");
    EXPECT_EQ(clicks, "nearer");
}

TEST_F(InputCasting, AHandlerThatClosesItsWindowOrThrowsStillShieldsTheWorld) {
    AddCamera(Layer::World, 0);
    Watch("world", 0, Layer::World);
    InputElement& button = Watch("button", 0);
    // This handler runs after the one from Watch, so the click has been noted before the object is
    // destroyed and the exception thrown.
    button.OnClick.Add([&] {
        button.Object().SetActive(false);
        button.Object().Destroy();
        throw std::runtime_error("broken");
    });
    Tap(At(0, 0));
    EXPECT_EQ(clicks, "button");
    ExpectError("broken");
    // With the button gone, the same tap now reaches the world. The first one did not, although
    // its handler failed.
    Tap(At(0, 0));
    EXPECT_EQ(clicks, "buttonworld");
}

TEST_F(InputCasting, OnlyAShortPressThatEndsNearItsStartIsAClick) {
    struct Case {
        double seconds;
        float pixelsUp;
        bool isClick;
    };
    Watch("x", 0);
    // The time limit is exclusive, as 0.699 seconds pass and 0.7 do not. For the distance, 43
    // pixels still pass and 44 are too many.
    for (const auto [seconds, pixelsUp, isClick] :
         {Case{0.699, 0, true}, {0.7, 0, false}, {0.1, 43, true}, {0.1, 44, false}}) {
        clicks.clear();
        Press(At(0, 0));
        // The pointer strays sideways during the press and returns for the release. Just the
        // distance between start and end counts.
        MovePointer(At(1.5, 0));
        // The move before and the release after take a frame each, so two frames are taken off to
        // hit the exact duration.
        Advance(seconds - 2 * FrameSeconds);
        Send(MouseButtonEvent{At(0, 0) + Vector2(0, pixelsUp), false});
        EXPECT_EQ(clicks == "x", isClick) << seconds << " s, " << pixelsUp << " px";
    }
}

TEST_F(InputCasting, QuickClicksCountAsDoubleTaps) {
    const InputElement& element = Watch("x", 0);
    // Each gap is measured from the tap of the round before. 0.25 seconds still make a double tap
    // and 0.251 no longer do.
    for (const auto& [gap, isDouble] : {std::pair{1.0, false}, {0.25, true}, {0.251, false}}) {
        Advance(gap - 2 * FrameSeconds);
        Tap(At(0, 0));
        EXPECT_EQ(element.WasDoubleTap(), isDouble) << gap;
    }
}

TEST_F(InputCasting, AnElementThatIsLeftHearsOutOnceAndNoRelease) {
    Watch("x", 0);
    Drag(At(0, 0), At(6, 0), 2);
    EXPECT_EQ(states["x"], "Down Out ");
}

TEST_F(InputCasting, AnElementIsOnlyHitWhereItsWindowIsUncoveredAndItsGroupLetsIt) {
    InputElement& window = Watch("", 1);
    // Moved to x = 2, the window covers 0 to 4 while the row covers -2 to 2. The row can thus be
    // hit between 0 and 2: the tap at 1 counts and the one at -1 does not.
    window.Object().SetLocalPosition({2, 0, 1});
    // The window lies in front of its row and has to let the press through to it.
    window.ConsumeInput = false;
    InputElement& row = Watch("row", 2);
    row.window = window;
    Tap(At(-1, 0));
    EXPECT_EQ(clicks, "");
    Tap(At(1, 0));
    EXPECT_EQ(clicks, "row");

    row.Add<CanvasGroup>().SetBlocksPointer(false);
    Tap(At(1, 0));
    EXPECT_EQ(clicks, "row");
}

TEST_F(InputCasting, SolidsAreHitOnlyByACameraThatLooksForThem) {
    SceneObject& ship = AddObject({5, 0, 0});
    ship.Add<SphereCollider3D>();
    ship.Add<InputElement>().OnClick.Add([this] { clicks += "ship"; });
    Tap(At(5, 0));
    // The first tap went unheard because the camera's initial mode does not look for 3D colliders,
    // hence a single "ship" in the end.
    uiCamera->mode = InputCamera::Mode::All;
    Tap(At(5, 0));
    EXPECT_EQ(clicks, "ship");
}

TEST_F(InputCasting, ASecondFingerCancelsThePressAndPinches) {
    Watch("x", 0);
    AddObject().Add<PinchGesture>();
    std::vector<std::string> pinches;
    // The event is static and the handler refers to a local vector, so the subscription must end
    // with this test.
    const ScopedSubscription subscription =
        PinchGesture::Pinch.Add([&](const PinchGesture::PinchEvent& pinch) { pinches.push_back(pinch.ToString()); });

    Send(TouchEvent{1, {640, 360}, TouchPhase::Began});
    Send(TouchEvent{2, {670, 400}, TouchPhase::Began});
    Send(TouchEvent{2, {700, 440}, TouchPhase::Moved});
    // Push queues the event without running a frame, so both fingers lift in the same one.
    InputState::Push(TouchEvent{1, {640, 360}, TouchPhase::Ended});
    Send(TouchEvent{2, {640, 440}, TouchPhase::Ended});
    Step();

    EXPECT_EQ(states["x"], "Down Cancel ");
    // The offsets (30, 40), (60, 80) and (0, 80) between the fingers give distances of 50, 100 and
    // 80. "absolute" compares with the start, 80 - 50 = 30, and "delta" with the previous event,
    // 80 - 100 = -20.
    EXPECT_THAT(pinches, testing::ElementsAre("[PinchEvent absolute:0 delta:0 distance:50 state:Start]",
                                              "[PinchEvent absolute:50 delta:50 distance:100 state:Adjust]",
                                              "[PinchEvent absolute:30 delta:-20 distance:80 state:End]"));
}

} // namespace
} // namespace Com::Brenmoor::Talvane
