/*
 * Pins the rules behind the profile and mail views: award levels, the statistics text, the phase
 * of a reward, who won a battle and which battle a feed row links to. The tests build plain values
 * and pass them to static functions, so no window or sign-in is involved and no state passes from
 * one test to another.
 */
#include "model/economy/PendingReward.h"
#include "windows/social/mail/BattleReportMailItem.h"
#include "windows/social/mail/PersonalFeedView.h"
#include "windows/social/mail/RewardsView.h"
#include "windows/social/users/UserProfilePopup.h"

#include "model/social/FeedItem.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor::Talvane::Windows {
namespace {

TEST(ProfileAwards, TakeTheHighestThresholdReached) {
    using enum Users::UserProfileAward::AwardLevel;
    // The thresholds rise from Bronze to Platinum, and a value equal to one has reached it: 99'999
    // is still Bronze, 100'000 is Silver. Below the first, negatives included, the level is None.
    constexpr std::array<std::int64_t, 4> Ore{5'000, 100'000, 2'000'000, 100'000'000};
    const std::pair<std::int64_t, Users::UserProfileAward::AwardLevel> cases[] = {
        {0, None},         {4'999, None},      {5'000, Bronze},         {99'999, Bronze}, {100'000, Silver},
        {2'000'000, Gold}, {99'999'999, Gold}, {100'000'000, Platinum}, {-3, None},       {80'000, Bronze},
    };
    for (const auto& [value, level] : cases) {
        EXPECT_EQ(Users::UserProfileAward::LevelOf(value, Ore), level) << value;
    }
}

TEST(ProfileStats, ReadFifteenLinesInTheirOrderWithMissingStatsAsZero) {
    Stats stats;
    // These two stats fill the first and the last line, so the checks on both ends of the text
    // also fix the order.
    stats.Set("boC", 3);
    stats.Set("cdp", 1'234'567);
    const std::string text = Users::UserProfileInfoView::StatsText(stats);
    // Fifteen lines need fourteen breaks. There is none after the last line, so the text can end
    // with the number itself.
    EXPECT_EQ(std::ranges::count(text, '\n'), 14);
    EXPECT_TRUE(text.starts_with("Bounties Complete: 3\nTotal Battles: 0\n")) << text;
    EXPECT_TRUE(text.ends_with("\nBounty Received: 0\nCorp Ore Donated: 0\nCorp Pyrite Donated: 1,234,567")) << text;
}

TEST(PendingRewards, AreRedeemedUpcomingOpenToTheirLastTickThenExpired) {
    using enum Mail::RewardsViewItem::Phase;
    const DateTime now = DateTime::UtcNow();
    // The reward ends exactly at the moment asked about, which still counts as open. One tick
    // later, the smallest step of a DateTime, it has expired.
    const PendingReward open{.startAt = now.AddHours(-1), .endAt = now};
    PendingReward taken = open;
    taken.isRedeemed = true;
    // A start five hours ahead would make this reward upcoming, so the expected Redeemed shows
    // that redemption is decided before the dates.
    taken.startAt = now.AddHours(5);
    const PendingReward early{.startAt = now.AddSeconds(1), .endAt = now.AddHours(2)};
    EXPECT_EQ(Mail::RewardsViewItem::PhaseOf(open, now), Open);
    EXPECT_EQ(Mail::RewardsViewItem::PhaseOf(open, now + TimeSpan::FromTicks(1)), Expired);
    EXPECT_EQ(Mail::RewardsViewItem::PhaseOf(taken, now), Redeemed);
    EXPECT_EQ(Mail::RewardsViewItem::PhaseOf(early, now), Upcoming);
}

TEST(BattleReportRows, CallItAVictoryOnlyForThePlayersWinningSide) {
    const auto report = [](BattleSide side, BattleState state) {
        // Ann's side varies while Bo always defends, so a rule that looked at the wrong fleet
        // would give a wrong answer when Ann attacks. "Cy" owns neither fleet and so cannot have
        // won.
        return BattleReport{.fleets = {{.owner = "Ann", .side = side}, {.owner = "Bo", .side = BattleSide::Defender}},
                            .state = state};
    };
    using enum BattleSide;
    using enum BattleState;
    EXPECT_TRUE(Mail::BattleReportMailItem::IsVictory(report(Attacker, AttackerWin), "Ann"));
    EXPECT_TRUE(Mail::BattleReportMailItem::IsVictory(report(Defender, DefenderWin), "Ann"));
    EXPECT_FALSE(Mail::BattleReportMailItem::IsVictory(report(Attacker, DefenderWin), "Ann"));
    EXPECT_FALSE(Mail::BattleReportMailItem::IsVictory(report(Attacker, Draw), "Ann"));
    EXPECT_FALSE(Mail::BattleReportMailItem::IsVictory(report(Neutral, AttackerWin), "Ann"));
    EXPECT_FALSE(Mail::BattleReportMailItem::IsVictory(report(Attacker, AttackerWin), "Cy"));
}

TEST(PersonalFeedRows, LinkTheCompletedDuelBeforeTheStartedOneAndThenAnAttack) {
    FeedItem item;
    EXPECT_EQ(Mail::PersonalFeedItem::BattleOf(item), std::nullopt);
    // The links are added from the weakest to the strongest and the earlier ones stay set, so each
    // new answer shows which link takes precedence.
    item.buildingAttack = FeedItemBuildingAttack{.battleId = "siege"};
    EXPECT_EQ(Mail::PersonalFeedItem::BattleOf(item), "siege");
    item.pvpChallengeStarted = FeedItemPvPChallengeStarted{.battleId = "opening"};
    EXPECT_EQ(Mail::PersonalFeedItem::BattleOf(item), "opening");
    item.pvpChallengeCompleted = FeedItemPvPChallengeCompleted{.battleId = "final"};
    EXPECT_EQ(Mail::PersonalFeedItem::BattleOf(item), "final");
}

} // namespace
} // namespace Com::Brenmoor::Talvane::Windows
