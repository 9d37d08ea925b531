/*
 * Plays through the missions window, the notices and the progress popups, checking the screen, the
 * requests received by the sandbox server and the account it keeps. The account is either set up
 * before login or changed later and pushed to the client. A reward usually goes the same way: a
 * button or a closing popup sends a request, the rewards popup opens, and the account shows the
 * result. Hunts and missions also pass through the choice of a fleet and into the battle screen.
 */
#include "windows/social/missions/MissionsWindow.h"

#include "battle/screen/BattleResultPopup.h"
#include "battle/screen/GameWindow.h"
#include "engine/render/Display.h"
#include "model/codex/InstantHuntDefinition.h"
#include "model/station/Station.h"
#include "net/client/Opcode.h"
#include "sandbox/world/DemoContent.h"
#include "support/journeys/JourneyTest.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/NotificationPip.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/render/FadeInCanvasGroup.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/Translation.h"
#include "ui/windows/GenericPopup.h"
#include "ui/windows/ItemRewardsPopup.h"
#include "views/WorldController.h"
#include "views/dispatch/DispatchFleetItem.h"
#include "views/dispatch/DispatchFleetWindow.h"
#include "windows/social/missions/DailyMissionsView.h"
#include "windows/social/missions/LoginNoticeWindow.h"
#include "windows/social/missions/MissionsView.h"
#include "windows/social/missions/ProgressPopups.h"
#include "windows/social/self/BountyView.h"
#include "windows/social/self/StatsView.h"

namespace Com::Brenmoor::Talvane::Windows::Missions {
namespace {

using News::MissionsWindow;

class MissionsJourney : public JourneyTest {
protected:
    Ref<MissionsWindow> OpenMissions() {
        player.Tap("Missions");
        return player.WaitFor<MissionsWindow>();
    }

    // Hunts and missions both lead to the same chooser. At least one fleet must be listed, since
    // at(0) throws on an empty list.
    void ChooseFirstFleet() {
        const Ref<DispatchFleetWindow> chooser = player.WaitFor<DispatchFleetWindow>();
        player.Tap(chooser->GetAllInChildren<DispatchFleetItem>().at(0)->dispatchButton);
    }
};

// Walks through the three tabs, then repeats part of it on a very wide screen and in Spanish,
// where the texts and the room for them differ.
TEST_F(MissionsJourney, TheTabsShowTheGoalsTheHuntsAndTheCampaign) {
    StartAtHome();
    const Ref<MissionsWindow> window = OpenMissions();
    player.WaitUntil("the daily missions", [&] { return DailyMissionsView::IsLoaded(); });
    player.Wait(1);
    player.Screenshot("daily-missions");
    // The request sent after login is enough; opening the window must not send a second one.
    EXPECT_EQ(sandbox.station.Received(Opcode::DailyMissionsRefresh).size(), 1) << "the one two seconds after login";

    player.Tap(window->bountyButton);
    player.Wait(1);
    player.Screenshot("hunts");
    const std::vector<Ref<BountyListItem>>& hunts = player.Find<BountyView>()->Rows();
    // Stops here on a wrong count, since front and back need at least one row. The hunts run from
    // level 1 at the top to level 18 at the bottom.
    ASSERT_EQ(hunts.size(), 4);
    EXPECT_EQ(hunts.front()->Definition()->level, 1);
    EXPECT_EQ(hunts.back()->Definition()->level, 18);

    player.Tap(window->missionsButton);
    player.Wait(1);
    player.Screenshot("missions");
    // The veteran is at mission 12 of 23, so eleven lie ahead.
    const auto ahead = player.Find<MissionsView>()->Rows();
    EXPECT_EQ(ahead.size(), 11);
    // The rows come in one after another.
    EXPECT_FLOAT_EQ(ahead.at(0)->Get<FadeInCanvasGroup>()->Delay, 0.13F);
    // Each row fades in 0.03 after the one above it: 0.13, then 0.16.
    EXPECT_FLOAT_EQ(ahead.at(1)->Get<FadeInCanvasGroup>()->Delay, 0.16F);
    EXPECT_TRUE(player.Sees("Mission 13"));
    EXPECT_TRUE(player.Sees("Missions ahead"));

    Display::SetSize(1680, 720);
    player.Tap(window->goalButton);
    player.Wait(1);
    player.Screenshot("daily-missions-21x9");
    // On the wide screen the tabs must still be free to tap, with nothing lying over them.
    EXPECT_TRUE(player.CanTap(window->missionsButton->Object()));

    // The window is closed before the language changes, so that it is opened again with Spanish
    // texts.
    player.Back();
    Translation::SetCurrentLanguage("ES");
    player.Tap(OpenMissions()->missionsButton);
    player.Wait(1);
    player.Screenshot("missions-21x9-es");
    EXPECT_TRUE(player.Sees("Misión 13"));
    EXPECT_TRUE(player.Sees("Defiende el sistema Veyra."));
    Translation::SetCurrentLanguage("EN");
}

TEST_F(MissionsJourney, AHuntIsDispatchedFromItsList) {
    StartAtHome();
    player.Tap(OpenMissions()->bountyButton);
    const Ref<BountyView> hunts = player.WaitFor<BountyView>();
    player.Tap(hunts->Rows().at(0)->acceptButton);
    ChooseFirstFleet();
    player.WaitFor<Battles::GameWindow>();
    // The battle asked for must be the one that belongs to the first row, not merely some battle.
    EXPECT_EQ(sandbox.station.Received(Opcode::JoinBattle).at(0).Required<std::string>("battle_id"), "tinypirate1");
    EXPECT_FALSE(Player::Find<MissionsWindow>());
}

// Follows one mission from dispatch to reward, and then collects the major daily reward, which was
// made ready before login.
TEST_F(MissionsJourney, AMissionIsWonCollectedAndTheCampaignMovesOn) {
    Sandbox::Account& ann = Remember();
    // Enough for the major reward to be waiting, which is the only thing the tab's pip should
    // count later on.
    ann.station.dailyMissions.majorProgress = 7;
    StartAtHome();
    player.Tap(OpenMissions()->missionsButton);
    player.Tap("DISPATCH FLEET");
    ChooseFirstFleet();
    player.WaitFor<Battles::GameWindow>();
    player.Wait(2);
    // Ends the fight at once by defeating the defenders. The account's status gives the battle's
    // id, and value() would throw if the fleet had not joined one.
    sandbox.battles.Find(ann.status.battleFleetStatus.value().battleId)->Defeat(BattleSide::Defender);
    player.Tap("Accept");
    player.WaitUntil("home", WorldController::IsViewingHome, 30);

    const Ref<MissionsWindow> window = OpenMissions();
    EXPECT_EQ(window->goalButton->notificationPip->countText->Text(), "1") << "the major reward";
    player.Tap(window->missionsButton);
    player.Tap("COLLECT");
    player.WaitFor<ItemRewardsPopup>();
    // One tap must send one request, and the account must have moved on by the time the rewards
    // show.
    EXPECT_EQ(sandbox.station.Received(Opcode::CollectMission).size(), 1);
    EXPECT_EQ(ann.station.missions._id, 12);
    // Closes the rewards, so that the window beneath can be seen with the next mission.
    player.Back();
    player.WaitForText("Mission 13");

    player.Tap(window->goalButton);
    const Ref<DailyMajorRewardView> major = player.WaitFor<DailyMajorRewardView>();
    player.Tap(major->collectButton);
    player.WaitFor<ItemRewardsPopup>();
    // Collecting uses up the progress, which goes from 7 back to 0.
    EXPECT_EQ(ann.station.dailyMissions.majorProgress, 0);
}

TEST_F(MissionsJourney, ACollectAnsweredWithoutRewardsSaysItCouldNotCollect) {
    Sandbox::Account& ann = Remember();
    // Complete at login, so the collect button is there without a battle.
    ann.station.missions.complete = true;
    StartAtHome();
    // The answer arrives without an error but holds no rewards. The client must treat that as a
    // failure and not open an empty rewards popup.
    sandbox.station.Answer(Opcode::CollectMission, {{"mission_id", 12}, {"rewards", MessageDictionary()}});
    player.Tap(OpenMissions()->missionsButton);
    player.Tap("COLLECT");
    player.WaitForText("Could not collect mission");
    EXPECT_TRUE(GenericPopup::IsOpen());
    EXPECT_FALSE(Player::Find<ItemRewardsPopup>());
}

TEST_F(MissionsJourney, AFinishedCampaignShowsItsEndAndNoMissionsAhead) {
    Sandbox::Account& ann = Remember();
    // Past the last mission that the codex knows.
    ann.station.missions._id = 1000;
    StartAtHome();
    player.Tap(OpenMissions()->missionsButton);
    const Ref<CurrentMissionView> current = player.WaitFor<CurrentMissionView>();
    player.Wait(1);
    player.Screenshot("missions-finished");
    // The end of the campaign takes the place of the current mission; the two containers may not
    // show together.
    EXPECT_TRUE(current->completeContainer->IsActiveSelf());
    EXPECT_FALSE(current->currentContainer->IsActiveSelf());
    const Ref<MissionsView> ahead = player.Find<MissionsView>();
    EXPECT_TRUE(ahead->Rows().empty());
    EXPECT_FALSE(ahead->aheadHeading->IsActiveSelf()) << "no heading stands over an empty list";
}

TEST_F(MissionsJourney, TheDailyDropAndGoalAreCollectedAndTheNoticeComesOnceASession) {
    Sandbox::Account& ann = Remember();
    ann.station.dailyMissions.dropDay = Sandbox::Today();
    // Above the goal of 20,000, so both the drop and the goal are ready, and the pip further down
    // reads 2.
    ann.station.dailyMissions.goalProgress = 21'000;
    StartAtHome();
    player.WaitFor<LoginNoticeWindow>();
    player.Screenshot("login-notice");
    player.Back();
    // Long enough for the notice to come again if closing it had not been remembered.
    player.Wait(5);
    EXPECT_FALSE(Player::Find<LoginNoticeWindow>()) << "it has been seen in this session";

    const Ref<MissionsWindow> window = OpenMissions();
    player.WaitUntil("the daily missions", [&] { return DailyMissionsView::IsLoaded(); });
    EXPECT_EQ(window->goalButton->notificationPip->countText->Text(), "2");
    player.Tap(player.WaitFor<DailyRewardView>()->collectButton);
    player.WaitFor<ItemRewardsPopup>();
    player.Back();
    player.Tap(player.WaitFor<DailyMissionView>()->collectButton);
    player.WaitFor<ItemRewardsPopup>();
    player.Back();
    // The drop moves to the next day and the goal is no longer active, so neither can be collected
    // twice.
    EXPECT_EQ(ann.station.dailyMissions.dropDay, Sandbox::Today() + 1);
    EXPECT_FALSE(ann.station.dailyMissions.goalActive);
    player.WaitForText("Collected");

    // A second try is refused by the server, and says so.
    sandbox.station.ForgetReceived();
    // Makes the drop look ready again and pushes that, so the client offers the button once more.
    ann.station.dailyMissions.dropDay = Sandbox::Today();
    sandbox.station.PushChanges();
    player.Wait(1);
    // Set back on the server without a push. The client still believes in the drop, so its request
    // goes out and the server has to refuse it.
    ann.station.dailyMissions.dropDay = Sandbox::Today() + 1;
    player.Tap(player.WaitFor<DailyRewardView>()->collectButton);
    player.WaitForText("That is not complete yet.");
}

TEST_F(MissionsJourney, TheNoticeCollectsTheDrop) {
    Remember().station.dailyMissions.dropDay = Sandbox::Today();
    StartAtHome();
    const Ref<LoginNoticeWindow> notice = player.WaitFor<LoginNoticeWindow>();
    player.Tap(notice->collectButton);
    player.WaitFor<ItemRewardsPopup>();
    // Collecting closes the notice, so it does not stay behind the rewards.
    EXPECT_FALSE(Player::Find<LoginNoticeWindow>());
    EXPECT_EQ(sandbox.station.Received(Opcode::DailyMissionsCollectDrop).size(), 1);
}

TEST_F(MissionsJourney, TheGoalsProgressCountsUpAndIsCollectedOnClosing) {
    Sandbox::Account& ann = StartAtHome();
    // Changed after login and then pushed, as the popup answers to progress made during play.
    ann.station.dailyMissions.goalProgress = 20'500;
    sandbox.station.PushChanges();
    const Ref<DailyGoalProgressPopup> popup = player.WaitFor<DailyGoalProgressPopup>();
    player.Wait(0.5);
    // Half a second in, the count is still running, and the popup stays locked until it is done.
    EXPECT_LT(popup->Shown(), 100);
    EXPECT_FALSE(popup->IsUnlocked());
    player.Screenshot("progress-popup");
    player.Wait(1.5);
    EXPECT_EQ(popup->percentLabel->Text(), "100%");
    // 20,500 of 20,000 would be 102.5 percent. The percentage stops at 100 while the count shows
    // the true number.
    EXPECT_EQ(popup->countLabel->Text(), "20,500/20,000");
    EXPECT_TRUE(popup->IsUnlocked());

    player.Tap("COLLECT!");
    player.WaitFor<ItemRewardsPopup>();
    EXPECT_EQ(sandbox.station.Received(Opcode::DailyMissionsCollect).size(), 1);
    player.Back();
    // After the rewards are closed the player is brought to the daily missions, although the
    // window was never opened by hand.
    EXPECT_TRUE(player.WaitFor<DailyMissionsView>());
}

TEST_F(MissionsJourney, AnAchievementsProgressPopupClosedByBackStillCollects) {
    Sandbox::Account& ann = StartAtHome();
    // Enough battles to complete an achievement, which brings up the popup with a reward to
    // collect.
    ann.station.stats[Stats::TotalBattles] = 1000;
    sandbox.station.PushChanges();
    const Ref<AchievementProgressPopup> popup = player.WaitFor<AchievementProgressPopup>();
    // Back is pressed only after the count has ended, when the popup is unlocked and there is a
    // reward to lose.
    player.WaitUntil("the count to reach the end", [&] { return popup->IsUnlocked(); });
    player.Back();
    // Closing by Back must send the same request as the button would. It is awaited, as it need
    // not have arrived when Back returns.
    player.WaitUntil("the reward to be collected",
                     [&] { return !sandbox.station.Received(Opcode::CollectAchievement).empty(); });
    // The achievements are a page of the news window.
    EXPECT_TRUE(player.WaitFor<Self::StatsView>());
}

} // namespace
} // namespace Com::Brenmoor::Talvane::Windows::Missions
