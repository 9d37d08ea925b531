/*
 * Checks mailboxes, feed items, goal events and leaderboard entries, mainly where a lookup or a
 * time limit switches from one answer to the next. The tests that depend on time create a
 * ManualTimeSource and never pass it on, yet the records follow it, so it has to exist before they
 * ask for the time.
 */
#include "base/TimeSource.h"
#include "model/events/GoalEvent.h"
#include "model/events/LeaderboardItem.h"
#include "model/social/FeedItem.h"
#include "model/social/MailBoxCollection.h"
#include "support/model/SampleRecords.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor::Talvane {
namespace {

TEST(Mail, ASendersMailboxIsTheFirstInTheServersOrder) {
    auto mail = MailBoxCollection::Read(SampleMessage("MailBoxCollection"));
    EXPECT_EQ(mail.GetMailboxIdBySender("Bob"), "z");
    EXPECT_EQ(mail.GetMailboxBySender("Bob")->lastRead.Ticks(), 3);
    EXPECT_EQ(mail.GetMailboxBySender("Cy"), nullptr);
}

TEST(Feed, AnItemExpiresThreeMonthsAfterItWasRead) {
    // The clock must be set before the read, since expireAt is computed from that moment.
    ManualTimeSource time(DateTime::FromDate(2026, 11, 30));
    const auto item = FeedItem::Read(SampleMessage("FeedItem"));
    // Three months after November 30 would be February 30, so the date falls back to the last day
    // of February 2027.
    EXPECT_EQ(item.expireAt, DateTime::FromDate(2027, 2, 28));
    EXPECT_TRUE(item.ContainsTag("UAnn"));
    EXPECT_FALSE(item.ContainsTag("Uann"));
    EXPECT_EQ(item.buildingAttack->attackingCorp, std::nullopt);
    EXPECT_EQ(item.buildingAttack->defendingCorp, "Acme");
}

TEST(GoalEvents, TheStoreOpensAsTheRaceEnds) {
    ManualTimeSource time;
    const auto event = GoalEvent::Read(SampleMessage("GoalEvent"));
    // Start times are included and end times are not: the race runs from 100 to 199 and the store
    // from 200 to 299.
    for (const auto& [ticks, isRunning, isStoreOpen] :
         {std::tuple{99, false, false}, {100, true, false}, {200, false, true}, {300, false, false}}) {
        time.SetUtcNow(DateTime::FromTicks(ticks));
        EXPECT_EQ(event.IsRunning(), isRunning) << ticks;
        EXPECT_EQ(event.IsStoreOpen(), isStoreOpen) << ticks;
    }
    EXPECT_EQ(event.Description(), "{T:Event_CorporationDestroyRedSunDesc}");
}

TEST(GoalEvents, RewardsGoToTheTierReached) {
    const auto event = GoalEvent::Read(SampleMessage("GoalEvent"));
    // Identifies a tier by its score and turns a missing reward into 0.
    const auto tier = [](const GoalEventReward* reward) { return reward ? reward->score : 0; };
    for (const auto& [score, expected] : {std::pair{99, 0}, {499, 100}, {500, 500}, {5000, 1000}}) {
        EXPECT_EQ(tier(event.GetScoreReward(score)), expected);
    }
    // For ranks the score is the last place a tier covers, so rank 2 falls into tier 3 and rank 11
    // is beyond them all.
    for (const auto& [rank, expected] : {std::pair{1, 1}, {2, 3}, {3, 3}, {11, 0}}) {
        EXPECT_EQ(tier(event.GetRankReward(rank)), expected);
    }
}

TEST(Leaderboards, MovementPrefersTheSecondEarlierRank) {
    // The current rank is 3. An earlier rank of -1 is unknown, so the results are 7 - 3, 0, 5 - 3
    // and 1 - 3.
    for (const auto& [lastN, lastO, movement] : {std::tuple{7, -1, 4}, {-1, -1, 0}, {1, 5, 2}, {1, -1, -2}}) {
        EXPECT_EQ(LeaderboardItem::Read({"Ann", 500, 3, lastN, lastO, MessageDictionary()}).Movement(), movement);
    }
}

} // namespace
} // namespace Com::Brenmoor::Talvane
