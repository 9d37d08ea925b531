#pragma once

#include "base/TypeName.h"
#include "support/journeys/Screen.h"
#include "support/sandbox/SandboxTest.h"

#include <cstdint>

namespace Com::Brenmoor::Talvane {

/// Acts in a test as only a player can: it looks at the screen, and sends pointer and key events down the real input
/// path. Traffic has settled after each action.
///
/// Whatever it cannot find or reach within its patience ends the test, with the texts that were on the screen and a
/// picture of it in screens/failed-TEST.png. Positions are pixels from the bottom left corner.
class Player {
public:
    /// How long, on the test's clock, it waits for something to appear or to come within reach.
    static constexpr double PatienceSeconds = 15;

    explicit Player(SandboxTest& test) : test(test) {}

    /// Taps the control that the object is or lies in. One that stays covered, clipped or off the screen is a failure.
    /// A button that has only just come to spend credits is tapped once it takes taps, as a hand gets there no sooner.
    void Tap(SceneObject& control);
    void Tap(const Component& control) { Tap(control.Object()); }
    template <class T>
    void Tap(const Ref<T>& control) {
        Tap(*control);
    }
    /// Taps the first control within reach whose label reads exactly so, case aside.
    void Tap(std::string_view text);
    /// Clicks twice, quickly, where the control is: the second click lands on whatever the first put there.
    void DoubleTap(SceneObject& control);
    void DoubleTap(const Component& control) { DoubleTap(control.Object()); }
    void DoubleTapAt(Vector2 position);
    void TapAt(Vector2 position);
    /// Presses the control for that long before letting go.
    void Hold(SceneObject& control, double seconds);
    void HoldAt(Vector2 position, double seconds);
    /// Whether a tap in the middle of the control would reach it now.
    bool CanTap(SceneObject& control) const;

    void Drag(Vector2 from, Vector2 to);
    /// Presses the one object, glides over a second to the other as a hand does, and lets go. `midway` runs with the
    /// finger halfway.
    void Drag(SceneObject& from, SceneObject& to, const std::function<void()>& midway = {});
    /// Moves two fingers, level on either side of the centre, from one distance between them to another.
    void Pinch(Vector2 centre, float fromSpan, float toSpan);
    void TurnWheel(Vector2 position, float notches);

    /// Types into the field that has the keyboard.
    void Type(std::string text);
    /// The same one character at a time, as a keyboard sends them.
    void TypeLetters(std::string_view text);
    /// Taps the field, replaces its text and presses Enter.
    void Fill(const Component& field, std::string text);
    void PressKey(Key key);
    void Back() { PressKey(Key::Escape); }
    /// Turns to another program and back, as the desktop tells the game: through its window events.
    void SwitchAway();
    void SwitchBack();

    /// Types the name into the sign-in screen, presses its button, and waits to be at home.
    void Register(std::string name);
    /// Opens the chat on the galaxy's channel and taps the name on the newest line that `name` wrote there.
    void TapChatSpeaker(std::string_view name);

    /// Lets that much time pass.
    void Wait(double seconds);
    /// Lets time pass until the condition holds. `what` names it in a failure.
    void WaitUntil(std::string_view what, const std::function<bool()>& condition,
                   double patienceSeconds = PatienceSeconds);

    /// The first such view that is active and enabled, if there is one now.
    template <class View>
    static Ref<View> Find() {
        const std::vector<Ref<View>> views = Scene::FindAll<View>();
        const auto shown =
            std::ranges::find_if(views, [](const Ref<View>& view) { return view->IsActiveAndEnabled(); });
        return shown != views.end() ? *shown : Ref<View>();
    }
    template <class View>
    Ref<View> WaitFor(double patienceSeconds = PatienceSeconds) {
        WaitUntil(
            TypeName::Of(typeid(View)).name, [] { return static_cast<bool>(Find<View>()); }, patienceSeconds);
        return Find<View>();
    }
    template <class View>
    void WaitUntilGone() {
        WaitUntil("the end of " + TypeName::Of(typeid(View)).name, [] { return !Find<View>(); });
    }

    /// Whether a label on the screen holds that piece of text.
    static bool Sees(std::string_view piece);
    void WaitForText(std::string_view piece, double patienceSeconds = PatienceSeconds);

    /// Where the middle of the object is shown, once it is.
    Vector2 PositionOf(SceneObject& object);

    /// Lets transitions finish, and writes screens/NAME.png.
    void Screenshot(const std::string& name);

private:
    [[noreturn]] void GiveUp(std::string_view what);
    void SendWindowEvent(std::uint8_t change);
    Vector2 Reach(SceneObject& control);
    void Finish();

    SandboxTest& test;
};

} // namespace Com::Brenmoor::Talvane
