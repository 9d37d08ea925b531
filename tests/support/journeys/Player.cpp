/*
 * Turns a player's actions into pointer, touch, key and window events sent through the test, then
 * lets the game run and settle so that it has acted before the next step. Taps on a control or a
 * label first wait until a press there would really arrive, while the variants that take a
 * position press blindly. All this waiting goes through WaitUntil, which moves the test's clock in
 * small steps and asks Screen afresh each time. When patience runs out, GiveUp takes a picture and
 * throws, which ends the journey.
 */
#include "support/journeys/Player.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "base/Utf8.h"
#include "engine/input/SoftKeyboard.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "startup/signin/SessionViews.h"
#include "ui/controls/GenericButton.h"
#include "ui/input/InputCamera.h"
#include "ui/input/InputItem.h"
#include "ui/input/TextInputElement.h"
#include "ui/text/UsernameDisplay.h"
#include "views/WorldController.h"
#include "windows/social/chat/ChatItem.h"
#include "windows/social/chat/ChatList.h"
#include "windows/social/chat/ChatPanel.h"
#include "windows/social/chat/ChatTab.h"

#include <SDL.h>

namespace Com::Brenmoor::Talvane {

namespace {

// The interval at which WaitUntil tries its condition again: the default patience of 15 seconds
// allows about 300 steps.
constexpr double WaitStepSeconds = 0.05;
constexpr double TransitionSeconds = 0.6;
/// Between the two clicks of a double click, as a hand makes it.
constexpr double DoubleClickSeconds = 0.15;
constexpr int PinchFrames = 6;

/// Whether a press there gets to the control that the object is or lies in, before another one consumes it.
bool Reaches(Vector2 position, const SceneObject& object) {
    // The first element hit that either is the control or consumes input decides the answer; those
    // that let input through are passed over. An object that lies in no InputElement is therefore
    // never reached.
    const Ref<InputElement> control = object.GetInParents<InputElement>();
    for (const Ref<InputCamera>& camera : InputCamera::All()) {
        const InputItem press(*camera, std::make_shared<InputItem::InputData>(position));
        for (const Ref<InputElement>& element : camera->CastInputs(press)) {
            if (element == control || element->ConsumeInput) {
                return element == control;
            }
        }
    }
    return false;
}

/// A hand that goes for a button that has just come to spend gets there after its pause on taps.
bool TakesTapsNow(const SceneObject& object) {
    const Ref<GenericButton> button = object.GetInParents<GenericButton>();
    return !button || !button->IsHoldingTaps();
}

} // namespace

void Player::Tap(SceneObject& control) {
    TapAt(Reach(control));
}

void Player::Tap(std::string_view text) {
    // Written for each label looked at. The search stops at the first match, so after the wait
    // this holds the place of the label that passed, from the same frame as the check.
    Vector2 position;
    WaitUntil(Format("a control labelled \"{0}\" within reach", text), [&] {
        return std::ranges::any_of(Screen::Texts(), [&](const ShownText& shown) {
            position = shown.position;
            return Strings::EqualsIgnoreCase(shown.text, text) && Reaches(position, *shown.object) &&
                   TakesTapsNow(*shown.object);
        });
    });
    TapAt(position);
}

void Player::DoubleTap(SceneObject& control) {
    DoubleTapAt(Reach(control));
}

void Player::DoubleTapAt(Vector2 position) {
    TapAt(position);
    Wait(DoubleClickSeconds);
    TapAt(position);
}

void Player::TapAt(Vector2 position) {
    test.Tap(position);
    Finish();
}

void Player::Hold(SceneObject& control, double seconds) {
    HoldAt(Reach(control), seconds);
}

void Player::HoldAt(Vector2 position, double seconds) {
    test.Press(position);
    test.Advance(seconds, WaitStepSeconds);
    test.Release();
    Finish();
}

// Answers for this moment without waiting, and leaves out a button's pause on taps, which Reach
// checks in addition.
bool Player::CanTap(SceneObject& control) const {
    const std::optional<Vector2> position = Screen::PositionOf(control);
    return position && Reaches(*position, control);
}

Vector2 Player::Reach(SceneObject& control) {
    // The object may go away while time passes, so the reference is tested on each try. Its path
    // is read before the wait, so that a failure can still name it.
    const Ref<SceneObject> target = &control;
    WaitUntil(control.Path() + " within reach", [&] { return target && CanTap(*target) && TakesTapsNow(*target); });
    return PositionOf(*target);
}

void Player::Drag(Vector2 from, Vector2 to) {
    test.Drag(from, to);
    Finish();
}

void Player::Drag(SceneObject& from, SceneObject& to, const std::function<void()>& midway) {
    // Both ends are looked up before the press, since PositionOf may let time pass and that must
    // not happen with the finger down. An end that moves during the drag is not followed.
    const Vector2 start = PositionOf(from);
    const Vector2 end = PositionOf(to);
    test.Press(start);
    constexpr int Frames = 50;
    for (int frame = 1; frame <= Frames; ++frame) {
        // The cast keeps the fraction: dividing the integers would give 0 up to the last frame.
        // Frame 25 of 50 gives 0.5, which is where `midway` runs.
        test.MovePointer(Lerp(start, end, static_cast<float>(frame) / Frames));
        if (frame == Frames / 2 && midway) {
            midway();
        }
    }
    test.Release();
    Wait(0.2);
}

void Player::Pinch(Vector2 centre, float fromSpan, float toSpan) {
    // Each call gives both fingers the same phase, half the span to either side. With the centre
    // at x 500, a pinch from 100 to 400 begins at 450 and 550 and ends at 300 and 700.
    const auto touch = [&](float span, TouchPhase phase) {
        InputState::Push(TouchEvent{0, centre - Vector2(span / 2, 0), phase});
        test.Send(TouchEvent{1, centre + Vector2(span / 2, 0), phase});
    };
    touch(fromSpan, TouchPhase::Began);
    for (int frame = 1; frame <= PinchFrames; ++frame) {
        // The spans run evenly up to the last one, here 150, 200 and so on to 400. The fingers are
        // thus already at `toSpan` when they lift, and the end adds no movement.
        touch(Lerp(fromSpan, toSpan, Ratio(frame, PinchFrames)), TouchPhase::Moved);
    }
    touch(toSpan, TouchPhase::Ended);
    Finish();
}

void Player::TurnWheel(Vector2 position, float notches) {
    test.TurnWheel(position, notches);
    Finish();
}

void Player::Type(std::string text) {
    // A field may take the keyboard some frames after its tap. If none does, this ends the test
    // instead of sending text that no field would receive.
    WaitUntil("a field with the keyboard", SoftKeyboard::IsShown);
    test.Type(std::move(text));
    Finish();
}

void Player::TypeLetters(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        // Moves `offset` past one whole character, which may be several bytes: for "é" it goes
        // from 0 to 2, and both bytes are typed together. Cutting at single bytes would send
        // broken UTF-8.
        Utf8::Next(text, offset);
        Type(std::string(text.substr(start, offset - start)));
    }
}

void Player::Fill(const Component& field, std::string text) {
    Tap(field);
    // A press for each byte is enough, whatever the characters.
    for (std::size_t left = SoftKeyboard::Text().size(); left > 0; --left) {
        test.PressKey(Key::Backspace);
    }
    Type(std::move(text));
    PressKey(Key::Enter);
}

void Player::PressKey(Key key) {
    test.PressKey(key);
    Finish();
}

void Player::SwitchAway() {
    SendWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
}

void Player::SwitchBack() {
    SendWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
}

void Player::SendWindowEvent(std::uint8_t change) {
    // An off-screen game has no window, and so no queue of its events until one is asked for.
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = change}};
    // SDL returns 1 only when the event was queued; 0 means that a filter dropped it, and a
    // negative number is an error.
    if (SDL_PushEvent(&event) != 1) {
        GiveUp("a window event, which the desktop did not take");
    }
    // The frame has to run before the subsystem is released, because releasing the last hold on it
    // discards the events still queued.
    Finish();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void Player::Register(std::string name) {
    const Ref<Startup::RegisterView> view = WaitFor<Startup::RegisterView>();
    Fill(*view->usernameField, std::move(name));
    Tap(view->registerButton);
    WaitUntil("the home view", WorldController::IsViewingHome);
}

void Player::TapChatSpeaker(std::string_view name) {
    const Ref<Windows::Chat::ChatPanel> chat = WaitFor<Windows::Chat::ChatPanel>();
    Tap(chat->toggleButton);
    Wait(1.5);
    Tap(chat->globalButton);
    Wait(1.5);
    // The newest is in sight, below those that came before: the list is turned back to the latest of theirs.
    const std::vector<Ref<Windows::Chat::ChatItem>>& lines = chat->chatList->ChatItems();
    // Walks from the end of the list, so the first match is the speaker's newest line.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if ((*line)->Message().sender_id == name) {
            // Turns the wheel only while the name is out of reach, at most 20 times. If that was
            // not enough, the Tap below still waits with its own patience and then fails with a
            // picture.
            for (int turn = 0; !CanTap((*line)->sender->Object()) && turn < 20; ++turn) {
                TurnWheel(PositionOf(chat->chatList->Object()), 1);
                Wait(0.2);
            }
            Tap((*line)->sender);
            return;
        }
    }
    throw std::runtime_error(Format("{0} says nothing in the galaxy's channel", name));
}

void Player::Wait(double seconds) {
    test.Advance(seconds);
    test.Settle();
}

void Player::WaitUntil(std::string_view what, const std::function<bool()>& condition, double patienceSeconds) {
    // Lets outstanding traffic arrive before the first try, so a condition that already holds
    // costs no time on the test's clock.
    test.Settle();
    for (double waited = 0; !condition(); waited += WaitStepSeconds) {
        // Looked at only after the condition has failed, so there is at least one try even with a
        // patience of 0. A patience of 0.1 gives three tries, at 0, 0.05 and 0.1 seconds.
        if (waited >= patienceSeconds) {
            GiveUp(what);
        }
        Wait(WaitStepSeconds);
    }
}

bool Player::Sees(std::string_view piece) {
    // Asks only whether the label is within the view: one that lies beneath something else counts
    // as well.
    return std::ranges::any_of(Screen::Texts(),
                               [piece](const ShownText& shown) { return Strings::Contains(shown.text, piece); });
}

void Player::WaitForText(std::string_view piece, double patienceSeconds) {
    WaitUntil(
        Format("the text \"{0}\"", piece), [piece] { return Sees(piece); }, patienceSeconds);
}

// Waits only for the object to be on the screen, not for a press to reach it, so it also serves
// for things that are covered or take no input.
Vector2 Player::PositionOf(SceneObject& object) {
    const Ref<SceneObject> target = &object;
    WaitUntil(object.Path() + " on the screen", [&] { return target && Screen::PositionOf(*target); });
    return Screen::PositionOf(*target).value();
}

void Player::Screenshot(const std::string& name) {
    Wait(TransitionSeconds);
    test.Screenshot(name);
}

void Player::GiveUp(std::string_view what) {
    const testing::TestInfo& info = *testing::UnitTest::GetInstance()->current_test_info();
    // Names of parameterized tests contain slashes, which would read as folders in a file name:
    // "Opens/3" becomes "Opens-3".
    const std::string picture =
        Strings::Replace(Format("failed-{0}.{1}", info.test_suite_name(), info.name()), "/", "-");
    // Taken directly through the test, because the player's own Screenshot would first let time
    // pass and show a later moment than the failure.
    test.Screenshot(picture);
    throw std::runtime_error(
        Format("The player waited in vain for {0} (see screens/{1}.png).\n{2}", what, picture, Screen::Describe()));
}

/// One more frame, in which the game acts on what it has just been given.
void Player::Finish() {
    test.Step();
    test.Settle();
}

} // namespace Com::Brenmoor::Talvane
