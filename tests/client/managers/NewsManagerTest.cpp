/*
 * Checks that the client picks up new headlines and roadmap entries by itself, and that a bad
 * answer does not replace good data. The tests change the sandbox's content or its web answers,
 * let the clock run and then read the managers' static state. SetUp lets one second pass, which
 * gives the first load time to finish.
 */
#include "client/managers/NewsManager.h"
#include "base/TimeSpan.h"
#include "client/managers/NotificationFlags.h"
#include "client/managers/RoadmapManager.h"
#include "runtime/FocusManager.h"
#include "tests/support/client/ManagerTest.h"

namespace Com::Brenmoor::Talvane {

namespace {

class News : public ManagerTest {
protected:
    void SetUp() override { Skip(TimeSpan::FromSeconds(1)); }
};

TEST_F(News, ANewHeadlineIsUnseenAndArrivesOnReturningOrAfterHalfAnHour) {
    auto& published = sandbox.content.news;
    NewsManager::SetLastNewsViewed(published.at(0).title);
    published.insert(published.begin(), {.title = "First"});
    // With the second from SetUp this makes 29:01, short of the half hour; the next two minutes
    // pass it.
    Skip(TimeSpan::FromMinutes(29));
    EXPECT_FALSE(NewsManager::HasNews());
    Skip(TimeSpan::FromMinutes(2));
    EXPECT_TRUE(NewsManager::HasNews());

    // Pausing and resuming brings the change at once, with no half hour to wait.
    published.at(0).title = "Second";
    FocusManager::TryChangePause(true);
    FocusManager::TryChangePause(false);
    Settle();
    EXPECT_EQ(NewsManager::LatestNewsTitle(), "Second");
}

TEST_F(News, AFaultyDocumentLeavesTheGoodListInPlace) {
    // The first item is well formed, but the number as the second one's title refuses the list as
    // a whole, so "A" must not become the latest headline.
    sandbox.web.Answer("/news",
                       {.body = R"({"items":[{"title":"A","message":"","dateAdded":"","image":""},{"title":7}]})"});
    sandbox.web.Answer("/roadmap", {.body = R"({"items":[]})"});
    NewsManager::Reload();
    RoadmapManager::Reload();
    Settle();
    ExpectError("MessageError");
    EXPECT_EQ(NewsManager::LatestNewsTitle(), sandbox.content.news.at(0).title);
    EXPECT_EQ(RoadmapManager::entries.size(), sandbox.content.roadmap.size());
}

TEST_F(News, TheRoadmapsBadgeGoesOutOnceItsVersionHasBeenSeen) {
    EXPECT_TRUE(NotificationFlags::RoadmapUpdateFlag.IsAlerting());
    RoadmapManager::MarkRoadmapSeen();
    // Passes another half hour, so a reload of the same version must not light the badge again.
    Skip(TimeSpan::FromMinutes(31));
    EXPECT_FALSE(NotificationFlags::RoadmapUpdateFlag.IsAlerting());
}

} // namespace
} // namespace Com::Brenmoor::Talvane
