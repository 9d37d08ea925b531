/*
 * Plays the first tutorials against a sandbox station and checks what the player reads, who speaks
 * and when a prompt may start. The fixture builds an inactive page with one button and one marker;
 * a test adds tutorials to it, fills in their references, activates the page and steps frames.
 * Taps then go through the shared HelpPrompts instance, whose panel, floating message and cursor
 * show the current prompt. Whether a tutorial was viewed is kept in Preferences under a
 * "Tutorial_" key, so the tests clear such a key when a tutorial has to play again.
 */
#include "client/managers/StationManager.h"
#include "engine/canvas/UiRect.h"
#include "model/station/Station.h"
#include "net/client/Opcode.h"
#include "platform/Preferences.h"
#include "support/tutorials/ExampleTutorial.h"
#include "support/tutorials/TutorialIds.h"
#include "support/ui/GameViewTest.h"
#include "tutorials/BattleTutorial.h"
#include "tutorials/TutorialPlacement.h"
#include "tutorials/first/HomeTutorials.h"
#include "tutorials/first/MissionTutorials.h"
#include "tutorials/first/ReportTutorials.h"
#include "ui/input/InputElement.h"
#include "ui/kit/Kit.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/windows/ItemRewardsPopup.h"
#include "views/WorldController.h"
#include "windows/social/mail/FleetBattleReportWindow.h"

namespace Com::Brenmoor::Talvane {
namespace {

using Speaker = HelpPrompts::Conversation::Speaker;

/// The tutorials on a page of their own, with a button and a marker for every reference.
class FirstTutorials : public GameViewTest {
protected:
    // The page is switched off as soon as it exists, so that a test can add a tutorial and set its
    // references before activation lets it run. The button and the marker are created here once
    // and reused for whichever references a tutorial asks for.
    FirstTutorials() {
        ForgetTutorials();
        Ref<InputElement> button;
        page = Kit::Instantiate(Kit::CanvasScreen(0, {Kit::TextButton("Go").Bind(button).At(Kit::Anchor::Center)}));
        page->SetActive(false);
        target = button->Object();
        marker = page->Add<TutorialInterestLocation>();
    }

    template <class T>
    T& Place() {
        return page->Add<T>();
    }

    // The prompts are one shared instance, so what these helpers read belongs to whichever
    // tutorial is showing, not to one placed by the test.
    static HelpPrompts& Prompts() { return *HelpPrompts::Instance; }
    static TutorialStaticMessage& Panel() { return *Prompts().staticMessage; }
    static std::string Message() { return std::string(Panel().messageText->Text()); }
    // The point lies near a corner, well away from the button at the centre of the page, so the
    // tap means "anywhere on the screen".
    void TapBlocker() { Tap(Vector2(40, 40)); }
    // The position is read at the moment of the tap, because the cursor moves to its target.
    void TapCursor() { Tap(InterfaceTest::CenterOf(Prompts().cursor->Object())); }

    Ref<SceneObject> page;
    Ref<SceneObject> target;
    Ref<TutorialInterestLocation> marker;
};

} // namespace

TEST(WelcomeGreeting, NamesThePlayerInGreenWithoutTheNumberOfTheirId) {
    // The part from "#" on is dropped, so "Ann#4821" is greeted as "Ann". The texts around the
    // name are still keys at this point and are translated later.
    const std::string greeting = WelcomeTutorialView::Greeting("Ann#4821");
    EXPECT_EQ(greeting, "{T:Tutorial_WelcomeGreeting} <color=#00FF00>Ann</color>{T:Tutorial_WelcomeAccess}");
    // A name can look like a text key itself. The word joiner U+2060 after its brace keeps it from
    // being read as one, so the player sees the typed name and not a translated title.
    EXPECT_EQ(WelcomeTutorialView::Greeting("{T:Title_Mail}"),
              "{T:Tutorial_WelcomeGreeting} <color=#00FF00>{\u2060T:Title_Mail}</color>{T:Tutorial_WelcomeAccess}")
        << "a name is shown as it was typed";
}

TEST_F(FirstTutorials, TheWelcomeShowsTheHomeScreenAndEndsOnTheRedSun) {
    SignIn("Ann", Sandbox::AccountKind::NewPlayer);
    WelcomeTutorialView& welcome = Place<WelcomeTutorialView>();
    // One marker serves all six locations, since the test checks the texts and their order and not
    // where they appear.
    welcome.menuMessageLocation = welcome.stationMessageLocation = welcome.fleetMessageLocation = marker;
    welcome.menuBlockerLocation = welcome.stationBlockerLocation = welcome.fleetBlockerLocation = marker;
    page->SetActive(true);
    Step();
    ASSERT_TRUE(welcome.IsViewing());
    // The keys of the greeting have been replaced by English text here, while the colour tag
    // around the name remains.
    EXPECT_EQ(Message(), "Welcome to VX: Quillon <color=#00FF00>Ann</color>.\nYou now have access to your own Station "
                         "and Fleets.\nLet's get you up to speed.");

    // The first tap leaves the greeting and brings up the first framed message, and the next two
    // taps bring up the others. The loop therefore ends with the third message still showing.
    for (const char* text : {"This is the main menu", "Here is your Station menu", "Lastly, from here"}) {
        TapBlocker();
        EXPECT_TRUE(Prompts().highlightBlocker->Object().IsActiveSelf()) << text;
        EXPECT_TRUE(Prompts().floatingMessage->messageText->Text().starts_with(text));
    }
    // This tap leaves the last framed message and returns to the panel. Its speaker is noted
    // before any further tap, so two more taps give three speakers.
    TapBlocker();
    std::vector<Speaker> speakers{Panel().CurrentSpeaker};
    for (int tap = 0; tap < 2; ++tap) {
        TapBlocker();
        speakers.push_back(Panel().CurrentSpeaker);
    }
    EXPECT_EQ(speakers, (std::vector{Speaker::Advisor, Speaker::RedSun, Speaker::Advisor}));
    // The seventh tap in all closes the last message, and with it the tutorial.
    TapBlocker();
    EXPECT_TRUE(welcome.HasViewed());
    EXPECT_FALSE(HelpPrompts::IsShowingHelp());
}

TEST_F(FirstTutorials, TheHomeTutorialsWaitForTheirOwnConditions) {
    CreateWorld();
    Sandbox::Account& ann = SignIn("Ann", Sandbox::AccountKind::NewPlayer);
    ViewGalaxyTutorial& galaxy = Place<ViewGalaxyTutorial>();
    galaxy.cursorGalaxyMessage = marker->Object();
    ViewMissionsTutorial& missions = Place<ViewMissionsTutorial>();
    missions.newsMenuButton = missions.newsMenuMessage = marker;
    page->SetActive(true);

    // Two frames pass with the galaxy tutorial's message set but its button missing, which must
    // hold it back without an error.
    Step(2);
    EXPECT_FALSE(galaxy.IsViewing()) << "no galaxy button to point at";
    galaxy.cursorGalaxyButton = target;
    Step();
    ASSERT_TRUE(galaxy.IsViewing());
    EXPECT_FALSE(missions.IsViewing());
    galaxy.End();

    // The galaxy prompt is gone by now, so it can no longer be what keeps the missions tutorial
    // waiting.
    Step(2);
    EXPECT_FALSE(missions.IsViewing()) << "the mission is not won yet";
    // The change is made on the sandbox account and then published, so that the client learns of
    // it as it would from the station.
    ann.station.missions.complete = true;
    Publish();
    Step();
    EXPECT_TRUE(missions.IsViewing());
    EXPECT_TRUE(Prompts().cursor->Object().IsActiveSelf());
}

TEST_F(FirstTutorials, ABattleThatStartsUnderAPromptBeginsNoTutorialAndALaterOneAsksAgain) {
    SignIn("Ann", Sandbox::AccountKind::NewPlayer);
    BattleTutorial& battle = Place<BattleTutorial>();
    ExampleTutorial& other = Place<ExampleTutorial>();
    other.target = target;
    other.anchor = target;
    other.marker = marker;
    page->SetActive(true);
    // Begin is called by hand with no forcing, and its prompt then occupies the screen.
    other.Begin(false);
    ASSERT_TRUE(HelpPrompts::IsShowingHelp());

    // A begin that is turned away must not count as viewed. If it did, the second call below would
    // find the tutorial spent and the player would never see it.
    battle.Begin(false);
    EXPECT_FALSE(battle.IsViewing());
    EXPECT_FALSE(battle.HasViewed());
    other.End();

    battle.Begin(false);
    ASSERT_TRUE(battle.IsViewing());
    // The first message is there without a tap, so three taps complete a list of four.
    std::vector<std::string> messages{Message()};
    for (int tap = 0; tap < 3; ++tap) {
        TapBlocker();
        messages.push_back(Message());
    }
    EXPECT_EQ(messages,
              (std::vector<std::string>{
                  "Our Fleet is engaged in Battle!\nLet's go over the basics.",
                  "<color=#FF0000>Tap and Drag</color> to issue orders to your ships.\nDrag to a position to "
                  "move.\nDrag to an enemy ship to attack.",
                  "Selecting a ship will show its <color=#FF0000>Abilities</color>, activate abilities by "
                  "tapping their icon.",
                  "You can change to a <color=#FF0000>Manual Camera</color> by tapping the Camera icon at the "
                  "top of the screen.",
              }));
    // The fourth tap has no message left to show and ends the tutorial, which stores it as viewed.
    TapBlocker();
    EXPECT_TRUE(battle.HasViewed());
    EXPECT_FALSE(battle.IsViewing());
}

TEST_F(FirstTutorials, TheRedSunSpeaksOnlyOfAFightAgainstIt) {
    // The two flags are separate because a draw against the Red Sun shows nothing and still uses
    // the tutorial up, while a fight against someone else leaves it for a later report.
    struct Case {
        const char* what;
        std::optional<std::string> defender;
        BattleState state;
        bool shows;
        bool spent;
    };
    for (const Case& fight : {
             Case{"a win", "_Red Sun", BattleState::AttackerWin, true, true},
             Case{"a loss", "_Red Sun", BattleState::DefenderWin, true, true},
             Case{"a draw", "_Red Sun", BattleState::Draw, false, true},
             Case{"another enemy", "_Night Raven", BattleState::AttackerWin, false, false},
             Case{"no corporation", std::nullopt, BattleState::AttackerWin, false, false},
         }) {
        SCOPED_TRACE(fight.what);
        // A case that spends the tutorial leaves its key behind. Without this line the loss would
        // show nothing, because the win before it had been viewed.
        Preferences::Remove("Tutorial_FleetReportChat");
        // The first round signs in, and later rounds find the station ready and keep the same
        // session.
        if (!StationManager::IsReadyForGameView()) {
            SignIn("Ann", Sandbox::AccountKind::NewPlayer);
        }
        // The window's object stays inactive for the whole round. The tutorial needs the report it
        // holds, not a window on the screen.
        SceneObject& reportObject = SceneObject::Create("Report");
        reportObject.SetActive(false);
        Windows::FleetBattleReportWindow& report = reportObject.Add<Windows::FleetBattleReportWindow>();
        report.report = BattleReport{.defendingCorpId = fight.defender, .state = fight.state};
        FleetReport_ChatTutorial& chat = Place<FleetReport_ChatTutorial>();
        chat.autoPlay = true;
        chat.reportWindow = report;
        page->SetActive(true);
        Step();
        EXPECT_EQ(HelpPrompts::IsShowingHelp(), fight.shows);
        // The Red Sun speaks first and the advisor answers, so two taps are needed to clear the
        // prompt.
        if (fight.shows) {
            EXPECT_EQ(Panel().CurrentSpeaker, Speaker::RedSun);
            TapBlocker();
            EXPECT_EQ(Panel().CurrentSpeaker, Speaker::Advisor);
            TapBlocker();
            EXPECT_FALSE(HelpPrompts::IsShowingHelp());
        }
        EXPECT_EQ(chat.HasViewed(), fight.spent);
        // The page goes inactive before its tutorial is removed, and a frame passes after the
        // report is destroyed. The next round can then place a new pair on the same page without
        // meeting the old one.
        page->SetActive(false);
        chat.DestroyComponent();
        reportObject.Destroy();
        Step();
    }
}

TEST_F(FirstTutorials, AfterADrawTheRedSunSaysNothingOfALaterWin) {
    SignIn("Ann", Sandbox::AccountKind::NewPlayer);
    SceneObject& reportObject = SceneObject::Create("Report");
    reportObject.SetActive(false);
    Windows::FleetBattleReportWindow& report = reportObject.Add<Windows::FleetBattleReportWindow>();
    report.report = BattleReport{.defendingCorpId = "_Red Sun", .state = BattleState::Draw};
    FleetReport_ChatTutorial& chat = Place<FleetReport_ChatTutorial>();
    chat.reportWindow = report;
    page->SetActive(true);
    Step();
    ASSERT_TRUE(chat.HasViewed());

    // The same report now describes a win, which would make the Red Sun speak if the draw had not
    // already spent the tutorial.
    report.report->state = BattleState::AttackerWin;
    // Switching the page off and on stands for opening the report again, and gives the tutorial a
    // new chance to start.
    page->SetActive(false);
    page->SetActive(true);
    Step(3);
    EXPECT_FALSE(HelpPrompts::IsShowingHelp());
}

TEST_F(FirstTutorials, ATutorialWaitsForOneOfAnotherTemplateThroughAStandIn) {
    SignIn("Ann", Sandbox::AccountKind::NewPlayer);
    ExampleTutorial& later = Place<ExampleTutorial>();
    later.autoPlay = true;
    later.target = later.anchor = target;
    later.marker = marker;
    FleetReport_InfoTutorial& standIn = RequireViewed<FleetReport_InfoTutorial>(later);
    page->SetActive(true);
    Step(3);
    EXPECT_EQ(later.begins, 0);
    EXPECT_FALSE(standIn.IsViewing()) << "the stand-in never plays";

    Preferences::SetInt("Tutorial_FleetReportMain", 1);
    Step();
    EXPECT_EQ(later.begins, 1);
}

TEST_F(FirstTutorials, CollectingAMissionHoldsThePromptUntilTheReply) {
    Sandbox::Account& ann = SignIn("Ann", Sandbox::AccountKind::NewPlayer);
    Missions_CollectTutorial& collect = Place<Missions_CollectTutorial>();
    collect.missionCollectButton = collect.missionCollectMessage = marker;
    page->SetActive(true);
    Step(2);
    EXPECT_FALSE(collect.IsViewing()) << "nothing to collect yet";

    ann.station.missions.complete = true;
    Publish();
    Step();
    ASSERT_TRUE(collect.IsViewing());
    // The request arrives but gets no answer, which keeps the tutorial in the state between the
    // tap and the reply for as long as the test needs.
    sandbox.station.StaySilent(Opcode::CollectMission);
    TapCursor();
    Step(3);
    EXPECT_EQ(sandbox.station.Received(Opcode::CollectMission).size(), 1);
    EXPECT_TRUE(HelpPrompts::IsShowingHelp()) << "the message and the blocker wait for the reply";
    EXPECT_TRUE(Prompts().floatingMessage->IsVisible());
    EXPECT_TRUE(collect.IsViewing());

    // Its page closes before the reply, which then changes nothing.
    page->SetActive(false);
    // Closing the page ends the tutorial at once, although the reply is still outstanding.
    EXPECT_TRUE(collect.HasViewed());
    // The held reply goes out now, to a tutorial that has already ended. The station's own mission
    // still moves on, as its number shows.
    sandbox.station.Resume(Opcode::CollectMission);
    Settle();
    EXPECT_EQ(ann.station.missions._id, 1);
    EXPECT_FALSE(HelpPrompts::IsShowingHelp());
    EXPECT_TRUE(Scene::FindAll<Windows::ItemRewardsPopup>().empty()) << "no rewards over another screen";

    // A refusal ends it as well, with nothing to show.
    Preferences::Remove("Tutorial_CollectMission");
    // With the stored key removed and the mission complete again, the tutorial's conditions hold a
    // second time.
    ann.station.missions.complete = true;
    Publish();
    page->SetActive(true);
    Step();
    ASSERT_TRUE(collect.IsViewing());
    // This time the station answers with an error, and the tutorial must not stay open waiting for
    // a success.
    sandbox.station.Refuse(Opcode::CollectMission, RequestError(500, "Try later"));
    TapCursor();
    Settle();
    EXPECT_TRUE(collect.HasViewed());
    EXPECT_FALSE(HelpPrompts::IsShowingHelp());
    EXPECT_TRUE(Scene::FindAll<Windows::ItemRewardsPopup>().empty());
}

} // namespace Com::Brenmoor::Talvane
