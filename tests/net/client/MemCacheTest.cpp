#include "net/client/MemCache.h"

#include "base/TimeSource.h"

#include <gmock/gmock.h>

namespace Com::Brenmoor {

TEST(MemCache, AnItemLivesToItsLastTickAndGoesWhenNextAskedFor) {
    ManualTimeSource clock;
    MemCache<int> cache;
    cache.Set("a", 7, TimeSpan::FromSeconds(5));

    clock.AdvanceSeconds(5);
    EXPECT_EQ(cache.Get("a"), 7);
    clock.Advance(TimeSpan::FromTicks(1));
    EXPECT_EQ(cache.Count(), 1);
    EXPECT_EQ(cache.Find("a"), std::nullopt);
    EXPECT_EQ(cache.Count(), 0);
}

TEST(MemCache, AFullCacheDropsWhatWasWrittenLongestAgo) {
    ManualTimeSource clock;
    MemCache<std::string> cache(2);
    const auto write = [&](const std::string& key) {
        clock.AdvanceSeconds(1);
        cache.Set(key, key, TimeSpan::FromHours(1));
    };
    write("a");
    write("b");
    cache.Get("a");
    write("c");
    EXPECT_THAT(cache.All(), testing::ElementsAre("b", "c"));

    write("b");
    write("d");
    EXPECT_THAT(cache.All(), testing::ElementsAre("b", "d"));
}

} // namespace Com::Brenmoor
