/*
 * Pushes whole stations and patches to the client and checks what StationManager derives from
 * them: popups, achievements, gaming account reports, token registration, voice lines and view
 * updates. Many of these come from comparing a new station with the one before, so a test often
 * pushes a baseline first and the change second. The results are read from static state in the
 * managers or from the sandbox's record of what it received.
 */
#include "client/managers/StationManager.h"
#include "base/TimeSpan.h"
#include "client/GameEventBehaviour.h"
#include "client/managers/NotificationFlags.h"
#include "engine/scene/SceneObject.h"
#include "model/codex/CodexDefinition.h"
#include "model/station/Station.h"
#include "platform/Configuration.h"
#include "runtime/NotificationManager.h"
#include "runtime/sound/SoundManager.h"
#include "support/model/SampleMessages.h"
#include "support/model/SampleRecords.h"
#include "tests/support/client/ManagerTest.h"

namespace Com::Brenmoor::Talvane {

namespace {

/// Replaces the demo's codex and station with the small samples, whose numbers the tests can be worked out from.
class StationState : public ManagerTest {
protected:
    void SetUp() override {
        SignInAsNewPlayer();
        PushKeys({{"codex", SampleCodexMessage()}});
        PushStation();
        // Drops session popups that replacing the demo's station may have raised, so that a test
        // sees its own.
        NotificationFlags::NewSession();
    }

    // A change replaces the whole value under its top-level key. Passing "s" with just "bw"
    // therefore removes the other figures the sample has there, rather than merging with them.
    void PushStation(const MessageDictionary& changes = {}) {
        MessageDictionary station = SampleStationMessage();
        for (const auto& [key, value] : changes) {
            station.Set(key, value);
        }
        PushKeys({{"station", station}});
    }

    // The sample's goal 1 needs 20 steps, so a progress of 4 is 20 percent and 15 is 75. Another
    // goalId serves to name a goal the codex does not have.
    static MessageList DailyGoal(int progress, bool isActive = true, int goalId = 1) {
        return {1, 1, isActive, goalId, progress, 0, MessageList{"ore", 1}};
    }
};

TEST_F(StationState, OneMessageReplacesAndThenPatchesTheStationEvenWithAnError) {
    EventCount updates(StationManager::OnStationUpdate);
    const MessageDictionary counts{{"i", MessageDictionary{{"ore", 20}, {"ctechc", 3}}}};
    // The station comes last in the message but has to be applied first, or it would overwrite the
    // inventory and the repair. The error sent along must not stop either.
    sandbox.station.Push(
        NoOpcode,
        {{"a:setInventory", counts}, {"a:shipRepair", MessageList{8, 75, 99, 1}}, {"station", SampleStationMessage()}},
        RequestError::ServerError);
    Settle();

    // One update for the station and one for each of the two patches.
    EXPECT_EQ(updates.Take(), 3);
    EXPECT_EQ(StationManager::station->GetShip(8)->repair, 75);
    EXPECT_EQ(StationManager::station->inventory.CountOf("ore"), 20);
    EXPECT_EQ(StationManager::UnopenedCrates(), 3);
}

TEST_F(StationState, AnUnreadableStationLeavesTheOldOneAndALostConnectionDropsIt) {
    EventCount updates(StationManager::OnStationUpdate);
    // A null station is reported as an error and otherwise ignored, without an update.
    PushKeys({{"station", nullptr}});
    ExpectError("station");
    EXPECT_TRUE(StationManager::IsReadyForGameView());

    DropConnection();
    EXPECT_FALSE(StationManager::station);
    EXPECT_EQ(updates.Take(), 0);
}

TEST_F(StationState, ProgressBetweenTwoStationsQueuesItsPopups) {
    PushStation({{"ah", MessageDictionary()}, {"s", MessageDictionary{{"bw", 1}}}, {"dm", DailyGoal(4)}});
    // Clears session popups from the baseline, so that those read below come from the second push.
    NotificationFlags::NewSession();
    // The victories go from 1 to 4 of the 5 needed, which is 20 to 80 percent, and the goal from 4
    // to 15 of 20. The drone popup has to carry the rise of expS from the sample's 150 to 400, not
    // the figure of expM.
    PushStation({{"ah", MessageDictionary()},
                 {"s", MessageDictionary{{"bw", 4}}},
                 {"dm", DailyGoal(15)},
                 {"r", MessageDictionary{{"expS", 400}, {"expM", 899}, {"expL", 0}}}});

    const auto drones = NotificationFlags::DroneLevelUp.value();
    EXPECT_EQ(std::pair(drones.startExp, drones.endExp), std::pair(150, 400));
    const auto achievement = NotificationFlags::AchievementProgress.value();
    EXPECT_EQ(std::tuple(achievement.oldProgress, achievement.newProgress, achievement.reward._id),
              std::tuple(20, 80, "ctechc"));
    const auto goal = NotificationFlags::DailyGoalProgress.value();
    EXPECT_EQ(std::pair(goal.oldProgress, goal.newProgress), std::pair(20, 75));
}

TEST_F(StationState, AnAchievementCountsFromReachedUntilCollected) {
    const MessageDictionary reached{{"bw", 5}};
    PushStation({{"ah", MessageDictionary()}, {"s", reached}});
    EXPECT_EQ(StationManager::CompletedAchievements(), 1);
    // Once a level is entered under "ah" the achievement no longer counts as waiting, be the level
    // 0 or as high as 7, while its progress stays at 100 percent.
    for (const int level : {0, 7}) {
        PushStation({{"ah", MessageDictionary{{"victor", level}}}, {"s", reached}});
        EXPECT_EQ(StationManager::CompletedAchievements(), 0);
        EXPECT_EQ(StationManager::AchievementProgress(*StationManager::station, "victor").percent, 100);
    }
}

TEST_F(StationState, MilestonesAndChangedBattleFiguresReachTheGamingAccount) {
    Configuration configuration = Configuration::Current();
    configuration.gameServicesIds = {
        {"intro", "I"}, {"corporation", "C"}, {"legendary", "L"}, {"battles", "B"}, {"battleLeaderboard", "S"}};
    Configuration::SetCurrent(configuration);
    Sandbox::ScriptedGameServices& services = sandbox.vendors.gameServices;
    services.isSignedIn = true;

    // A score of 100 is not yet enough for the intro milestone; 101 below is.
    PushStation({{"c", 100}, {"s", MessageDictionary{{"bt", 7}, {"bhs", 900}}}});
    EXPECT_THAT(services.unlocked, testing::IsEmpty());
    EXPECT_EQ(services.progress["B"], 7);
    // Sets the recorded score back to 0, so that the check at the end can tell whether the
    // unchanged 900 was sent a second time.
    EXPECT_EQ(std::exchange(services.scores["S"], 0), 900);

    PushStation({{"c", 101},
                 {"s", MessageDictionary{{"bt", 8}, {"bhs", 900}, {"icl", 1}}},
                 {"o", MessageDictionary{{"i", "Acme"}, {"r", 0}, {"d", 1}}}});
    EXPECT_THAT(services.unlocked, testing::ElementsAre("C", "I", "L"));
    EXPECT_EQ(services.progress["B"], 8);
    EXPECT_EQ(services.scores["S"], 0);
}

TEST_F(StationState, AComparisonThatTheCodexCannotMakeIsSkipped) {
    const MessageDictionary risenDrones{{"expS", 400}, {"expM", 400}, {"expL", 0}};
    // Takes away what the comparisons look up: ship definitions, achievement levels and, with goal
    // 99 below, the daily goal. The station must still be stored and the drone popup still made.
    CodexDefinition::instance->shipDefinitions.Clear();
    CodexDefinition::instance->achievementDefinitions.at(0)->levels.clear();
    PushStation({{"c", 601}, {"dm", DailyGoal(5, true, 99)}, {"r", risenDrones}});
    EXPECT_EQ(StationManager::station->score, 601);
    EXPECT_EQ(NotificationFlags::DroneLevelUp.value().endExp, 400);

    Configuration configuration = Configuration::Current();
    configuration.gameServicesIds = {{"battles", "B"}};
    Configuration::SetCurrent(configuration);
    sandbox.vendors.gameServices.isSignedIn = true;
    // Even with no codex at all the station is taken, the drone popup follows the sample's 150,
    // and the battle count is reported.
    CodexDefinition::instance = nullptr;
    PushStation({{"c", 602}, {"s", MessageDictionary{{"bt", 3}}}});
    EXPECT_EQ(StationManager::station->score, 602);
    EXPECT_EQ(NotificationFlags::DroneLevelUp.value().endExp, 150);
    EXPECT_EQ(sandbox.vendors.gameServices.progress["B"], 3);
}

TEST_F(StationState, ThePushTokenIsRegisteredAgainWithEachCorporation) {
    NotificationManager::SetToken("token");
    // Makes the counts below start from zero, whatever SetToken has sent.
    sandbox.station.ForgetReceived();
    PushStation();
    EXPECT_EQ(Requests(Opcode::RegisterToken), 0);
    PushStation({{"o", MessageDictionary{{"i", "Acme"}, {"r", 0}, {"d", 1}}}});
    EXPECT_EQ(Requests(Opcode::RegisterToken), 1);
    // The plain sample has no "o" entry, so this leaves the corporation, and that counts as a
    // change too.
    PushStation();
    EXPECT_EQ(Requests(Opcode::RegisterToken), 2);
}

TEST_F(StationState, AFinishedJobIsAnnouncedEveryTwentySecondsButNotInBattle) {
    const auto& line = SoundManager::PlayVoice_CompleteShipRepair;
    // The job's end lies far in the past, so it is finished on arrival. Still, the line is first
    // due after 20 seconds, not at once.
    PushStation({{"p", MessageDictionary{{"f", MessageDictionary{{"start", 1}, {"end", 2}, {"fleet_id", 0}}}}}});
    for (int reminder = 0; reminder < 2; ++reminder) {
        // Heard has to forget what it reports, since the second round expects silence right after
        // the line was heard.
        EXPECT_FALSE(Heard(line));
        Skip(TimeSpan::FromSeconds(20));
        EXPECT_TRUE(Heard(line));
    }

    // The status push puts the fleet under attack, which must silence the reminder.
    Push(Opcode::PlayerStatusPush, SampleMessage("PlayerStatus"));
    EXPECT_TRUE(Heard(SoundManager::PlayVoice_FleetUnderAttack));
    Skip(TimeSpan::FromSeconds(20));
    EXPECT_FALSE(Heard(line));
}

TEST_F(StationState, ALiveViewHearsOfChangesOnlyWhileItIsEnabled) {
    struct View : GameEventBehaviour {
        std::vector<int> scores;
        void OnStationUpdated() override { scores.push_back(station->score); }
    };
    View& view = SceneObject::Create("View").Add<View>();
    PushStation({{"c", 1}});
    Push(Opcode::PlayerStatusPush, SampleMessage("PlayerStatus"));
    view.SetEnabled(false);
    PushStation({{"c", 2}});
    view.SetEnabled(true);
    PushStation({{"c", 3}});
    // The second 1 comes from the player status, which also notifies views. The 2 was pushed while
    // the view was disabled and is not made up for on enabling it.
    EXPECT_EQ(view.scores, (std::vector{1, 1, 3}));
}

} // namespace
} // namespace Com::Brenmoor::Talvane
