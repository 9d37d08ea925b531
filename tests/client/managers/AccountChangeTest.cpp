/*
 * Loads one account's state, cuts the connection, and then checks what is left for a reconnect or
 * for a different account. The managers keep their state in statics, so what is not cleared in
 * time would show up for the next player. The fixture's SetUp does the loading and the cut; each
 * test starts offline and chooses how to come back.
 */
#include "base/HandlerList.h"
#include "client/ClientManager.h"
#include "client/managers/CorporationManager.h"
#include "client/managers/LeagueManager.h"
#include "client/managers/MailManager.h"
#include "client/managers/NewsTickerManager.h"
#include "client/managers/NotificationFlags.h"
#include "client/managers/PlayerStatusManager.h"
#include "client/managers/PvPChallengeManager.h"
#include "client/managers/RewardManager.h"
#include "client/managers/UserSettingsManager.h"
#include "client/web/LeaderboardEntry.h"
#include "support/model/SampleRecords.h"
#include "tests/support/client/ManagerTest.h"

namespace Com::Brenmoor::Talvane {

namespace {

class Reconnecting : public ManagerTest {
protected:
    void SetUp() override {
        SignIn();
        Push(Opcode::PlayerStatusPush, SampleMessage("PlayerStatus"));
        PushKeys({
            {"pvpChallenge", SampleMessage("PvPChallengeRequest", {{"e", clock.UtcNow().AddHours(1)}})},
            {"userSettings", SampleMessage("UserSettings")},
            {"newsTicker", MessageList{"Line"}},
            {"pendingRewards", MessageList{SampleMessage("PendingReward")}},
        });
        // These assertions prove that the pushes arrived. Otherwise the later checks for empty
        // state would pass without anything having been dropped.
        ASSERT_TRUE(UserSettingsManager::IsPlayerBlocked("Bob"));
        ASSERT_EQ(NewsTickerManager::CurrentNewsTicker.size(), 1);
        DropConnection();
    }
};

TEST_F(Reconnecting, ALostConnectionDropsOnlyWhatTheServerSendsAgain) {
    EXPECT_FALSE(UserSettingsManager::IsPlayerBlocked("Bob"));
    EXPECT_TRUE(NewsTickerManager::CurrentNewsTicker.empty());
    EXPECT_TRUE(RewardManager::PendingRewards.empty());
    EXPECT_FALSE(CorporationManager::corporation);
    EXPECT_EQ(PlayerStatusManager::FleetID(), 2);

    // With the mailbox list refused, a collection found after connecting can only be the one kept
    // from before the cut.
    sandbox.station.Refuse(Opcode::GetMailBox);
    Connect();
    EXPECT_TRUE(MailManager::mailCollection);
    EXPECT_TRUE(PvPChallengeManager::Get("c1"));
}

TEST_F(Reconnecting, AnotherAccountSeesNothingOfThePreviousOne) {
    EventCount rankChanges(LeagueManager::OnLeaderboardRankChanged);
    std::optional<int> fleetAtLogin;
    // The fleet is read inside the login handler, so the old one must be gone before handlers run
    // and not merely by the end of the sign-in. The optional stays empty if the handler never
    // runs.
    const ScopedSubscription watch =
        ClientManager::HandleLogin.Add([&] { fleetAtLogin = PlayerStatusManager::FleetID(); });
    sandbox.station.Refuse(Opcode::GetMailBox);
    // The flags are raised after the cut, so it is the change of account that has to clear them.
    NotificationFlags::FeedPersonalFlag.IncCount(2);
    NotificationFlags::CorporationMembersFlag.Alert();
    NotificationFlags::AddDailyGoalProgress(0, 100);
    SignIn("Bea");

    EXPECT_EQ(fleetAtLogin, PlayerStatusManager::NoFleet);
    EXPECT_FALSE(MailManager::mailCollection);
    EXPECT_FALSE(PvPChallengeManager::Get("c1"));
    EXPECT_EQ(rankChanges.Take(), 0);
    EXPECT_FALSE(NotificationFlags::FeedPersonalFlag.IsAlerting());
    EXPECT_FALSE(NotificationFlags::CorporationMembersFlag.IsAlerting());
    EXPECT_FALSE(NotificationFlags::DailyGoalProgress);
}

TEST_F(Reconnecting, ALateLeagueEntryOfThePreviousAccountIsNotTakenForTheNextOne) {
    Connect();
    // The request stays unanswered until Resume, which puts the first account's reply after Bea's
    // sign-in.
    sandbox.web.StaySilent("/leaderboard");
    LeagueManager::GetSelf([](const auto&) {}, false);
    Settle();
    DropConnection();
    SignIn("Bea");

    std::vector<std::string> announced;
    const ScopedSubscription listener = LeagueManager::OnLeaderboardChanged.Add(
        [&](const Shared<LeaderboardEntry>& entry) { announced.push_back(entry->_id); });
    sandbox.web.Resume("/leaderboard");
    Skip(TimeSpan::FromSeconds(1));
    // Just one announcement may come, for Bea; a second id here would be the late entry leaking
    // through.
    EXPECT_EQ(announced, std::vector<std::string>{"Bea"});
}

} // namespace
} // namespace Com::Brenmoor::Talvane
