/*
 * Feeds raw events into the input queue and checks what the game reads frame by frame: held
 * buttons, edges, wheel, touches and typed text. Events are pushed first and become readable with
 * the next step, and Send does both for one event. The last two tests put the soft keyboard in
 * between, which consumes text, Enter and Escape before the game acts on them.
 */
#include "engine/input/SoftKeyboard.h"
#include "support/engine/EngineTest.h"

namespace Com::Brenmoor {
namespace {

using PolledInput = EngineTest;

// Six queued events spread over four frames, because a press and a release of one button must not
// share a frame. The move to 19 is queued right behind the first release, yet the second frame
// still reads 10: the move waits for the press at 20.
TEST_F(PolledInput, ADoubleClickWithinOneSlowFrameIsSeenEdgeByEdge) {
    for (const float x : {10.0f, 20.0f}) {
        InputState::Push(MouseMoveEvent{{x - 1, 0}});
        InputState::Push(MouseButtonEvent{{x, 0}, true});
        InputState::Push(MouseButtonEvent{{x, 0}, false});
    }
    for (const auto& [x, down] : {std::pair{10, true}, {10, false}, {20, true}, {20, false}}) {
        Step();
        EXPECT_EQ(InputState::MousePosition().x, x);
        EXPECT_EQ(InputState::IsHeld(MouseButton::Left), down);
        EXPECT_EQ(InputState::WentDown(MouseButton::Left), down);
        EXPECT_EQ(InputState::WentUp(MouseButton::Left), !down);
    }
}

TEST_F(PolledInput, EdgesAndTheWheelLastOneFrameAndARepeatIsNoNewPress) {
    // Wheel events of one frame add up, 1 + 2 = 3, and the sum is back at 0 a frame later.
    InputState::Push(WheelEvent{{0, 1}});
    InputState::Push(WheelEvent{{0, 2}});
    Send(KeyEvent{Key::W, true});
    EXPECT_EQ(InputState::WheelDelta().y, 3);
    EXPECT_TRUE(InputState::WentDown(Key::W));

    Send(KeyEvent{Key::W, true});
    EXPECT_EQ(InputState::WheelDelta().y, 0);
    EXPECT_FALSE(InputState::WentDown(Key::W));
    EXPECT_TRUE(InputState::IsHeld(Key::W));
}

TEST_F(PolledInput, TouchesPassThroughTheirPhasesAndTheFirstIsTheLeftButton) {
    const auto phases = [] {
        std::vector<TouchPhase> all;
        std::ranges::transform(InputState::Touches(), std::back_inserter(all), &TouchPoint::phase);
        return all;
    };
    using enum TouchPhase;
    Send(TouchEvent{7, {10, 10}, Began});
    EXPECT_TRUE(InputState::WentDown(MouseButton::Left));
    Send(TouchEvent{9, {50, 50}, Began});
    EXPECT_THAT(phases(), testing::ElementsAre(Stationary, Began));
    EXPECT_EQ(InputState::MousePosition(), Vector2(10, 10));

    // Both moves fall into one frame, so the delta is their sum, from 50 to 60. Touch 7 is still
    // listed in the frame in which it ends, and the left button stays held because touch 9 is
    // down.
    InputState::Push(TouchEvent{9, {55, 50}, Moved});
    InputState::Push(TouchEvent{9, {60, 50}, Moved});
    Send(TouchEvent{7, {10, 10}, Ended});
    EXPECT_THAT(phases(), testing::ElementsAre(Ended, Moved));
    EXPECT_EQ(InputState::Touches()[1].delta, Vector2(10, 0));
    EXPECT_TRUE(InputState::IsHeld(MouseButton::Left));

    Send(TouchEvent{9, {60, 50}, Cancelled});
    EXPECT_TRUE(InputState::WentUp(MouseButton::Left));
    Step();
    EXPECT_TRUE(phases().empty());
}

TEST_F(PolledInput, TheKeyboardShowsTheLastLettersAFrameBeforeEnterClosesIt) {
    SoftKeyboard::Open("A");
    InputState::Push(TextEvent{"n€"});
    // Backspace removes a whole character, here the three bytes of the euro sign. It also appears
    // as \b in the typed text, which keeps its place between the letters.
    InputState::Push(KeyEvent{Key::Backspace, true});
    InputState::Push(TextEvent{"ñ"});
    InputState::Push(KeyEvent{Key::Enter, true});
    Step();
    EXPECT_EQ(InputState::TypedText(), "n€\bñ");
    EXPECT_EQ(SoftKeyboard::Text(), "Anñ");
    EXPECT_TRUE(SoftKeyboard::IsShown());

    Step();
    EXPECT_TRUE(SoftKeyboard::IsDone());
    Type("late");
    EXPECT_EQ(SoftKeyboard::Text(), "Anñ");
}

TEST_F(PolledInput, EscapeFirstPutsTheKeyboardAwayAndOnlyThenReachesTheGame) {
    SoftKeyboard::Open("", {.kind = KeyboardKind::Number});
    Type("4x2");
    EXPECT_EQ(SoftKeyboard::Text(), "42");
    // The second round is a key repeat without a release. It must stay hidden as well, or the
    // press that closed the keyboard would also act in the game.
    for (int repeat = 0; repeat < 2; ++repeat) {
        Send(KeyEvent{Key::Escape, true});
        EXPECT_FALSE(InputState::WentDown(Key::Escape));
    }
    EXPECT_FALSE(SoftKeyboard::IsShown() || SoftKeyboard::IsDone());

    Send(KeyEvent{Key::Escape, false});
    Send(KeyEvent{Key::Escape, true});
    EXPECT_TRUE(InputState::WentDown(Key::Escape));
}

} // namespace
} // namespace Com::Brenmoor
