/*
 * Covers goal events, the player's event score, the league entry and player challenges, mostly by
 * moving the clock and counting requests, events and voices. The sandbox's station answers the
 * opcodes, and its web side answers the leaderboard paths. Answers are set before the sign-in,
 * since signing in may already ask for them. Many of the checks concern limits in time, so the
 * amounts skipped matter and add up within a test.
 */
#include "base/DateTime.h"
#include "base/Shared.h"
#include "base/TimeSpan.h"
#include "client/managers/EventManager.h"
#include "client/managers/LeagueManager.h"
#include "client/managers/NotificationFlags.h"
#include "client/managers/PvPChallengeManager.h"
#include "client/web/LeaderboardEntry.h"
#include "model/battles/PvPChallengeRequest.h"
#include "model/events/GoalEvent.h"
#include "model/events/GoalEventEntry.h"
#include "runtime/sound/SoundManager.h"
#include "support/model/SampleRecords.h"
#include "tests/support/client/ManagerTest.h"

namespace Com::Brenmoor::Talvane {

namespace {

using Competition = ManagerTest;

TEST_F(Competition, AnOpenStoreKeepsTheEarlierEventCurrent) {
    // An event runs for two hours and its "tc" lies one hour after its end. A start of -2.5 hours
    // therefore means that it ended 30 minutes ago and has 30 minutes left until "tc".
    const auto event = [&](const char* id, double startHours) {
        const DateTime start = clock.UtcNow().AddHours(startHours);
        return SampleMessage("GoalEvent",
                             {{"i", id}, {"ts", start}, {"te", start.AddHours(2)}, {"tc", start.AddHours(3)}});
    };
    // The later event is listed first, so the order of the list cannot be what makes "earlier"
    // current.
    sandbox.station.Answer(Opcode::ListEvents,
                           {{"goalEvents", MessageList{event("later", -0.1), event("earlier", -2.5)}}});
    SignIn();
    Skip(TimeSpan::FromSeconds(2));
    EXPECT_EQ(EventManager::CurrentEvent()->_id, "earlier");
    EXPECT_FALSE(NotificationFlags::EventActiveFlag.IsAlerting());
    EventManager::ReloadIfNeeded();
    EXPECT_EQ(Requests(Opcode::ListEvents), 1);

    // Now "earlier" is half an hour past its "tc", and "later" is 1.1 hours into its two. The skip
    // and the two reloads together may add only one request.
    Skip(TimeSpan::FromHours(1));
    EXPECT_TRUE(NotificationFlags::EventActiveFlag.IsAlerting());
    EventManager::ReloadIfNeeded();
    EventManager::ReloadIfNeeded();
    EXPECT_EQ(Requests(Opcode::ListEvents), 2);
}

TEST_F(Competition, TheOwnScoreIsAskedForTwiceAMinuteAtMostAndClaimedOnce) {
    sandbox.station.Answer(Opcode::GetEventScore, {{"eventEntry", SampleMessage("GoalEventEntry")}});
    sandbox.station.Answer(Opcode::ClaimEventReward, {{"rewards", MessageDictionary{{"ore", 1}}}});
    SignIn();
    // The seconds add up: at 0 and 29 there is one request, and at exactly 30 the second is
    // allowed.
    for (const auto& [seconds, requests] : {std::pair{0, 1}, {29, 1}, {1, 2}}) {
        clock.AdvanceSeconds(seconds);
        EventManager::ReloadSelfScore();
        EXPECT_EQ(Requests(Opcode::GetEventScore), requests);
    }
    EXPECT_TRUE(EventManager::CurrentScore()->canRedeem);
    EventManager::ClaimRewards([](const auto&) {});
    Settle();
    // The station's answer still describes a redeemable entry, so the claim itself has to clear
    // the flag.
    EXPECT_FALSE(EventManager::CurrentScore()->canRedeem);
}

TEST_F(Competition, TheLeagueEntryIsReloadedWhenItIsOldOrTheScoreHasChanged) {
    Sandbox::Account& account = SignIn();
    EventCount changes(LeagueManager::OnLeaderboardRankChanged);
    Skip(TimeSpan::FromSeconds(110));
    EXPECT_EQ(changes.Take(), 0);
    // The entry is still fresh at 110 seconds and has been reloaded by 125.
    Skip(TimeSpan::FromSeconds(15));
    EXPECT_EQ(changes.Take(), 1);
    // A changed score brings a reload at once, without waiting for the entry to grow old.
    ++account.station.score;
    Publish();
    EXPECT_EQ(changes.Take(), 1);
}

TEST_F(Competition, CallersShareOneLeagueLoadAndMayAskAgainFromTheirCallback) {
    SignIn();
    // Forgetting the requests made while signing in leaves only this test's own loads to count.
    sandbox.web.ForgetReceived();
    std::string answered;
    // The nested call is made while the first load is being answered. It has to start a second
    // load, so " again" comes after " shared" and two requests are counted.
    LeagueManager::GetSelf(
        [&](const Shared<LeaderboardEntry>& entry) {
            answered += entry->_id;
            LeagueManager::GetSelf([&](const auto&) { answered += " again"; }, false);
        },
        false);
    LeagueManager::GetSelf([&](const auto&) { answered += " shared"; }, false);
    Settle();
    EXPECT_EQ(answered, "Ann shared again");
    EXPECT_EQ(sandbox.web.Received("/leaderboard").size(), 2);
}

TEST_F(Competition, AListenerThatAsksForTheLeagueEntrySharesTheOneBeingAnnounced) {
    SignIn();
    int announcements = 0;
    int answers = 0;
    const ScopedSubscription listener = LeagueManager::OnLeaderboardChanged.Add([&] {
        // The limit ends the test if each announcement causes another load; otherwise it would go
        // round forever.
        if (++announcements < 10) {
            LeagueManager::GetSelf([&](const auto&) { ++answers; }, true);
        }
    });
    LeagueManager::GetSelf([](const auto&) {}, true);
    Settle();
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(answers, 1);
}

TEST_F(Competition, ALeaguePageIsAskedOfItsOwnBoard) {
    SignIn();
    std::vector<LeaderboardEntry> page;
    LeagueManager::GetLeaguePage(LeagueClass::Gold, 1, 2, [&](const auto& entries, int) { page = entries; });
    Settle();
    // Page 1 of two entries begins after 1 * 2 = 2 entries, and its first entry has rank 2, so
    // both are counted from zero.
    EXPECT_EQ(sandbox.web.Received("/leaderboard/league-gold/2/2").size(), 1);
    EXPECT_EQ(page.at(0).rank, 2);
}

TEST_F(Competition, AChallengeIsAnnouncedOnceAndStaysUntilItExpires) {
    SignInAsNewPlayer();
    EventCount updates(PvPChallengeManager::OnUpdate);
    const DateTime expiry = clock.UtcNow().AddMinutes(1);
    for (const auto& [id, isNew] : {std::pair{"c1", true}, {"c1", false}, {"c2", true}}) {
        Skip(TimeSpan::FromSeconds(11));
        PushKeys({{"pvpChallenge", SampleMessage("PvPChallengeRequest", {{"i", id}, {"e", expiry}, {"s", 0}})}});
        EXPECT_EQ(Heard(SoundManager::PlayVoice_ChallengeRequested), isNew);
    }
    PvPChallengeManager::SetCancelled("c1");
    PvPChallengeManager::SetCancelled("unknown");
    EXPECT_EQ(PvPChallengeManager::Get("c1")->state, PvPChallengeRequest::PvPChallengeState::Rejected);
    // Three pushes and one known cancellation make four updates; the unknown id adds none.
    EXPECT_EQ(updates.Take(), 4);

    // Both challenges share one expiry, so they leave together with a single update.
    Skip(TimeSpan::FromMinutes(1));
    EXPECT_TRUE(PvPChallengeManager::challengeList.empty());
    EXPECT_EQ(updates.Take(), 1);
}

} // namespace
} // namespace Com::Brenmoor::Talvane
