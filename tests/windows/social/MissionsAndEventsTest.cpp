/*
 * Runs the mission, event and duel windows on a client connected to a sandbox server. A test
 * prepares the account or the client's managers, opens a window through GameWindowController,
 * finds the live instance with Shown and advances time before it reads labels that change. The
 * account belongs to the server side, while StationManager and EventManager hold what the client
 * sees, so it matters which of them a test edits and whether it does so before connecting.
 */
#include "client/managers/EventManager.h"
#include "client/managers/StationManager.h"
#include "engine/scene/Scene.h"
#include "model/events/GoalEvent.h"
#include "model/events/GoalEventEntry.h"
#include "model/station/Station.h"
#include "net/client/Opcode.h"
#include "runtime/FocusManager.h"
#include "sandbox/world/DemoContent.h"
#include "support/ui/GameViewTest.h"
#include "ui/controls/ProgressBars.h"
#include "ui/items/InventoryAnimatedRow.h"
#include "ui/items/ItemDisplay.h"
#include "ui/render/RenderTemplates.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/windows/GameWindowController.h"
#include "windows/social/events/EventTemplates.h"
#include "windows/social/events/GoalEventInfoView.h"
#include "windows/social/missions/DailyMissionsView.h"
#include "windows/social/missions/LoginNoticeWindow.h"
#include "windows/social/missions/MissionTemplates.h"
#include "windows/social/missions/ProgressPopups.h"
#include "windows/social/news/NewsTemplates.h"
#include "windows/social/pvp/PvPChallengeWindow.h"
#include "windows/social/pvp/PvPTemplates.h"

#include <gmock/gmock.h>

namespace Com::Brenmoor::Talvane::Windows {
namespace {

using testing::HasSubstr;

// Returns the first instance of T that is active and enabled, or an empty reference if there is
// none. Inactive instances are passed over, so callers must check the result before using it.
template <class T>
Ref<T> Shown() {
    for (const Ref<T>& each : Scene::FindAll<T>()) {
        if (each->IsActiveAndEnabled()) {
            return each;
        }
    }
    return {};
}

class MissionsAndEvents : public GameViewTest {
protected:
    // The windows are opened by name of their kind through GameWindowController, so their
    // templates are registered before a test body runs.
    MissionsAndEvents() {
        RegisterRenderTemplates();
        Missions::RegisterMissionWindows();
        Events::RegisterEventWindows();
        PvP::RegisterPvPWindows();
        RegisterNewsWindows();
    }
};

TEST_F(MissionsAndEvents, AProgressPopupUnlocksOnceTheCountReachesOrPassesTheEnd) {
    SignIn();
    // The label stops at 100% even when the count passes the end, as 90 to 130 shows, and 99 does
    // not yet unlock.
    const struct {
        int from;
        int to;
        const char* shown;
        bool unlocks;
    } cases[] = {{40, 100, "100%", true}, {40, 90, "90%", false}, {90, 130, "100%", true}, {0, 99, "99%", false}};
    for (const auto& [from, to, shown, unlocks] : cases) {
        GameWindowController::OpenAchievementProgress(
            {.achievement_id = "battles", .oldProgress = from, .newProgress = to, .reward = {"credits", 5}});
        const Ref<Missions::AchievementProgressPopup> popup = Shown<Missions::AchievementProgressPopup>();
        ASSERT_TRUE(popup);
        // The percentage moves from the old value to the new one over time, so it is read after
        // the movement has had time to finish.
        Advance(1.5);
        EXPECT_EQ(popup->percentLabel->Text(), shown) << from << " to " << to;
        EXPECT_EQ(popup->IsUnlocked(), unlocks) << from << " to " << to;
        // The popup is closed and given time to go before the next case. Otherwise Shown could
        // return this one, with the previous case's label.
        popup->Close();
        Advance(0.5);
    }
}

TEST_F(MissionsAndEvents, TheDailyGoalsCountFollowsThePercentageAndEndsOnTheTrueProgress) {
    Sandbox::Account& ann = Register();
    // Set before Connect, so that the client starts out with this progress. It lies above the goal
    // of 20,000 to tell the true progress from a share of the goal.
    ann.station.dailyMissions.goalProgress = 23'000;
    Connect();
    GameWindowController::OpenDailyGoalProgress({.oldProgress = 50, .newProgress = 50});
    const Ref<Missions::DailyGoalProgressPopup> popup = Shown<Missions::DailyGoalProgressPopup>();
    ASSERT_TRUE(popup);
    // The count is derived from the percentage: 50% of 20,000 is 10,000, whatever the account's
    // real progress is.
    EXPECT_EQ(popup->countLabel->Text(), "10,000/20,000");
    EXPECT_EQ(popup->nameLabel->Text(), "Collect Ore");

    GameWindowController::OpenDailyGoalProgress({.oldProgress = 90, .newProgress = 100});
    Advance(1.5);
    // At 100% the derived count would be 20,000. The label ends on the account's 23,000 instead.
    EXPECT_EQ(Shown<Missions::DailyGoalProgressPopup>()->countLabel->Text(), "23,000/20,000");
}

TEST_F(MissionsAndEvents, AnUnknownGoalShowsNoNameOrReward) {
    Sandbox::Account& ann = Register();
    ann.station.dailyMissions.goalId = 999;
    Connect();
    GameWindowController::OpenDailyGoalProgress({.oldProgress = 10, .newProgress = 30});
    const Ref<Missions::DailyGoalProgressPopup> popup = Shown<Missions::DailyGoalProgressPopup>();
    ASSERT_TRUE(popup);
    // The pattern accepts an empty text or one of blanks alone, so a label may be cleared in
    // either way.
    EXPECT_THAT(popup->nameLabel->Text(), testing::MatchesRegex(" *"));
    EXPECT_FALSE(popup->rewardDisplay->Id());
    popup->Close();

    // Nothing to measure against is a goal met in full, with no division by it.
    GameWindowController::OpenDailyMissions();
    Advance(1);
    const Ref<Missions::DailyMissionView> goal = Shown<Missions::DailyMissionView>();
    ASSERT_TRUE(goal);
    EXPECT_EQ(goal->missionProgress->Text(), "0/0");
    EXPECT_EQ(goal->missionProgressBar->value, 1);
    EXPECT_THAT(goal->missionSubTitle->Text(), testing::MatchesRegex(" *"));
    EXPECT_FALSE(goal->missionReward->Id());
    // The bar is full, yet with no reward to hand out there is nothing to collect.
    EXPECT_FALSE(goal->collectContainer->IsActiveSelf());
}

TEST_F(MissionsAndEvents, TheLoginNoticeWaitsForTheDropDayAndTheEvents) {
    Sandbox::Account& ann = Register();
    ann.station.dailyMissions.dropDay = Sandbox::Today() + 1;
    Connect();
    EXPECT_FALSE(Missions::LoginNoticeWindow::CanView()) << "tomorrow's drop";

    ann.station.dailyMissions.dropDay = Sandbox::Today();
    // The account was changed after connecting, so the change has to be published before the
    // client can act on it.
    Publish();
    EXPECT_TRUE(Missions::LoginNoticeWindow::CanView());
    // Takes the loaded events out and keeps them. They are put back below, since otherwise the
    // session check would be false merely because the list is empty.
    const auto events = std::exchange(EventManager::eventList, {});
    EXPECT_FALSE(Missions::LoginNoticeWindow::CanView()) << "the events have not loaded";
    EventManager::eventList = events;

    Missions::LoginNoticeWindow::LastViewedSession = FocusManager::SessionCount();
    EXPECT_FALSE(Missions::LoginNoticeWindow::CanView()) << "seen in this session";
}

TEST_F(MissionsAndEvents, TheDailyMissionsAreRefreshedAfterLoginAndWhenTheirDayHasPassed) {
    SignIn();
    Advance(3);
    EXPECT_EQ(sandbox.station.Received(Opcode::DailyMissionsRefresh).size(), 1);

    GameWindowController::OpenDailyMissions();
    Advance(40);
    EXPECT_EQ(sandbox.station.Received(Opcode::DailyMissionsRefresh).size(), 1) << "nothing is stale yet";

    // This ages the client's own copy of the missions. The client notices the passed day by itself
    // and sends a second request.
    StationManager::station->dailyMissions.goalDay -= 1;
    Advance(2);
    EXPECT_EQ(sandbox.station.Received(Opcode::DailyMissionsRefresh).size(), 2) << "yesterday's goal";
}

class EventTiers : public MissionsAndEvents {
protected:
    // Replaces the client's events with a single one that ended yesterday and closes tomorrow,
    // then opens its window. The score tiers are fixed at 100, 500 and 1000, while the rank tiers
    // come from the bounds given.
    Ref<Events::GoalEventInfoView> OpenWith(std::vector<int> rankBounds) {
        GoalEvent event{._id = "e",
                        .startAt = DateTime::UtcNow().AddDays(-4),
                        .endAt = DateTime::UtcNow().AddDays(-1),
                        .closeAt = DateTime::UtcNow().AddDays(1),
                        .scoreRewards = {{100, {{"credits", 1}}}, {500, {{"credits", 2}}}, {1000, {{"credits", 3}}}}};
        // A bound is the last place of its tier, counted from zero. Bounds of 0, 2 and 9 therefore
        // cover place 1, places 2 to 3 and places 4 to 10.
        for (const int bound : rankBounds) {
            event.rankRewards.push_back({bound, {{"ore", bound + 1}}});
        }
        EventManager::eventList = {MakeShared<GoalEvent>(event)};
        GameWindowController::OpenEventWindow();
        return Shown<Events::GoalEventInfoView>();
    }

    static std::vector<std::string> Labels(const Events::RankRewardList& list) {
        std::vector<std::string> labels;
        for (const auto& row : list.All()) {
            labels.push_back(row->scoreText->Text());
        }
        return labels;
    }

    // Gives the index of the first row marked as the player's current tier, or -1 if no row is
    // marked. It works for the score list and the rank list alike.
    static int Marked(const auto& list) {
        const auto& rows = list.All();
        const auto marked =
            std::ranges::find_if(rows, [](const auto& row) { return row->currentContainer->IsActiveSelf(); });
        return marked == rows.end() ? -1 : static_cast<int>(marked - rows.begin());
    }
};

TEST_F(EventTiers, TheRankLadderStartsAtTheTopAndMarksOnlyARankedPlayer) {
    SignIn();
    const Ref<Events::GoalEventInfoView> info = OpenWith({0, 2, 9});
    ASSERT_TRUE(info);
    // A score of 499 has reached 100 but not 500, which marks score row 0. Rank 5 counts from zero
    // and lies between 3 and 9, which marks rank row 2.
    info->Reload(499, 5, 10);
    EXPECT_THAT(Labels(*info->leaderboardRewardList), testing::ElementsAre("RANK: 1", "RANKS: 2 - 3", "RANKS: 4 - 10"));
    EXPECT_EQ(Marked(*info->leaderboardRewardList), 2);
    EXPECT_EQ(Marked(*info->scoreRewardList), 0);

    // A score of exactly 1000 reaches the third tier. Rank -1 stands for an unranked player and
    // must not fall into the first tier, although it is below that tier's bound of 0.
    info->Reload(1000, -1, 10);
    EXPECT_EQ(Marked(*info->leaderboardRewardList), -1);
    EXPECT_EQ(Marked(*info->scoreRewardList), 2);

    // A first tier with a bound of 2 covers the first three places.
    const Ref<Events::GoalEventInfoView> wider = OpenWith({2, 9});
    wider->Reload(0, -1, 0);
    EXPECT_THAT(Labels(*wider->leaderboardRewardList), testing::ElementsAre("RANKS: 1 - 3", "RANKS: 4 - 10"));
}

TEST_F(EventTiers, AnEntryWithoutARowEarnsNoRankPrize) {
    SignIn();
    const Ref<Events::GoalEventInfoView> info = OpenWith({0, 2, 9});
    const Ref<Events::CollectEventPrizeView> prize = info->collectView;
    // The entry is given without a leaderboard row, so the player has no rank. It can still be
    // redeemed, and the rank part shows that it holds no items.
    prize->Set(MakeShared<GoalEventEntry>(GoalEventEntry{.canRedeem = true, .contribution = 50}));
    EXPECT_TRUE(prize->pendingContainer->IsActiveSelf());
    EXPECT_TRUE(prize->rankRewardsDisplay->noItems->IsActiveSelf()) << "unranked, so no tier";
}

TEST_F(MissionsAndEvents, TheDuellistsIdsAreShownAsTheyAre) {
    const std::string self = SignIn().Id();
    // The attacker's id has the form of a translation tag. It must reach the label and Username
    // unchanged, for a translated id would no longer name the player.
    const PvPChallengeRequest duel{._id = "d1", .attacker = "{T:Title_Event}", .defender = self};
    GameWindowController::OpenPvPChallenge(duel);
    const Ref<PvP::PvPChallengeWindow> window = Shown<PvP::PvPChallengeWindow>();
    ASSERT_TRUE(window);
    EXPECT_THAT(window->attacker->Text(), HasSubstr("Title_Event"));
    EXPECT_EQ(window->Username(), "{T:Title_Event}");
}

} // namespace
} // namespace Com::Brenmoor::Talvane::Windows
