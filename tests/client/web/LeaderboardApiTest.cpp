/*
 * Checks how the cached leaderboard calls fetch, keep and label scores, with a sandbox web server
 * that answers and records the requests. The fixture turns the callback-style calls into plain
 * return values by settling the sandbox before it reads the result. Tests then compare how many
 * requests reached a path with how far they moved the clock, which tells a cached answer from a
 * fetched one.
 */
#include "client/ClientState.h"
#include "client/web/LeaderboardApiCached.h"

#include "support/sandbox/SandboxTest.h"

namespace Com::Brenmoor::Talvane {
namespace {

class LeaderboardService : public SandboxTest {
protected:
    LeaderboardService() { ClientState::Forget(); }

    Shared<LeaderboardResult> Page(bool forceReload = false) {
        // Empty until the callback runs, so a call that is never answered throws at value(), while
        // a failed request gives a null result.
        std::optional<Shared<LeaderboardResult>> page;
        LeaderboardApiCached::GetLeaderboardList(
            "league", 2, 3, [&](const auto& result) { page = result; }, forceReload);
        Settle();
        return page.value();
    }

    Shared<LeaderboardEntry> Entry(const std::string& id) {
        std::optional<Shared<LeaderboardEntry>> entry;
        LeaderboardApiCached::GetCorporationScoresRecentSingleRequest(id, [&](const auto& result) { entry = result; });
        Settle();
        return entry.value();
    }

    // Counts by path prefix: "/leaderboard/league" also matches "/leaderboard/league/2/3".
    std::size_t Requests(std::string_view path) const { return sandbox.web.Received(path).size(); }
};

TEST_F(LeaderboardService, PagesLastTenMinutesAndEntriesThree) {
    const auto askAfter = [&](double seconds) {
        clock.AdvanceSeconds(seconds);
        // The 2 goes into the path as it is and the first entry has rank 2, so it is an offset and
        // ranks count from zero.
        EXPECT_EQ(Page()->leaderboard.at(0).rank, 2);
        EXPECT_EQ(Entry("Aurora Vanguard")->_id, "Aurora Vanguard");
        return std::vector{Requests("/leaderboard/league/2/3"), Requests("/leaderboard/corporation-recent")};
    };
    using testing::ElementsAre;
    EXPECT_THAT(askAfter(0), ElementsAre(1, 1));
    EXPECT_THAT(askAfter(179), ElementsAre(1, 1));
    // 181 seconds in, the entry is past its 180 and is fetched again, while the page has until
    // 600.
    EXPECT_THAT(askAfter(2), ElementsAre(1, 2));
    // At 599 seconds the entry fetched at 181 is 418 old, but the page is still one second short
    // of expiry.
    EXPECT_THAT(askAfter(418), ElementsAre(1, 3));
    EXPECT_THAT(askAfter(2), ElementsAre(2, 3));

    const auto reloaded = Page(true);
    EXPECT_EQ(Requests("/leaderboard/league"), 3);
    // A forced reload also replaces the cached page, so the next plain call returns the same
    // object without a request.
    EXPECT_EQ(Page(), reloaded);
}

TEST_F(LeaderboardService, AnIdIsOneSegmentOfThePath) {
    EXPECT_FALSE(Entry("A #1?"));
    // Left unescaped, the # would start a fragment and the ? a query, cutting the id short.
    EXPECT_EQ(sandbox.web.Received().at(0).target, "/leaderboard/corporation-recent/A%20%231%3F");
}

TEST_F(LeaderboardService, FailuresAreAnsweredAndNotCached) {
    for (const Sandbox::WebResponse& response :
         std::vector<Sandbox::WebResponse>{{.status = 503},
                                           {.body = "<html>"},
                                           {.body = "{}"},
                                           {.body = R"({"_id":"a","total":1,"leaderboard":[{}]})"}}) {
        sandbox.web.Answer("/leaderboard", response);
        EXPECT_FALSE(Page()) << response.body;
    }
    sandbox.web.Resume("/leaderboard");
    // A null kept from one of the failures would still be returned here.
    EXPECT_TRUE(Page());
}

TEST_F(LeaderboardService, TheCorporationTotalNeverShrinks) {
    std::vector<int> totals;
    // The total doubles as the page number, so the two requests differ and the second is not
    // answered from the first one's cache.
    for (const int total : {40, 25}) {
        sandbox.web.Answer("/leaderboard", Sandbox::WebResponse::Json(
                                               {{"_id", "c"}, {"total", total}, {"leaderboard", MessageList()}}));
        LeaderboardApiCached::GetCorporationRecentScoresPageRequest(
            total, 10, [&](const auto&, int seen) { totals.push_back(seen); });
        Settle();
    }
    // The second answer says 25, but the callback is given the highest total seen so far.
    EXPECT_THAT(totals, testing::ElementsAre(40, 40));
    // Page 25 of 10 rows starts at row 250.
    EXPECT_EQ(Requests("/leaderboard/corporation-recent/250/10"), 1);
}

TEST(LeaderboardLabel, ShowsScoreRankAndMovement) {
    const auto label = [](int rank, int movement) {
        return LeaderboardApiCached::ToTinyDisplay(
            MakeShared<LeaderboardEntry>(LeaderboardEntry{.rank = rank, .score = 1234, .movement = movement}));
    };
    EXPECT_EQ(LeaderboardApiCached::ToTinyDisplay(nullptr), "{T:Leaderboard_Unranked}");
    EXPECT_EQ(label(0, 0), "1,234\n<size=80%>{T:Leaderboard_TinyRank|rank:1}</size>");
    // The rank is shown counted from one, so 4 becomes 5, and a movement of zero adds no style
    // tag.
    EXPECT_EQ(label(4, -2), "1,234\n<size=80%>{T:Leaderboard_TinyRank|rank:5}<style=\"RankDown\">-2</style></size>");
}

} // namespace

} // namespace Com::Brenmoor::Talvane
