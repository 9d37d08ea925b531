/*
 * Exercises the rules shared by tutorials through an example that counts its begins and ends and
 * records the step it has reached. A placed tutorial waits on an inactive page; once the page is
 * active, a frame on which all its conditions hold begins it. Its prompts then run in order: a
 * conversation on the panel, a cursor that wants a tap on itself, and a framed message that any
 * tap closes. Ending stores the tutorial as viewed under its id, and ending also happens when the
 * page closes. The tests take these rules one at a time, then break them on purpose with lost
 * targets and wrong clocks.
 */
#include "client/managers/StationManager.h"
#include "engine/canvas/UiRect.h"
#include "engine/text/TextRenderer.h"
#include "model/Clock.h"
#include "model/station/Station.h"
#include "platform/Preferences.h"
#include "support/tutorials/ExampleTutorial.h"
#include "support/ui/GameViewTest.h"
#include "ui/input/InputElement.h"
#include "ui/kit/Kit.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/windows/PauseWindow.h"
#include "ui/windows/WindowController.h"

#include <vector>

namespace Com::Brenmoor::Talvane {
namespace {

using Kit::Anchor;

class Tutorials : public GameViewTest {
protected:
    /// A page with a button to point at and a marker to frame, holding an auto-play tutorial. It starts inactive.
    ExampleTutorial& Place(const std::string& id = "Example") {
        // These are filled in when the page is instantiated, and can be used from then on. The
        // wide gap between the two buttons lets a test tap Restart while the cursor stands over
        // Go.
        Ref<InputElement> go;
        Ref<InputElement> restart;
        SceneObject& page =
            Kit::Instantiate(Kit::CanvasScreen(0, {Kit::Row({
                                                                Kit::TextButton("Go").Bind(go),
                                                                Kit::Node("Gap").Width(480),
                                                                Kit::TextButton("Restart").Bind(restart),
                                                            })
                                                       .At(Anchor::Center)}));
        page.SetActive(false);
        ExampleTutorial& tutorial = page.Add<ExampleTutorial>();
        tutorial.id = id;
        tutorial.autoPlay = true;
        // No anchor is set here; a test that needs one assigns it itself before activating the
        // page.
        tutorial.target = go->Object();
        tutorial.restartButton = restart;
        tutorial.marker = page.Add<TutorialInterestLocation>();
        return tutorial;
    }

    static HelpPrompts& Prompts() { return *HelpPrompts::Instance; }
    // The tutorial sits directly on the page's root object, so switching that object on or off
    // opens or closes the whole page.
    static SceneObject& Page(const ExampleTutorial& tutorial) { return tutorial.Object(); }
    void TapBlocker() { Tap(Vector2(40, 40)); }
    void TapCursor() { Tap(InterfaceTest::CenterOf(Prompts().cursor->Object())); }
    // This is a position on the prompts' own canvas, so it compares with CanvasPositionOf and not
    // with a target's own coordinates.
    Vector2 CursorPosition() const { return Prompts().cursor->Object().Get<UiRect>()->AnchoredPosition(); }
};

} // namespace

TEST_F(Tutorials, BeginOnlyOnAFrameOnWhichTheGateHolds) {
    ExampleTutorial& tutorial = Place();
    Page(tutorial).SetActive(true);
    Step();
    EXPECT_EQ(tutorial.begins, 0) << "not before the game view is ready";
    // The page is closed before signing in, so that the cases below start from a fresh activation.
    Page(tutorial).SetActive(false);

    SignIn("Ann", Sandbox::AccountKind::NewPlayer);
    // Enabled and left within one frame: the tutorial is neither begun nor spent.
    Page(tutorial).SetActive(true);
    Page(tutorial).SetActive(false);
    // The frame comes after the page has closed again, so a begin left pending by the activation
    // would show up here.
    Step();
    EXPECT_EQ(tutorial.begins, 0);
    EXPECT_FALSE(TutorialBehaviour::HasViewedTutorial("Example"));

    tutorial.mayShow = false;
    Page(tutorial).SetActive(true);
    Step(3);
    EXPECT_EQ(tutorial.begins, 0) << "a tutorial's own condition holds it back";
    tutorial.mayShow = true;
    Step();
    EXPECT_EQ(tutorial.begins, 1);
    EXPECT_TRUE(tutorial.IsViewing());
    EXPECT_TRUE(HelpPrompts::IsShowingHelp());
    // A prompt counts as something lying over the windows, which is also how other code can tell
    // that the screen is busy.
    EXPECT_FALSE(WindowController::IsOverlayClear());

    // Closing its page in the middle ends it: the prompt goes and the rest is never shown.
    Page(tutorial).SetActive(false);
    // No frame has been stepped since the page closed, so the prompt must be gone as part of the
    // deactivation itself.
    EXPECT_FALSE(HelpPrompts::IsShowingHelp());
    EXPECT_TRUE(TutorialBehaviour::HasViewedTutorial("Example"));
    Preferences::Unload();
    EXPECT_TRUE(TutorialBehaviour::HasViewedTutorial("Example")) << "on disk already, as a kill leaves it";
    EXPECT_EQ(tutorial.ends, 1);
    Page(tutorial).SetActive(true);
    Step(3);
    EXPECT_EQ(tutorial.begins, 1) << "a viewed tutorial stays viewed";

    // Ending one that is not viewing stores and reports nothing.
    Preferences::SetInt("Tutorial_Example", 0);
    tutorial.mayShow = false;
    // The stored value was just cleared, so a write by this call would show in the check below.
    tutorial.End();
    EXPECT_EQ(tutorial.ends, 1);
    EXPECT_EQ(Preferences::GetInt("Tutorial_Example"), 0);
}

TEST_F(Tutorials, OneAtATimeAndInTheirOrder) {
    SignIn("Ann", Sandbox::AccountKind::NewPlayer);
    ExampleTutorial& first = Place("First");
    ExampleTutorial& second = Place("Second");
    ExampleTutorial& third = Place("Third");
    // The third tutorial names the first as a requirement, while the first one's page is still
    // closed. Being open and ready is therefore not enough for it to start.
    third.required = {first};
    Page(second).SetActive(true);
    Page(third).SetActive(true);
    Step();
    EXPECT_EQ(second.begins, 1);
    EXPECT_EQ(third.begins, 0) << "it waits for the first to be viewed";

    // Both the first and the third now wait on open pages while the second one's prompt is up.
    Page(first).SetActive(true);
    Step(3);
    EXPECT_EQ(first.begins, 0) << "nothing starts while another tutorial's prompt shows";
    second.End();
    Step();
    EXPECT_EQ(first.begins, 1) << "it starts on the first frame after";
    first.End();
    // Ending the first both clears the screen and meets the requirement, so a single frame is
    // enough.
    Step();
    EXPECT_EQ(third.begins, 1);

    // Two tutorials of one id share what is stored.
    ExampleTutorial& again = Place("First");
    // With the third one's prompt out of the way, nothing but the viewed state stored for "First"
    // can hold this new copy back.
    third.End();
    Page(again).SetActive(true);
    Step(3);
    EXPECT_EQ(again.begins, 0);
}

TEST_F(Tutorials, AnOlderStationSeesOneOnlyThroughItsRestartButton) {
    SignIn("Ann", Sandbox::AccountKind::NewPlayer);
    EXPECT_TRUE(TutorialBehaviour::ShouldViewTutorials());
    // A station exactly TutorialDays old is past the limit, so this moves it just outside the
    // period.
    StationManager::station->dateAdded = Clock::UtcNow().AddDays(-TutorialBehaviour::TutorialDays);
    EXPECT_FALSE(TutorialBehaviour::ShouldViewTutorials());
    ExampleTutorial& tutorial = Place();
    Page(tutorial).SetActive(true);
    Step(3);
    EXPECT_EQ(tutorial.begins, 0);

    // The tap does not begin the tutorial directly. It leaves a request, which the next frame
    // takes up.
    Tap(tutorial.restartButton);
    Step();
    EXPECT_EQ(tutorial.begins, 1) << "its restart button lets it play for an older station";
    EXPECT_FALSE(tutorial.ForceViewRequested) << "a successful begin clears the request";
    tutorial.End();
    EXPECT_TRUE(tutorial.HasViewed());

    // The earlier request was used up by the begin above, so forcing now stands alone and isn't
    // enough.
    tutorial.Begin(true);
    EXPECT_EQ(tutorial.begins, 1) << "forcing does not pass the gate of an older station";
    // The request is back but the tutorial's own condition is switched off, which shows that the
    // two are checked separately.
    tutorial.ForceViewRequested = true;
    tutorial.mayShow = false;
    tutorial.Begin(true);
    EXPECT_EQ(tutorial.begins, 1) << "nor a closed gate";
    tutorial.mayShow = true;
    // With the request set and the condition open, forcing skips the one check that is left, that
    // the tutorial was already viewed.
    tutorial.Begin(true);
    EXPECT_EQ(tutorial.begins, 2) << "a viewed tutorial plays again when forced";
}

/// Days by which the device's clock runs ahead of the server's (behind when negative).
class TutorialsOnAWrongDeviceClock : public Tutorials, public testing::WithParamInterface<int> {};

TEST_P(TutorialsOnAWrongDeviceClock, TheStationsAgeIsTheServersToSay) {
    // The sign is turned round because the parameter says how far the device is ahead: for 20 the
    // station's clock is set 20 days behind the device's.
    sandbox.station.SetClockOffset(TimeSpan::FromDays(-GetParam()));
    SignIn("Ann", Sandbox::AccountKind::NewPlayer);
    Step();
    // The client must have taken over the station's time before ages are compared. For 20 days
    // that is an offset of about -1,728,000 seconds.
    ASSERT_NEAR(Clock::NTPOffset, TimeSpan::FromDays(-GetParam()).TotalSeconds(), 1)
        << "the session follows the server";

    struct Case {
        double ageDays;
        bool shows;
    };
    // The ages lie close on both sides of 14 days. Reckoned by a device 20 days ahead, the station
    // of half a day would seem 20.5 days old and be refused; by one 20 days behind, the station of
    // 30 days would seem 10 and be let in.
    for (const Case& age : {Case{0.5, true}, Case{13.9, true}, Case{14.1, false}, Case{30, false}}) {
        // The date is counted back from the station's clock, not the device's, so the age is the
        // same for each parameter.
        StationManager::station->dateAdded = sandbox.station.Now().AddDays(-age.ageDays);
        EXPECT_EQ(TutorialBehaviour::ShouldViewTutorials(), age.shows) << "a station " << age.ageDays << " days old";
    }
}

// Zero is the plain case with both clocks agreeing, and the others err in both directions by more
// than the 14 days.
INSTANTIATE_TEST_SUITE_P(AheadOrBehind, TutorialsOnAWrongDeviceClock, testing::Values(0, 20, -20));

TEST_F(Tutorials, AConversationTakesATapForEachMessage) {
    SignIn("Ann", Sandbox::AccountKind::NewPlayer);
    ExampleTutorial& tutorial = Place();
    Page(tutorial).SetActive(true);
    Step();
    TutorialStaticMessage& panel = *Prompts().staticMessage;
    ASSERT_TRUE(panel.IsVisible());
    EXPECT_EQ(panel.CurrentSpeaker, TutorialStaticMessage::Speaker::Advisor);
    EXPECT_EQ(panel.RevealedCharacters(), 3u) << "the first message shows without a tap, typed out";
    EXPECT_FLOAT_EQ(panel.advisorContainer->AnchoredPosition().x, TutorialStaticMessage::AvatarOnscreenPosition);
    // The Red Sun stands on the opposite side, so its x is negated before it is compared with the
    // same constants.
    EXPECT_FLOAT_EQ(-panel.redSunContainer->AnchoredPosition().x, TutorialStaticMessage::AvatarOffscreenPosition);
    // Three characters were showing, and four frames add twelve.
    Step(4);
    EXPECT_EQ(panel.RevealedCharacters(), 15u) << "three characters a frame";

    // The step stays at 1, since the tap moves on within the conversation. The low count shows
    // that the second message began typing from its own start.
    TapBlocker();
    EXPECT_EQ(tutorial.step, 1);
    EXPECT_EQ(panel.CurrentSpeaker, TutorialStaticMessage::Speaker::RedSun);
    EXPECT_LT(panel.RevealedCharacters(), 10u) << "the tap skipped the rest of the typing";
    // The two avatars slide in and out over time, so time has to pass before their places are
    // compared, and then with a tolerance.
    Advance(2);
    EXPECT_NEAR(-panel.redSunContainer->AnchoredPosition().x, TutorialStaticMessage::AvatarOnscreenPosition, 1);
    EXPECT_NEAR(panel.advisorContainer->AnchoredPosition().x, TutorialStaticMessage::AvatarOffscreenPosition, 1);

    TapBlocker();
    EXPECT_EQ(tutorial.step, 2) << "the tap after the last message completes the prompt";
    EXPECT_FALSE(panel.IsVisible());
}

TEST_F(Tutorials, TheTypingCountsLettersAsTheyAreDrawnNotBytesOrMarkup) {
    SignIn("Ann", Sandbox::AccountKind::NewPlayer);
    // The conversation is set directly, without a tutorial, and its callback does nothing because
    // only the typing matters.
    Prompts().SetConversation("¡Pon <color=#FF0000>recompensas</color> ya, señoría!", [] {});
    const TutorialStaticMessage& panel = *Prompts().staticMessage;
    const TextRenderer& text = panel.messageText->TextMesh();
    ASSERT_EQ(text.CharacterCount(), 29u) << "an accented letter is one character and a tag none";

    // A count is taken before its frame is stepped, so the list starts with the 3 shown at once.
    // After nine entries it stands at 27; the next three letters would make 30, which is cut to
    // 29, and the last two entries show that it stays there.
    std::vector<std::size_t> revealed;
    for (int frame = 0; frame < 12; ++frame) {
        revealed.push_back(panel.RevealedCharacters());
        Step();
    }
    EXPECT_EQ(revealed, (std::vector<std::size_t>{3, 6, 9, 12, 15, 18, 21, 24, 27, 29, 29, 29}))
        << "three letters a frame, ending with the last one drawn";
}

TEST_F(Tutorials, OnlyATapOnTheCursorCompletesItsStep) {
    SignIn("Ann", Sandbox::AccountKind::NewPlayer);
    ExampleTutorial& tutorial = Place();
    Page(tutorial).SetActive(true);
    Step();
    // Two taps finish the conversation, and the cursor step is the second one.
    TapBlocker();
    TapBlocker();
    ASSERT_EQ(tutorial.step, 2);
    Advance(2);
    EXPECT_NEAR(CursorPosition().x, Prompts().CanvasPositionOf(*tutorial.target).x, 1) << "it glided to the target";
    EXPECT_NEAR(CursorPosition().y, Prompts().CanvasPositionOf(*tutorial.target).y, 1);

    int goes = 0;
    // The counter is attached to the button under the cursor, to tell a tap on the cursor from a
    // click that reaches the button.
    tutorial.target->Get<InputElement>()->OnClick.Add(&tutorial, [&](InputElement&, InputItem&) { ++goes; });
    // The first tap misses the cursor by 150 units, and the second aims at a real button elsewhere
    // on the page. Neither may finish the step.
    Tap(InterfaceTest::CenterOf(Prompts().cursor->Object()) + Vector2(0, 150));
    Tap(tutorial.restartButton);
    EXPECT_EQ(tutorial.step, 2) << "a tap beside the cursor does nothing";
    EXPECT_FALSE(tutorial.ForceViewRequested) << "the blocker kept the tap from what lies under it";

    // The cursor takes the tap itself: the step moves on, yet the button beneath it counts no
    // click.
    TapCursor();
    EXPECT_EQ(tutorial.step, 3);
    EXPECT_EQ(goes, 0);
    EXPECT_TRUE(Prompts().highlightBlocker->Object().IsActiveSelf());
    // A marker of the default size, 7.87 by 3.14 world units, seen through the interface's camera.
    EXPECT_NEAR(Prompts().highlightBlocker->Size().x, 7.87F * Kit::Theme::PixelsPerUnit, 0.5F);
    EXPECT_NEAR(Prompts().highlightBlocker->Size().y, 3.14F * Kit::Theme::PixelsPerUnit, 0.5F);
    TapBlocker();
    EXPECT_EQ(tutorial.ends, 1) << "any tap completes a framed message";
    EXPECT_FALSE(HelpPrompts::IsShowingHelp());
    // The same button now receives its click, so ending the tutorial has also removed the blocker.
    Tap(tutorial.target->Get<InputElement>());
    EXPECT_EQ(goes, 1) << "the screen is free again";
}

TEST_F(Tutorials, TheBackButtonWaitsForThePrompt) {
    SignIn("Ann", Sandbox::AccountKind::NewPlayer);
    ExampleTutorial& tutorial = Place();
    Page(tutorial).SetActive(true);
    Step();
    // The key is pressed while the conversation shows, and the frame after it is where a back
    // action would take effect.
    PressKey(Key::Escape);
    Step();
    EXPECT_TRUE(tutorial.IsViewing());
    EXPECT_EQ(tutorial.step, 1);
    EXPECT_TRUE(Prompts().staticMessage->IsVisible());
    EXPECT_FALSE(Scene::FindAll<PauseWindow>().at(0)->container->IsActiveSelf()) << "no pause panel over the prompt";
}

TEST_F(Tutorials, ADestroyedTargetLeavesThePromptWhereItWasAndItsTapStillWorks) {
    SignIn("Ann", Sandbox::AccountKind::NewPlayer);
    ExampleTutorial& tutorial = Place();
    // The anchor gets a screen of its own, so it can be destroyed without touching the tutorial's
    // page.
    tutorial.anchor = Kit::Instantiate(Kit::CanvasScreen(0, {Kit::Body("Anchor").At(Anchor::Top, 0, -120)}));
    Page(tutorial).SetActive(true);
    Step();
    TapBlocker();
    TapBlocker();
    // The cursor is given time to travel before its target disappears.
    Advance(1);
    tutorial.target->Destroy();
    tutorial.anchor->Destroy();
    // One frame lets the prompt notice the loss. The position is recorded after that, so the
    // comparison shows that the cursor stays put from then on.
    Step();
    const Vector2 before = CursorPosition();
    Advance(1);
    EXPECT_FALSE(Prompts().IsFollowingTarget());
    EXPECT_EQ(CursorPosition(), before);
    // The tap aims at the cursor and not at the target, so the step can still be completed and the
    // player isn't stuck behind the blocker.
    TapCursor();
    EXPECT_EQ(tutorial.step, 3);

    // The framed message loses its marker in the same way while it is showing, and the next tap
    // must still end the tutorial.
    tutorial.marker->DestroyComponent();
    Advance(1);
    TapBlocker();
    EXPECT_EQ(tutorial.ends, 1);
    EXPECT_FALSE(HelpPrompts::IsShowingHelp());
    EXPECT_FALSE(Prompts().interactionBlocker->Object().IsActiveSelf());
}

} // namespace Com::Brenmoor::Talvane
