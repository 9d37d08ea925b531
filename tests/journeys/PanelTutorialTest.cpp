/*
 * Plays the guided panel tutorials through a simulated player and checks when a prompt appears,
 * what its frame lies over and that finishing it is recorded. The fixture clears the stored record
 * of six tutorial ids, so they count as unseen. A journey then opens a window, waits for the
 * prompt, taps it on and, in most cases, calls Finish with the id. Preferences hold the record of
 * what was viewed, while the prompt itself is shared through HelpPrompts, so a journey that opens
 * two tutorials finishes the first before it waits for the second.
 */
#include "engine/canvas/UiRect.h"
#include "engine/render/Display.h"
#include "platform/Preferences.h"
#include "startup/home/GameMenu.h"
#include "startup/settings/SettingsWindow.h"
#include "support/journeys/JourneyTest.h"
#include "tutorials/HelpPrompts.h"
#include "tutorials/TutorialBehaviour.h"
#include "tutorials/panels/PanelTutorials.h"
#include "ui/alerts/StaticAlertManager.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/input/InputElement.h"
#include "ui/input/ScrollingArea.h"
#include "ui/text/Translation.h"
#include "ui/text/UsernameDisplay.h"
#include "windows/social/events/GoalEventWindow.h"
#include "windows/social/missions/DailyMissionsView.h"
#include "windows/social/missions/LoginNoticeWindow.h"
#include "windows/social/missions/MissionsWindow.h"
#include "windows/social/users/BannedUserList.h"
#include "windows/social/users/ReportPlayerPopup.h"
#include "windows/social/users/UserProfilePopup.h"

namespace Com::Brenmoor::Talvane {
namespace {

// The fixture puts PreferencesPrefix before an id to get its preference key, so the spelling here
// has to match the id that HasViewedTutorial is asked about. A tutorial left out of this list is
// not reset by the fixture.
constexpr std::array PanelTutorials{"DailyMissions", "GoalEventInfo",        "GoalEventLeaders",
                                    "UserProfile",   "ReportPlayerTutorial", "SettingsMain"};

/// A new player who has yet to see the tutorials of the feature windows.
class PanelTutorial : public JourneyTest {
protected:
    PanelTutorial() {
        Remember("Ann", Sandbox::AccountKind::NewPlayer);
        for (const std::string_view id : PanelTutorials) {
            Preferences::Remove(std::string(TutorialBehaviour::PreferencesPrefix) + std::string(id));
        }
    }

    static HelpPrompts& Prompts() { return *HelpPrompts::Instance; }

    static bool Viewed(std::string_view id) { return TutorialBehaviour::HasViewedTutorial(id); }

    void WaitForPrompt() {
        // The fixed wait after the condition gives the prompt time to settle before positions are
        // compared or the next tap is sent.
        player.WaitUntil("a tutorial prompt", HelpPrompts::IsShowingHelp);
        player.Wait(1.5);
    }

    /// The day's notice greets this player, whose first tutorials are seen.
    void DismissLoginNotice() {
        player.WaitFor<Windows::Missions::LoginNoticeWindow>();
        // Back is pressed only once the notice is up, and the wait after it keeps the next tap
        // from meeting a window that is still closing.
        player.Back();
        player.WaitUntilGone<Windows::Missions::LoginNoticeWindow>();
    }

    /// Any tap moves a guided panel on.
    void TapOn() {
        // The point is fixed and unrelated to the framed element, so moving on does not depend on
        // hitting what is framed.
        player.TapAt({60, 60});
        player.Wait(1.5);
    }

    /// The frame lies over the element, as the player sees them.
    void ExpectFramed(SceneObject& element) {
        EXPECT_TRUE(Prompts().highlightBlocker->Object().IsActiveInHierarchy());
        // Positions are compared by straight distance, which must stay below 40: an offset of 30
        // by 20 is about 36 and passes, while 30 by 30 is about 42 and fails.
        EXPECT_LT(glm::distance(player.PositionOf(Prompts().highlightBlocker->Object()), player.PositionOf(element)),
                  40)
            << element.Name();
    }

    /// Taps through the rest of the tutorial.
    void Finish(std::string_view id) {
        // The record is checked before a tap, so a tutorial already viewed gets none, and six taps
        // is the limit. One that needs more fails the check below instead of looping on.
        for (int tap = 0; tap < 6 && !Viewed(id); ++tap) {
            TapOn();
        }
        EXPECT_TRUE(Viewed(id));
        EXPECT_FALSE(HelpPrompts::IsShowingHelp());
    }
};

} // namespace

TEST_F(PanelTutorial, TheDailyMissionsFrameEachRewardInTurn) {
    StartAtHome();
    player.Tap("Missions");
    const Ref<Windows::News::MissionsWindow> window = player.WaitFor<Windows::News::MissionsWindow>();
    WaitForPrompt();
    EXPECT_TRUE(Windows::Missions::DailyMissionsView::IsLoaded()) << "it waits for the goals to show";
    EXPECT_TRUE(Prompts().staticMessage->IsVisible());
    TapOn();
    const Ref<Windows::Missions::DailyMissionsView> daily = player.WaitFor<Windows::Missions::DailyMissionsView>();
    // Inactive children are included in the search, and at(0) throws if there are none. The three
    // frames are checked in tutorial order with one TapOn between them, so an added step would
    // shift the later checks.
    ExpectFramed(daily->GetAllInChildren<Windows::Missions::DailyMissionView>(Inactive::Include).at(0)->Object());
    player.Screenshot("tutorial-panel-daily");
    TapOn();
    ExpectFramed(daily->GetAllInChildren<Windows::Missions::DailyRewardView>(Inactive::Include).at(0)->Object());
    TapOn();
    ExpectFramed(daily->GetAllInChildren<Windows::Missions::DailyMajorRewardView>(Inactive::Include).at(0)->Object());
    Finish("DailyMissions");
}

TEST_F(PanelTutorial, TheSettingsEndOnTheAccount) {
    StartAtHome();
    player.Tap(player.WaitFor<Startup::GameMenu>()->settingsButton);
    player.WaitFor<Startup::SettingsWindow>();
    WaitForPrompt();
    EXPECT_TRUE(Prompts().staticMessage->IsVisible());
    TapOn();
    EXPECT_TRUE(Prompts().highlightBlocker->Object().IsActiveInHierarchy());
    player.Screenshot("tutorial-panel-settings");
    Finish("SettingsMain");
}

TEST_F(PanelTutorial, TheSettingsScrollBackToTheAccountBeforeFramingIt) {
    // Enough blocked players that the settings run past the window.
    sandbox.world.FindAccount("Ann")->settings.blockedUsers = {"Anselm",     "Varga", "Marisol", "Cato Reyes",
                                                               "Lone Comet", "Nim",   "Drusilla"};
    // Marks the tutorial as viewed again after the fixture cleared it, so that it does not play
    // while the window is being scrolled.
    Preferences::SetInt("Tutorial_SettingsMain", 1);
    StartAtHome();
    DismissLoginNotice();
    player.Tap(player.WaitFor<Startup::GameMenu>()->settingsButton);
    const Ref<Startup::SettingsWindow> settings = player.WaitFor<Startup::SettingsWindow>();
    player.Wait(1);
    // The checks from here on dereference the scroll area and the last list entry, so a missing
    // area or a wrong count has to end the test.
    ASSERT_TRUE(settings->scrollArea);
    ASSERT_EQ(settings->bannedUserList->Count(), 7);

    // A slow drag upwards reaches the last of them.
    const Vector2 middle = Display::Size() / 2.0F;
    // The drag runs 400 along y, centred on the display: at 1280 by 1024 it goes from (640, 312)
    // to (640, 712).
    player.Drag(middle + Vector2(0, -200), middle + Vector2(0, 200));
    player.Wait(1);
    EXPECT_GT(settings->scrollArea->ScrollPositionMulti().y, 0.5F);
    EXPECT_TRUE(player.CanTap(settings->bannedUserList->All().back()->removeButton->Object()));

    // Played again while the account is out of sight, the tutorial brings it back before framing it.
    Preferences::Remove("Tutorial_SettingsMain");
    WaitForPrompt();
    EXPECT_GT(settings->scrollArea->ScrollPositionMulti().y, 0.5F) << "the conversation leaves the window as it is";
    TapOn();
    // The scroll position is near 0 at the top and grows downwards, so this shows that the tap
    // which brings up the frame also scrolled the window back.
    EXPECT_LT(settings->scrollArea->ScrollPositionMulti().y, 0.01F);
    ExpectFramed(Scene::FindAll<Settings_InfoTutorial>().at(0)->accountHighlight->Object());
    player.Screenshot("tutorial-panel-settings-scrolled");
    Finish("SettingsMain");
}

TEST_F(PanelTutorial, EachTabOfTheEventWaitsForItsOwn) {
    StartAtHome();
    DismissLoginNotice();
    player.Tap(Scene::FindAll<StaticAlertManager>().at(0)->gameEventAlert->Object());
    const Ref<Windows::Events::GoalEventWindow> window = player.WaitFor<Windows::Events::GoalEventWindow>();
    WaitForPrompt();
    EXPECT_FALSE(Viewed("GoalEventLeaders"));
    Finish("GoalEventInfo");
    // Gives the second tutorial a chance to appear too early, which the next check would catch.
    player.Wait(1);
    EXPECT_FALSE(HelpPrompts::IsShowingHelp()) << "the leaders wait for their tab";
    player.Tap(window->leaderboardButton);
    WaitForPrompt();
    Finish("GoalEventLeaders");
}

TEST_F(PanelTutorial, AProfileWaitsForItsInfoAndItsReportExplainsBlocking) {
    StartAtHome();
    DismissLoginNotice();
    player.TapChatSpeaker(GalaxySpeaker(*sandbox.world.FindAccount("Ann")));
    const Ref<Windows::Users::UserProfilePopup> profile = player.WaitFor<Windows::Users::UserProfilePopup>();
    // While it loads, nothing shows.
    while (!profile->profileView->Object().IsActiveInHierarchy()) {
        // Looks again at intervals of 0.1 until the profile is shown. If it is already there, the
        // loop does not run and only the wait below counts.
        EXPECT_FALSE(HelpPrompts::IsShowingHelp());
        player.Wait(0.1);
    }
    WaitForPrompt();
    EXPECT_TRUE(Prompts().highlightBlocker->Object().IsActiveInHierarchy());
    player.Screenshot("tutorial-panel-profile");
    Finish("UserProfile");

    player.Tap(profile->profileView->reportButton);
    player.WaitFor<Windows::Users::ReportPlayerPopup>();
    WaitForPrompt();
    EXPECT_TRUE(player.Sees("Block them"));
    player.Screenshot("tutorial-panel-report");
    Finish("ReportPlayerTutorial");
}

TEST_F(PanelTutorial, TheDailyMissionsReadInSpanishOnTheNarrowestScreen) {
    // The size is set before the game starts, so the home screen and the window are laid out for
    // it from the outset.
    Display::SetSize(1280, 1024);
    Preferences::SetInt("Tutorial_SettingsMain", 1);
    StartAtHome();
    SwitchToSpanish();
    // Tapped through the button itself, since the language has changed and the English label can
    // no longer be relied on.
    player.Tap(player.WaitFor<Startup::GameMenu>()->missionsButton);
    WaitForPrompt();
    TapOn();
    player.Screenshot("tutorial-panel-daily-es");
}

} // namespace Com::Brenmoor::Talvane
