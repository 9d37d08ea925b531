/*
 * Plays the opening tutorials with taps on the screen and checks both what the player sees and
 * what the sandbox station recorded. The fixture clears the stored tutorial flags and starts at
 * home; its Follow helpers then run in the order welcome, galaxy, mission, because the first step
 * of one is to wait for the prompt that the one before leaves up. Two parameterised suites repeat
 * single stages over screen sizes and languages. The other tests branch off into a lost battle, a
 * map without a region, a fleet under repair, a dropped connection and a restart in mid prompt.
 * Prompt state comes from the HelpPrompts singleton and progress from flags in Preferences, while
 * the account reference is the sandbox's own, so tests can change it or read results from it
 * during play.
 */
#include "battle/screen/BattleResultPopup.h"
#include "battle/screen/GameWindow.h"
#include "client/ClientManager.h"
#include "engine/canvas/UiRect.h"
#include "engine/render/Display.h"
#include "model/UsernameUtils.h"
#include "net/client/Opcode.h"
#include "platform/Preferences.h"
#include "runtime/GameSettings.h"
#include "sandbox/world/DemoContent.h"
#include "startup/home/GameMenu.h"
#include "startup/home/NewsTickerDisplay.h"
#include "support/journeys/MapJourney.h"
#include "support/journeys/PromptCover.h"
#include "support/journeys/Screen.h"
#include "support/platform/SeparateStarts.h"
#include "support/tutorials/TutorialIds.h"
#include "tutorials/BattleTutorial.h"
#include "tutorials/HelpPrompts.h"
#include "ui/input/InputElement.h"
#include "ui/windows/ItemRewardsPopup.h"
#include "ui/windows/WindowController.h"
#include "views/WorldController.h"
#include "views/dispatch/DispatchFleetItem.h"
#include "views/dispatch/DispatchFleetWindow.h"
#include "views/dispatch/InstantBattleWindow.h"
#include "views/maps/galaxy/InstantBattleIcon.h"
#include "windows/social/mail/BattleReportMailItem.h"
#include "windows/social/mail/FleetBattleReportWindow.h"
#include "windows/social/mail/MailList.h"
#include "windows/social/mail/MailWindow.h"
#include "windows/social/mail/PlayerMailView.h"
#include "windows/social/missions/MissionsWindow.h"

namespace Com::Brenmoor::Talvane {
namespace {

using Windows::BattleResultPopup;
using Windows::DispatchFleetWindow;
using Windows::FleetBattleReportWindow;
using Windows::InstantBattleWindow;

/// A new commander, led by the prompts alone from the welcome to the first mission's reward.
class FirstMissionTutorial : public MapJourney {
protected:
    // Flags and account are set up before StartAtHome, so that the game meets them as it starts.
    // The returned account is the one the battle and the station work on: its missions, fleets and
    // battle status can be read from it later in the test.
    Sandbox::Account& StartAsNewPlayer(const std::string& name = "Ann") {
        // Only this road's own tutorials are ahead: what follows the reward is another journey's subject.
        for (const std::string_view id : std::span(AllTutorialIds).first(12)) {
            // The full journey checks the same first twelve ids as viewed at its end, so the two
            // counts have to change together. Some tests below spell out the whole key, as in
            // "Tutorial_DispatchFleetTutorial", where this joins prefix and id.
            Preferences::Remove(std::string(TutorialBehaviour::PreferencesPrefix) + std::string(id));
        }
        // Today's drop is taken, so that the login notice stays away; that it waits for the tutorials is not this
        // journey's subject.
        Remember(name, Sandbox::AccountKind::NewPlayer).station.dailyMissions.dropDay = Sandbox::Today() + 1;
        return StartAtHome();
    }

    // Needs a started game, since the instance is dereferenced as it stands. The three checks
    // below read through it and share that precondition.
    static HelpPrompts& Prompts() { return *HelpPrompts::Instance; }
    static bool IsShowingConversation() { return Prompts().staticMessage->IsVisible(); }
    static bool IsShowingCursor() { return Prompts().cursor->Object().IsActiveSelf(); }
    static bool IsShowingFrame() { return Prompts().highlightBlocker->Object().IsActiveSelf(); }

    // Waits for a kind of prompt and not for particular words: when one conversation follows
    // another, the condition holds at once. Tests that care which prompt is up therefore check its
    // text afterwards. The plain function pointer takes static checks but no lambda with captures.
    void WaitForPrompt(std::string_view what, bool (*shown)()) {
        player.WaitUntil(what, shown);
        // The box and the cursor glide to their places.
        player.Wait(1.5);
    }

    /// Taps beside the prompt, as a player reading it does.
    void TapOn(int times = 1) {
        for (int tap = 0; tap < times; ++tap) {
            // The point is a share of the screen, so it moves with the size a test has set: on
            // 1280 by 720 it is (128, 360).
            player.TapAt(Display::Size() * Vector2(0.1F, 0.5F));
            // Gives the next prompt time to replace this one. Without the pause, a call such as
            // TapOn(3) could spend several taps on the same message.
            player.Wait(0.5);
        }
    }

    void TapCursor() {
        // Includes the settling time, so the tap lands where the cursor has come to rest and not
        // on a point along its way.
        WaitForPrompt("the cursor", IsShowingCursor);
        player.Tap(Prompts().cursor);
    }

    /// With a screenshot of each part of the home screen that it frames, when `shots` names them.
    void FollowTheWelcome(const std::string& shots = {}) {
        WaitForPrompt("the welcome", IsShowingConversation);
        // The greeting is built from the logged-in username, through the same Pretty call, so it
        // holds for whatever name the test started with. The sentence itself is English, which
        // ties this helper to that language.
        EXPECT_TRUE(
            player.Sees("Welcome to VX: Quillon " + UsernameUtils::Pretty(ClientManager::Username().value()) + "."));
        TapOn();
        // The welcome frames three parts of the home screen, and one tap ends each. A change to
        // that number also has to reach TapThroughToTheMission, which makes the same three steps.
        for (int frame = 0; frame < 3; ++frame) {
            WaitForPrompt("a part of the home screen", IsShowingFrame);
            if (!shots.empty()) {
                // With "tutorial-first-welcome-" as the prefix, the three pictures end in -0, -1
                // and -2.
                player.Screenshot(shots + std::to_string(frame));
            }
            // Compared with an empty list instead of asking whether it is empty, so that a failure
            // prints the names of whatever the message covers.
            EXPECT_EQ(CoveredByTheMessage(), std::vector<std::string>()) << "frame " << frame;
            TapOn();
        }
        WaitForPrompt("the first pirates", IsShowingConversation);
        // Three taps read the conversation to its end, and the cursor on the way to the galaxy
        // comes next.
        TapOn(3);
    }

    void FollowTheGalaxy() {
        // Starts where FollowTheWelcome stops, with the cursor up. TapCursor below waits for the
        // same cursor again, which is already there and costs no more than the settling time.
        WaitForPrompt("the way to the galaxy", IsShowingCursor);
        EXPECT_TRUE(player.Sees("Tap on the Galaxy button."));
        EXPECT_EQ(CoveredByTheMessage(), std::vector<std::string>());
        TapCursor();
        player.WaitUntil("the galaxy map", WorldController::IsViewingGalaxyMap);
        // The tour: the Delta, the war, the frontier and the hunts.
        for (const std::string_view stop :
             {"The Veyra Universe", "is at WAR", "The Frontier Region", "marked as HUNTS"}) {
            // The conversation stays visible from one stop to the next, so this wait alone would
            // not tell the stops apart. The text check after it is what proves their order.
            WaitForPrompt(stop, IsShowingConversation);
            EXPECT_TRUE(player.Sees(stop)) << stop;
            TapOn();
        }
    }

    /// Taps through the welcome and the galaxy's tour, in any language, to the mission's cursor. Checks on the way that
    /// the hunt of the tour's last stop shows its caption.
    void TapThroughToTheMission() {
        // Makes the same taps as FollowTheWelcome and FollowTheGalaxy but compares no sentences,
        // which is what lets it run in Spanish too. It ends with the mission's cursor up and
        // untouched.
        WaitForPrompt("the welcome", IsShowingConversation);
        TapOn();
        for (int frame = 0; frame < 3; ++frame) {
            WaitForPrompt("a part of the home screen", IsShowingFrame);
            TapOn();
        }
        WaitForPrompt("the first pirates", IsShowingConversation);
        TapOn(3);
        TapCursor();
        player.WaitUntil("the galaxy map", WorldController::IsViewingGalaxyMap);
        // Three stops here and the hunts below make the four that FollowTheGalaxy lists by their
        // words. The last is kept apart because its icon is examined before the tap that ends it.
        for (int stop = 0; stop < 3; ++stop) {
            WaitForPrompt("a region of the tour", IsShowingConversation);
            TapOn();
        }
        WaitForPrompt("the hunts", IsShowingConversation);
        const Ref<Maps::InstantBattleIcon> hunt = player.Find<Maps::MapView>()->HuntIcon();
        // The reference is tested first, so a map without a hunt fails the check instead of
        // dereferencing nothing.
        EXPECT_TRUE(hunt && ShowsItsCaption(*hunt));
        TapOn();
        WaitForPrompt("the mission's icon", IsShowingCursor);
    }

    /// Whether both lines of the icon's caption are on the screen.
    static bool ShowsItsCaption(const Maps::InstantBattleIcon& icon) {
        // Takes the wording from the icon's own labels, so the check holds in whichever language
        // the map was drawn.
        return Player::Sees(icon.nameLabel->Text()) && Player::Sees(icon.typeLabel->Text());
    }

    /// From the mission's icon to its battle, with every prompt of the windows on the way.
    Sandbox::Skirmish& FollowTheMission(Sandbox::Account& ann) {
        // Expects the cursor on the mission's icon, as FollowTheGalaxy leaves it. It returns with
        // the battle still running, and the caller decides the outcome through Defeat on the
        // returned skirmish. The account passed in has to be the one that is playing, since its
        // fleet status names the battle.
        WaitForPrompt("the mission's icon", IsShowingCursor);
        EXPECT_TRUE(player.Sees("Tap on the mission icon."));
        player.Screenshot("tutorial-first-mission");
        EXPECT_EQ(CoveredByTheMessage(), std::vector<std::string>());
        // The regions beyond the hunts stay below the news line, while it shows.
        const std::optional<Rect> news = Screen::RectOf(player.WaitFor<Startup::NewsTickerDisplay>()->label->Object());
        for (const ShownText& shown : Screen::Texts()) {
            // Texts that do not match are skipped, and so is the whole comparison when the news
            // line has no rectangle on the screen.
            if (news && (shown.text == "Frontier Region" || shown.text == "The Crucible")) {
                // The y axis grows upwards, so a label lies below the news line when its top edge
                // is smaller than the line's bottom edge.
                EXPECT_LT(shown.area.max.y, news->min.y) << shown.text;
            }
        }
        TapCursor();

        const Ref<InstantBattleWindow> mission = player.WaitFor<InstantBattleWindow>();
        // The briefing is a framed message that a tap anywhere ends, unlike the dispatch prompt
        // after it, which has to be followed through its cursor.
        WaitForPrompt("the mission's briefing", IsShowingFrame);
        // Come to rest below the window, clear of its dispatch button.
        player.Wait(2);
        player.Screenshot("tutorial-first-briefing");
        TapOn();
        WaitForPrompt("the dispatch", IsShowingCursor);
        player.Wait(2);
        player.Screenshot("tutorial-first-dispatch");
        // The check is given the mission window here, because it now lies in front of the map and
        // holds the button that the message must leave free.
        EXPECT_EQ(CoveredByTheMessage(mission->Object()), std::vector<std::string>());
        TapCursor();

        player.WaitFor<DispatchFleetWindow>();
        // The dispatch window goes through one conversation and two frames before its cursor, so
        // three plain taps come before the one that sends the fleet.
        WaitForPrompt("the choice of a fleet", IsShowingConversation);
        TapOn();
        WaitForPrompt("the restrictions", IsShowingFrame);
        TapOn();
        WaitForPrompt("the fleets", IsShowingFrame);
        TapOn();
        WaitForPrompt("the first fleet's dispatch", IsShowingCursor);
        EXPECT_TRUE(player.Sees("Tap Dispatch."));
        TapCursor();

        player.WaitFor<Battles::GameWindow>();
        WaitForPrompt("the battle's basics", IsShowingConversation);
        EXPECT_TRUE(player.Find<Battles::GameWindow>()->Get<BattleTutorial>()->IsViewing());
        // If no join request arrived, at(0) throws and the test fails here. The battle's id shows
        // that the prompts led into the first mission and not into the hunt seen on the tour.
        EXPECT_EQ(sandbox.station.Received(Opcode::JoinBattle).at(0).Required<std::string>("battle_id"), "mission0");
        // The basics take four taps. The flag and the empty screen are checked right after them,
        // so a fifth message would fail both expectations.
        TapOn(4);
        EXPECT_TRUE(TutorialBehaviour::HasViewedTutorial("BattleTutorial01"));
        EXPECT_FALSE(HelpPrompts::IsShowingHelp());
        // Until the pirates are through the shields of one of the corvettes, which takes them half a minute.
        Sandbox::Skirmish& battle = *sandbox.battles.Find(ann.status.battleFleetStatus.value().battleId);
        // Has to come before the caller ends the battle: the victory test expects the fleet home
        // with damage, and a battle decided earlier might have cost it no more than shields.
        WaitForAHitOnTheHull(battle);
        return battle;
    }

    /// Leaves the battle's result for home.
    void ReturnHome() {
        // Finds the button by its English word, so this helper suits tests that leave the language
        // alone.
        player.Tap("Accept");
        player.WaitUntil("home", WorldController::IsViewingHome, 30);
    }

    /// The report waits in the mail.
    Ref<FleetBattleReportWindow> OpenTheReport() {
        // Needs the home screen with no prompt over the menu, as ReturnHome or a closed reward
        // popup leaves it.
        player.Tap(player.WaitFor<Startup::GameMenu>()->mailboxButton);
        const Ref<Windows::Mail::MailWindow> mail = player.WaitFor<Windows::Mail::MailWindow>();
        Windows::Mail::MailList& list = *mail->playerMailView->conversationMailList->mailList;
        // Exactly one report is expected, since these accounts fight a single battle. With none or
        // two the wait runs out.
        player.WaitUntil("the battle's report", [&] { return list.BattleReports().size() == 1; });
        // The cast to a reference throws when the entry is of another kind, so a wrong item fails
        // the test at this point.
        player.Tap(dynamic_cast<Windows::Mail::BattleReportMailItem&>(*list.BattleReports().front()).viewButton);
        const Ref<FleetBattleReportWindow> report = player.WaitFor<FleetBattleReportWindow>();
        WaitForPrompt("the report's first words", IsShowingConversation);
        EXPECT_TRUE(player.Sees("files a report"));
        // Two taps end the part common to both outcomes. What the Red Sun says next depends on who
        // won and is left to the caller.
        TapOn(2);
        return report;
    }
};

/// A screen and a language that a prompt must fit.
struct PromptScreen {
    // Becomes the last part of the test's name, so it has to be unique within its list and made of
    // letters, digits or underscores, as GoogleTest demands.
    const char* name;
    int width;
    int height;
    // The code handed to GameSettings::SetLanguage. CollectPrompt also compares it with "ES" to
    // choose the title it looks for.
    std::string_view language;
    // The screenshot's name. It differs from row to row, so that one screen's picture does not
    // replace another's.
    const char* shot;
};

// Adds a parameter to the shared fixture, so that tests written with TEST_P can use its helpers
// and read their screen through GetParam.
class MissionFraming : public FirstMissionTutorial, public testing::WithParamInterface<PromptScreen> {};

// A suite of its own because it runs over its own list of screens, which has one more row than
// that of MissionFraming.
class CollectPrompt : public FirstMissionTutorial, public testing::WithParamInterface<PromptScreen> {};

} // namespace

// The tour aims the map a little above the mission: its icon and caption may come to lie beneath the menu, where the
// caption of any other would give way, and stay in sight all the same.
TEST_P(MissionFraming, KeepsTheMissionsIconAndCaptionInSight) {
    const PromptScreen screen = GetParam();
    // Size and language are set before the start, so the home screen and the map are laid out for
    // them from their first frame.
    Display::SetSize(screen.width, screen.height);
    GameSettings::SetLanguage(std::string(screen.language));
    StartAsNewPlayer();
    TapThroughToTheMission();
    const Ref<Maps::InstantBattleIcon> mission = player.Find<Maps::MapView>()->MissionIcon();
    // Asserted and not just expected, because the lines below dereference the icon.
    ASSERT_TRUE(mission);
    player.Screenshot(screen.shot);
    EXPECT_TRUE(Screen::PositionOf(mission->Object()));
    EXPECT_TRUE(ShowsItsCaption(*mission)) << mission->nameLabel->Text();
    EXPECT_EQ(CoveredByTheMessage(), std::vector<std::string>());
}

// The lambda names the runs after their rows, for example
// EachScreen/MissionFraming.KeepsTheMissionsIconAndCaptionInSight/Spanish5x4. The screens are 16:9
// and 5:4, since 1280 / 1024 is 1.25.
INSTANTIATE_TEST_SUITE_P(EachScreen, MissionFraming,
                         testing::Values(PromptScreen{"English", 1280, 720, "EN", "galaxy-tour"},
                                         PromptScreen{"Spanish", 1280, 720, "ES", "galaxy-tour-es"},
                                         PromptScreen{"English5x4", 1280, 1024, "EN", "galaxy-tour-5x4"},
                                         PromptScreen{"Spanish5x4", 1280, 1024, "ES", "galaxy-tour-es-5x4"}),
                         [](const testing::TestParamInfo<PromptScreen>& info) { return std::string(info.param.name); });

// The keys still move the map beneath the prompt: the mission's caption stays even beneath the menu, while any other
// caption would give way.
TEST_F(FirstMissionTutorial, TheMissionKeepsItsCaptionBeneathTheMenuWhileThePromptPointsAtIt) {
    StartAsNewPlayer();
    TapThroughToTheMission();
    const Ref<Maps::InstantBattleIcon> mission = player.Find<Maps::MapView>()->MissionIcon();
    // The button's parent is taken as the menu, so the rectangle measured below spans the whole
    // group of buttons and not just this one.
    const SceneObject& menu = *player.Find<Startup::GameMenu>()->missionsButton->Object().Parent();
    const SceneObject& caption = *mission->nameLabel->Object().Parent();
    // A key counts as held from this event until its release below, so the map keeps moving while
    // the wait runs.
    Send(KeyEvent{Key::W, true});
    Send(KeyEvent{Key::A, true});
    // The caption hangs below the icon.
    player.WaitUntil("the mission above the menu's top", [&] {
        // Both rectangles are read anew at each check, as the icon moves. With the menu's left
        // edge at 100 and its top at 90, the icon has to be right of 140 and lower than 160, close
        // enough for its caption to reach into the menu.
        const std::optional<Rect> under = Screen::RectOf(menu);
        const std::optional<Vector2> icon = Screen::PositionOf(mission->Object());
        return under && icon && icon->x > under->min.x + 40 && icon->y < under->max.y + 70;
    });
    // Both keys are let go before the half second of rest, otherwise the map would move on and the
    // overlap measured below could be gone.
    Send(KeyEvent{Key::W, false});
    Send(KeyEvent{Key::A, false});
    player.Wait(0.5);
    player.Screenshot("galaxy-tour-mission-beneath-the-menu");
    EXPECT_TRUE(IsShowingCursor());
    const std::optional<Rect> label = Screen::RectOf(caption);
    // Proves the situation before the result: unless caption and menu really overlap, the last
    // check would say nothing about captions beneath the menu.
    EXPECT_TRUE(label && label->Overlaps(*Screen::RectOf(menu)));
    EXPECT_TRUE(ShowsItsCaption(*mission));
}

// The box beside the collect button leaves the mission's rewards, its title and the missions ahead in sight.
TEST_P(CollectPrompt, LeavesEveryMissionsTextAndRewardsInSight) {
    const PromptScreen screen = GetParam();
    Display::SetSize(screen.width, screen.height);
    GameSettings::SetLanguage(std::string(screen.language));
    // Just these two tutorials are made new again, so the game opens straight on the way to the
    // missions, without the welcome or the tour.
    for (const std::string_view id : {"ViewMission", "CollectMission"}) {
        Preferences::Remove(std::string(TutorialBehaviour::PreferencesPrefix) + std::string(id));
    }
    Sandbox::Account& ann = Remember("Ann", Sandbox::AccountKind::NewPlayer);
    ann.station.dailyMissions.dropDay = Sandbox::Today() + 1;
    // Marks the mission as won without a battle being fought. It is set before the start, so the
    // reward is waiting when the home screen appears.
    ann.station.missions.complete = true;
    StartAtHome();
    TapCursor();
    const Ref<Windows::News::MissionsWindow> window = player.WaitFor<Windows::News::MissionsWindow>();
    WaitForPrompt("the collect button", IsShowingCursor);
    // The rows ahead fade in one after another.
    player.Wait(2);
    player.Screenshot(screen.shot);
    EXPECT_EQ(CoveredByTheMessage(window->Object()), std::vector<std::string>());
    // The title is compared word for word, so a row in a third language would need its own text
    // here.
    EXPECT_TRUE(player.Sees(screen.language == "ES" ? "Misión 2" : "Mission 2")) << "the next mission is in sight";
    TapCursor();
    player.WaitFor<Windows::ItemRewardsPopup>();
}

// The widest row is specific to this suite: 1680 by 720 is 21:9, against 16:9 and 5:4 in the
// others.
INSTANTIATE_TEST_SUITE_P(EachScreen, CollectPrompt,
                         testing::Values(PromptScreen{"English", 1280, 720, "EN", "tutorial-collect"},
                                         PromptScreen{"Spanish", 1280, 720, "ES", "tutorial-collect-es"},
                                         PromptScreen{"English5x4", 1280, 1024, "EN", "tutorial-collect-5x4"},
                                         PromptScreen{"Spanish5x4", 1280, 1024, "ES", "tutorial-collect-es-5x4"},
                                         PromptScreen{"Spanish21x9", 1680, 720, "ES", "tutorial-collect-es-21x9"}),
                         [](const testing::TestParamInfo<PromptScreen>& info) { return std::string(info.param.name); });

TEST_F(FirstMissionTutorial, ANewCommanderIsLedFromTheWelcomeToTheFirstMissionsReward) {
    Sandbox::Account& ann = StartAsNewPlayer();
    // FollowTheWelcome waits for the same welcome again. It is still up, since nothing has been
    // tapped, so the picture can be taken in between.
    WaitForPrompt("the welcome", IsShowingConversation);
    player.Screenshot("tutorial-first-welcome");
    FollowTheWelcome("tutorial-first-welcome-");
    FollowTheGalaxy();
    Sandbox::Skirmish& battle = FollowTheMission(ann);

    // The player attacks and the pirates defend, so defeating the defender is the victory. The
    // losing test passes the other side.
    battle.Defeat(BattleSide::Defender);
    EXPECT_TRUE(player.WaitFor<BattleResultPopup>()->victoryAnimation->IsActiveSelf());
    EXPECT_TRUE(ann.station.missions.complete);
    EXPECT_FALSE(ann.station.IsFleetBusy(0)) << "the gift destroyer may join the fleet straight away";
    EXPECT_TRUE(ann.station.GetFleet(0)->IsDamaged());

    // Home again, the prompts lead straight to the missions and the reward.
    ReturnHome();
    // The victory completed the mission, and that is what brings this cursor up. After a loss the
    // same way home leads to no prompt.
    WaitForPrompt("the way to the missions", IsShowingCursor);
    EXPECT_EQ(CoveredByTheMessage(), std::vector<std::string>());
    TapCursor();
    player.WaitFor<Windows::News::MissionsWindow>();
    WaitForPrompt("the collect button", IsShowingCursor);
    EXPECT_TRUE(player.Sees("Tap the collect button."));
    TapCursor();
    const Ref<Windows::ItemRewardsPopup> rewards = player.WaitFor<Windows::ItemRewardsPopup>();
    EXPECT_FALSE(player.Find<Windows::News::MissionsWindow>()) << "every window closes for the rewards";
    // One request shows that the tap on the cursor reached the collect button once and was not
    // doubled.
    EXPECT_EQ(sandbox.station.Received(Opcode::CollectMission).size(), 1);
    EXPECT_EQ(ann.station.missions._id, 1);
    player.Back();
    player.WaitUntilGone<Windows::ItemRewardsPopup>();

    // The battle's report, read afterwards from the mail, has its own words and the Red Sun's remark.
    OpenTheReport();
    WaitForPrompt("the Red Sun's remark", IsShowingConversation);
    // The speaker is checked besides the words, because the report's first messages use the same
    // box.
    EXPECT_EQ(Prompts().staticMessage->CurrentSpeaker, TutorialStaticMessage::Speaker::RedSun);
    EXPECT_TRUE(player.Sees("You win this time!"));
    player.Screenshot("tutorial-first-report");
    TapOn(2);
    EXPECT_TRUE(TutorialBehaviour::HasViewedTutorial("FleetReportChat"));
    std::vector<Shared<Ship>> hangar;
    for (const auto& [id, ship] : ann.station.fleetBay.ships) {
        // The fleet bay's list also holds the ships that serve in fleets, so those are passed over
        // to leave what the reward put in the hangar.
        if (ship->IsInHanger()) {
            hangar.push_back(ship);
        }
    }
    // Asserted, since front() on an empty list is undefined.
    ASSERT_EQ(hangar.size(), 1);
    EXPECT_EQ(hangar.front()->name, "PulseArb");
    EXPECT_EQ(hangar.front()->Definition()->category, ShipCategory::Destroyer);
    for (const std::string_view id : std::span(AllTutorialIds).first(12)) {
        EXPECT_TRUE(TutorialBehaviour::HasViewedTutorial(id)) << id;
    }
}

TEST_F(FirstMissionTutorial, AfterALossTheRedSunGloatsAndTheMissionWaits) {
    Sandbox::Account& ann = StartAsNewPlayer("Bram");
    FollowTheWelcome();
    FollowTheGalaxy();
    // The attacker is the player's own side, so this is the loss. The mission has to stay
    // incomplete, or the prompts would lead to a reward.
    FollowTheMission(ann).Defeat(BattleSide::Attacker);
    EXPECT_TRUE(player.WaitFor<BattleResultPopup>()->defeatAnimation->IsActiveSelf());
    EXPECT_FALSE(ann.station.missions.complete);

    ReturnHome();
    OpenTheReport();
    WaitForPrompt("the Red Sun's gloating", IsShowingConversation);
    EXPECT_TRUE(player.Sees("Hahaha! Nice try, but our fleets are superior!"));
    // The gloating has two messages. One tap brings the second, the next ends the tutorial and
    // leaves the screen free.
    TapOn();
    EXPECT_TRUE(player.Sees("try again"));
    TapOn();
    EXPECT_FALSE(HelpPrompts::IsShowingHelp());

    // The first step back leaves the report and the second the mail, so the player stands at home,
    // where the prompt to the missions would appear.
    player.Back();
    player.Back();
    // An absent prompt cannot be waited for, so the test allows a few seconds in which one could
    // still turn up.
    player.Wait(3);
    EXPECT_FALSE(HelpPrompts::IsShowingHelp()) << "nothing to collect";
    EXPECT_FALSE(TutorialBehaviour::HasViewedTutorial("ViewMission"));
}

TEST_F(FirstMissionTutorial, AMapWithoutTheWarRegionGoesFromTheDeltaToTheFrontier) {
    // Done before the start, so the game receives a map that lacks the region from the outset.
    std::erase_if(sandbox.world.regions,
                  [](const RegionOverview& region) { return region._id == RegionOverview::WarID; });
    StartAsNewPlayer();
    FollowTheWelcome();
    TapCursor();
    player.WaitUntil("the galaxy map", WorldController::IsViewingGalaxyMap);
    WaitForPrompt("the Delta", IsShowingConversation);
    EXPECT_TRUE(player.Sees("The Veyra Universe"));
    TapOn();
    // Seen after a single tap from the Delta, which shows that the war's stop was passed over and
    // did not leave an empty message to tap away.
    EXPECT_TRUE(player.Sees("The Frontier Region"));
    EXPECT_FALSE(player.Sees("is at WAR"));
}

TEST_F(FirstMissionTutorial, TheDispatchPromptWaitsForTheFirstFleetToBeReady) {
    // First marks the tutorials as seen, then makes one new again. In the opposite order the one
    // under test would be marked as seen too.
    SkipTutorials();
    Preferences::Remove("Tutorial_DispatchFleetTutorial");
    Sandbox::Account& ann = Remember("Ann", Sandbox::AccountKind::NewPlayer);
    ann.station.dailyMissions.dropDay = Sandbox::Today() + 1;
    // Fleet 0 is under repair for an hour, far longer than the test runs, so the repair cannot end
    // by itself and bring up the prompt early.
    ann.station.production.fleet = FleetRepairProduction{{DateTime::UtcNow(), DateTime::UtcNow().AddHours(1)}, 0};
    StartAtHome();
    player.Tap(OpenGalaxy()->MissionIcon());
    player.Tap(player.WaitFor<InstantBattleWindow>()->dispatchButton);
    const Ref<DispatchFleetWindow> window = player.WaitFor<DispatchFleetWindow>();
    player.Wait(3);
    EXPECT_FALSE(HelpPrompts::IsShowingHelp()) << "the first fleet is under repair";
    EXPECT_FALSE(window->HasFirstItemAvailable());

    // Ends the repair on the station while the window stays open. PushChanges passes this on to
    // the game, and the prompt has to appear without the window being reopened.
    ann.station.production.fleet.reset();
    sandbox.station.PushChanges();
    WaitForPrompt("the first fleet's dispatch", IsShowingCursor);
    TapCursor();
    player.WaitFor<Battles::GameWindow>();
    // Confirms that the cursor dispatched the very fleet whose repair had held it back.
    EXPECT_EQ(sandbox.station.Received(Opcode::JoinBattle).at(0).Required<int>("fleet_id"), 0);
}

TEST_F(FirstMissionTutorial, ABattleScreenThatClosesMidTourSpendsItsTutorialAndLeavesNoPrompt) {
    SkipTutorials();
    Preferences::Remove("Tutorial_BattleTutorial01");
    Remember("Ann", Sandbox::AccountKind::NewPlayer).station.dailyMissions.dropDay = Sandbox::Today() + 1;
    StartAtHome();
    player.Tap(OpenGalaxy()->MissionIcon());
    player.Tap(player.WaitFor<InstantBattleWindow>()->dispatchButton);
    player.Tap(
        player.WaitFor<DispatchFleetWindow>()->GetAllInChildren<Windows::DispatchFleetItem>().at(0)->dispatchButton);
    player.WaitFor<Battles::GameWindow>();
    WaitForPrompt("the battle's basics", IsShowingConversation);
    // Reads the first of the four basics, so the second is on the screen when the link drops and
    // two more are still to come.
    TapOn();
    ASSERT_TRUE(player.Find<Battles::GameWindow>()->Get<BattleTutorial>()->IsViewing());

    // The battle's link is lost, and the screen goes home with two of the basics unread.
    sandbox.battle.DropConnections();
    player.WaitUntil("home", WorldController::IsViewingHome, 30);
    EXPECT_FALSE(HelpPrompts::IsShowingHelp());
    // The tour counts as viewed although it was cut short. Quitting the game in mid prompt, the
    // subject of the next test, leaves the flag unset.
    EXPECT_TRUE(TutorialBehaviour::HasViewedTutorial("BattleTutorial01"));
}

TEST_F(FirstMissionTutorial, QuittingDuringAPromptLeavesItsTutorialToShowAgainAtTheNextStart) {
    // Repeats the whole way to the dispatch window, because no screen or account object is carried
    // over from one start to the next.
    const auto toTheFleets = [this] {
        Remember("Ann", Sandbox::AccountKind::NewPlayer).station.dailyMissions.dropDay = Sandbox::Today() + 1;
        StartAtHome();
        player.Tap(OpenGalaxy()->MissionIcon());
        player.Tap(player.WaitFor<InstantBattleWindow>()->dispatchButton);
        player.WaitFor<DispatchFleetWindow>();
    };
    // What the last start left on the disk, rather than what this one's fixture set in memory.
    const auto storedAtQuit = [this](std::string_view id) {
        // Ends the running game first and then drops the preferences held in memory, so the flag
        // is read back from storage. Checks of other flags after this call read the stored state
        // as well. The player cannot be used any more in that start.
        engine.reset();
        Preferences::Unload();
        return TutorialBehaviour::HasViewedTutorial(id);
    };
    RunAsSeparateStarts({
        [&] {
            Preferences::Remove("Tutorial_DispatchFleetTutorial");
            Preferences::Remove("Tutorial_BattleTutorial01");
            toTheFleets();
            WaitForPrompt("the first fleet's dispatch", IsShowingCursor);
            EXPECT_TRUE(player.Sees("This fleet is ready to launch.\nTap Dispatch."));
            // The prompt was still up at the quit, so its tutorial must not be stored as viewed.
            EXPECT_FALSE(storedAtQuit("DispatchFleetTutorial"));
            EXPECT_FALSE(TutorialBehaviour::HasViewedTutorial("BattleTutorial01"));
        },
        [&] {
            // Forgets what the fixture set for this start. Otherwise its flags would hide those
            // that the previous start stored.
            Preferences::Unload();
            toTheFleets();
            WaitForPrompt("the first fleet's dispatch again", IsShowingCursor);
            player.Wait(2);
            player.Screenshot("tutorial-resume");
            TapCursor();
            player.WaitFor<Battles::GameWindow>();
            WaitForPrompt("the battle's basics", IsShowingConversation);
            TapOn();
            EXPECT_TRUE(storedAtQuit("DispatchFleetTutorial")) << "a tutorial that ended is stored as ever";
            // One tap into the battle's basics is not their end, so the quit leaves them to the
            // third start.
            EXPECT_FALSE(TutorialBehaviour::HasViewedTutorial("BattleTutorial01"));
        },
        [&] {
            Preferences::Unload();
            toTheFleets();
            player.Wait(3);
            // Stored by the second start, so this time the fleet is dispatched through its own
            // button, without a cursor.
            EXPECT_FALSE(HelpPrompts::IsShowingHelp()) << "the fleet choice was viewed";
            player.Tap(player.Find<DispatchFleetWindow>()
                           ->GetAllInChildren<Windows::DispatchFleetItem>()
                           .at(0)
                           ->dispatchButton);
            player.WaitFor<Battles::GameWindow>();
            WaitForPrompt("the battle's basics again", IsShowingConversation);
            EXPECT_TRUE(player.Find<Battles::GameWindow>()->Get<BattleTutorial>()->IsViewing());
        },
    });
}

TEST_F(FirstMissionTutorial, TheWelcomeReadsInSpanishOnTheNarrowestScreen) {
    Display::SetSize(1280, 1024);
    // Chosen in the settings on an earlier run.
    GameSettings::SetLanguage("ES");
    StartAsNewPlayer();
    WaitForPrompt("the welcome", IsShowingConversation);
    TapOn();
    // The three frames are walked by hand and not through FollowTheWelcome, whose greeting is
    // compared in English.
    WaitForPrompt("the menu", IsShowingFrame);
    player.Screenshot("tutorial-first-menu-es-5x4");
    EXPECT_EQ(CoveredByTheMessage(), std::vector<std::string>());
    TapOn();
    WaitForPrompt("the station", IsShowingFrame);
    // This sentence belongs to the second frame. Together with the third's below, it shows that
    // one tap moves on by exactly one part.
    EXPECT_TRUE(player.Sees("Este es el menú de tu estación"));
    player.Screenshot("tutorial-first-station-es-5x4");
    EXPECT_EQ(CoveredByTheMessage(), std::vector<std::string>());
    TapOn();
    WaitForPrompt("the fleet's corner", IsShowingFrame);
    EXPECT_TRUE(player.Sees("Por último"));
    player.Screenshot("tutorial-first-es-5x4");
    EXPECT_EQ(CoveredByTheMessage(), std::vector<std::string>());
    TapOn();
    WaitForPrompt("the first pirates", IsShowingConversation);
    // The number of taps is the same as in English: a translation changes the words of the
    // messages but not how many there are.
    TapOn(3);
    WaitForPrompt("the way to the galaxy", IsShowingCursor);
    EXPECT_TRUE(player.Sees("Toca el botón Galaxia."));
    player.Screenshot("tutorial-first-galaxy-es-5x4");
    EXPECT_EQ(CoveredByTheMessage(), std::vector<std::string>());
}

} // namespace Com::Brenmoor::Talvane
