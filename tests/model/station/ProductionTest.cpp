/*
 * Checks the timing of station jobs, the reading of production queues from a message and the text
 * of drone experience. A job holds its start and end and looks up the present itself, so the tests
 * steer time through ManualTimeSource and Clock::NTPOffset. Each queue has its own message key and
 * needs its product beside the two times.
 */
#include "model/station/ProductionQueues.h"

#include "base/TimeSource.h"
#include "model/Clock.h"
#include "model/station/DroneInfo.h"
#include "net/messaging/MessageDictionary.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor::Talvane {

// At 11:30 a job from 10:00 to 12:00 has run 90 of 120 minutes, hence 0.75. A job whose end lies
// before its start shows full progress even with 60 minutes to go, so completion follows the time
// left and not the progress.
TEST(Production, ProgressRunsFromStartToEnd) {
    const auto at = [](int hour, int minute = 0) { return DateTime::FromDate(2026, 3, 14, hour, minute); };
    const struct {
        Production job;
        DateTime now;
        float progress;
        double minutesLeft;
    } cases[] = {
        {{at(10), at(12)}, at(9), 0, 180}, {{at(10), at(12)}, at(11, 30), 0.75f, 30}, {{at(10), at(12)}, at(12), 1, 0},
        {{at(10), at(12)}, at(13), 1, 0},  {{at(12), at(12)}, at(11), 0, 60},         {{at(12), at(12)}, at(12), 1, 0},
        {{at(12), at(10)}, at(9), 1, 60},
    };
    for (const auto& [job, now, progress, minutesLeft] : cases) {
        const ManualTimeSource time(now);
        EXPECT_EQ(job.Progress(), progress) << now.ToString();
        EXPECT_EQ(job.TimeRemaining().TotalMinutes(), minutesLeft) << now.ToString();
        EXPECT_EQ(job.IsComplete(), minutesLeft == 0) << now.ToString();
    }
}

TEST(Production, FollowsTheServersClock) {
    const ManualTimeSource time;
    const Production job{time.UtcNow(), time.UtcNow().AddSeconds(60)};

    // The offset is in seconds and moves the present forward, here right onto the job's end. It is
    // shared state, so it must be back at 0 before other tests run.
    Clock::NTPOffset = 60;
    EXPECT_TRUE(job.IsComplete());
    Clock::NTPOffset = 0;
    EXPECT_FALSE(job.IsComplete());
}

TEST(ProductionQueues, EachKeyFillsItsOwnQueue) {
    const struct {
        const char* key;
        QueueType queue;
        MessagePair product;
    } cases[] = {
        {"u", QueueType::UpgradeModule, {"target", 2}},
        {"s", QueueType::BuildShip, {"ship_id", 7}},
        {"r", QueueType::Research, {"research_id", "flack"}},
        {"ds", QueueType::DroneSmall, {"m", 1}},
        {"dm", QueueType::DroneMedium, {"m", 1}},
        {"dl", QueueType::DroneLarge, {"m", 1}},
        {"f", QueueType::Fleet, {"fleet_id", 0}},
        {"c", QueueType::Crafting, {"crafting_id", "rigcarc"}},
    };
    for (const auto& [key, queue, product] : cases) {
        MessageDictionary job{{"start", 1}, {"end", 2}};
        // Must come before the product is added below, since a job without its product is an
        // error.
        EXPECT_THROW(ProductionQueues::Read({{key, job}}), MessageError) << key;

        const auto queues = ProductionQueues::Read({{key, job.Add(product.key, product.value)}});
        for (const QueueType asked : EnumValues<QueueType>()) {
            EXPECT_EQ(queues.Get(asked).has_value(), asked == queue) << key;
        }
        EXPECT_FALSE(queues.Get(static_cast<QueueType>(8)));
    }
    EXPECT_FALSE(ProductionQueues::Read({{"ds", nullptr}}).Get(QueueType::DroneSmall));
}

TEST(DroneInfo, ShowsTheWayThroughALevel) {
    // 150 is 50 past the 100 of level 1, and level 2 is 300 further on than level 1, so 50/300
    // shows as 0.17.
    EXPECT_EQ((DroneInfo{QueueType::DroneLarge, 150}.ToString()),
              "[DroneInfo queue:DroneLarge id:l exp:150 level:1/100-2/400 required:50/300 0.17]");
}

} // namespace Com::Brenmoor::Talvane
