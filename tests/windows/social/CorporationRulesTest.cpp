/*
 * Checks the rules behind the corporation windows one static function at a time, from the war bar
 * and the colour chart to member texts and diplomacy icons. No test sets up a station or a window;
 * values go in and the result is compared. Expected texts are mostly raw keys in braces, with
 * parameters after bars, since translation comes later. The alert time alone goes through stored
 * Preferences.
 */
#include "engine/render/Sprite.h"
#include "model/social/OnlineStatus.h"
#include "platform/Preferences.h"
#include "ui/text/Translation.h"
#include "windows/social/corporations/CorpMemberWindow.h"
#include "windows/social/corporations/CorporationDesignWindow.h"
#include "windows/social/corporations/CorporationDiplomacyView.h"
#include "windows/social/corporations/CorporationMembersView.h"
#include "windows/social/corporations/CorporationWarStatsDisplay.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor::Talvane::Windows {
namespace {

using namespace Corporations;

TEST(WarStatsBar, TheLeftShareFollowsTheScoresAndNeverEmptiesASide) {
    const struct {
        std::optional<int> left;
        std::optional<int> right;
        float share;
    } cases[] = {
        {300, 100, 0.75F},         {100, 300, 0.25F}, {0, 250, 0.01F},
        {250, 0, 0.99F},           {40, 40, 0.5F},    {std::nullopt, std::nullopt, 0.5F},
        {std::nullopt, 10, 0.01F}, {0, 0, 0.5F},
    };
    // 300 against 100 gives 300 / 400 = 0.75. A side at 0 keeps 0.01 of the bar, a missing score
    // counts as 0, and with no points on either side the bar is split in half.
    for (const auto& [left, right, share] : cases) {
        EXPECT_FLOAT_EQ(CorporationWarStatsDisplay::LeftShare(left, right), share)
            << left.value_or(-1) << " against " << right.value_or(-1);
    }
}

TEST(ColorChart, ATapPicksThePixelBelowItAndStaysOnTheChart) {
    EXPECT_EQ(CorporationDesignWindow::ChartPixel(0, 0, 240, 120), std::pair(0, 0));
    EXPECT_EQ(CorporationDesignWindow::ChartPixel(0.5F, 0.25F, 240, 120), std::pair(120, 30));
    // A full 1 would land on 240 and 120, just past the last pixel, so the result is held at 239
    // and 119.
    EXPECT_EQ(CorporationDesignWindow::ChartPixel(1, 1, 240, 120), std::pair(239, 119));
    EXPECT_EQ(CorporationDesignWindow::ChartPixel(-0.2F, 1.5F, 240, 120), std::pair(0, 119));
    const Texture& chart = *CorporationDesignWindow::ColorChart()->texture;
    // Pale at the top, dark at the bottom, and the grey column runs from white to black.
    EXPECT_EQ(CorporationDesign::ColorToInt(chart.Pixel(0, chart.Height() - 1)), 0xFFFFFF);
    EXPECT_EQ(CorporationDesign::ColorToInt(chart.Pixel(chart.Width() - 1, 0)), 0x000000);
    // Only the red byte is compared here, halfway up the first column, and it must be full.
    EXPECT_EQ(CorporationDesign::ColorToInt(chart.Pixel(0, chart.Height() / 2)) & 0xFF0000, 0xFF0000);
}

TEST(MemberPresence, ThePresenceSaysHowLongAgoInTheLargestTwoUnits) {
    // A fixed time keeps the spans exact. 125 minutes become 2 hours and 5 minutes, and 27 hours
    // become 1 day and 3 hours.
    const DateTime now = DateTime::FromDate(2026, 5, 1, 12);
    const struct {
        TimeSpan away;
        const char* shown;
    } cases[] = {
        {TimeSpan::FromMinutes(4), "{T:Corp_Online5Min}"},
        {TimeSpan::FromMinutes(45), "{T:Corp_AgoMinutes|m:45}"},
        {TimeSpan::FromMinutes(125), "{T:Corp_AgoHoursMinutes|h:2|m:5}"},
        {TimeSpan::FromHours(27), "{T:Corp_AgoDaysHours|d:1|h:3}"},
        {TimeSpan::FromDays(31), "{T:Corp_OnlineMonth}"},
    };
    for (const auto& [away, shown] : cases) {
        const OnlineStatus status{.lastSeen = now - away};
        EXPECT_EQ(CorporationMemberItem::PresenceText(&status, now), shown);
    }
    const OnlineStatus online{.online = true};
    EXPECT_EQ(CorporationMemberItem::PresenceText(&online, now), "{T:Corp_OnlineNow}");
    EXPECT_EQ(CorporationMemberItem::PresenceText(nullptr, now), "...");
}

TEST(MemberActivity, AFleetInBattleLinksToItsBattle) {
    const OnlineStatus fighting{.sectorId = "delta", .battleId = "b7"};
    EXPECT_EQ(CorporationMemberItem::ActivityText(&fighting),
              "<link=\"internal/battle/b7\">{T:Corp_ActivityFighting|r:delta}</link>");
    const OnlineStatus mining{.sectorId = "delta", .action = FleetAction::Mining};
    // Both sides are translated, so the check does not depend on the key used for mining.
    EXPECT_EQ(Translation::TranslateString(CorporationMemberItem::ActivityText(&mining), std::string("EN"), {}),
              Translation::TranslateString("Mining in {T:Region_deltaName}", std::string("EN"), {}));
    const OnlineStatus idle{};
    EXPECT_EQ(CorporationMemberItem::ActivityText(&idle), "{T:Corp_ActivityIdle}");
    // A missing status gives no activity text, whereas PresenceText shows dots for it.
    EXPECT_EQ(CorporationMemberItem::ActivityText(nullptr), "");
}

TEST(MemberAlerts, AMissingOrUnreadableTimeMeansTheCoolDownHasRunOut) {
    // Words, letters after digits, a negative number and one too big for 64 bits all read as tick
    // 0, so long ago that no cool-down can still be running.
    for (const char* stored : {"", "soon", "12x", "-5", "99999999999999999999999"}) {
        Preferences::SetString(CorporationMembersView::LastAlertKey, std::string(stored));
        EXPECT_EQ(CorporationMembersView::LastMessageAlertSent(), DateTime::FromTicks(0)) << stored;
    }
    Preferences::SetString(CorporationMembersView::LastAlertKey,
                           std::to_string(DateTime::FromDate(2026, 1, 2).Ticks()));
    EXPECT_EQ(CorporationMembersView::LastMessageAlertSent(), DateTime::FromDate(2026, 1, 2));
}

TEST(RankChanges, EachChangeIsConfirmedInItsOwnWordsWithTheNameShownAsWritten) {
    using enum MemberRank;
    // The old rank matters as much as the new one: Guest to Guest is a rejection, while Officer to
    // Guest is a kick.
    EXPECT_EQ(CorpMemberWindow::ConfirmationText("Wren", Guest, Guest), "{T:Corp_ConfirmReject|n:Wren}");
    EXPECT_EQ(CorpMemberWindow::ConfirmationText("Wren", Guest, Member), "{T:Corp_ConfirmAccept|n:Wren}");
    EXPECT_EQ(CorpMemberWindow::ConfirmationText("Pell", Member, Owner), "{T:Corp_ConfirmOwner|n:Pell}");
    // The rank is itself a key nested inside the message.
    EXPECT_EQ(CorpMemberWindow::ConfirmationText("Pell", Member, Officer),
              "{T:Corp_ConfirmRank|n:Pell|r:{T:Corp_RankOfficer}}");
    EXPECT_EQ(CorpMemberWindow::ConfirmationText("Pell", Officer, Guest), "{T:Corp_ConfirmKick|n:Pell}");
    // Markup in a member's name must not reach the text as a live tag.
    EXPECT_EQ(CorpMemberWindow::ConfirmationText("<b>Bo</b>", Member, Guest).find("<b>"), std::string::npos);
}

TEST(DiplomacyStances, EachSideShowsWhatItHoldsOrAsksFor) {
    using enum DiplomacyState;
    // The first state is the one held and the second the one asked for. A held Alliance shows even
    // beside War, while Neutral with Alliance shows the request.
    EXPECT_STREQ(CorporationDiplomacyItem::StateToIcon(Alliance, War), "DiplomacySmallAlliance");
    EXPECT_STREQ(CorporationDiplomacyItem::StateToIcon(Neutral, Alliance), "DiplomacySmallRequestingAlliance");
    EXPECT_STREQ(CorporationDiplomacyItem::StateToIcon(War, War), "DiplomacySmallWar");
    EXPECT_STREQ(CorporationDiplomacyItem::StateToIcon(War, Peace), "DiplomacySmallRequestingPeace");
    EXPECT_STREQ(CorporationDiplomacyItem::StateToIcon(Neutral, Neutral), "DiplomacySmallNeutral");
}

} // namespace
} // namespace Com::Brenmoor::Talvane::Windows
