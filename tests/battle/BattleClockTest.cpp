/*
 * Checks the clock that decides when battle actions are due, both live, where it follows the
 * server, and in a replay, where it runs at a chosen speed. Load hands the controller a battle
 * with actions at given times, and Play lets time pass before moving the clock.
 */
#include "battle/BattleReplayController.h"
#include "support/engine/EngineTest.h"

namespace Com::Brenmoor::Talvane::Battles {
namespace {

class BattleClock : public EngineTest {
protected:
    void Load(bool isLive, std::initializer_list<float> stamps) {
        const auto battle = MakeShared<BattleReplayData>(BattleInitData{.startAt = start});
        for (const float stamp : stamps) {
            battle->actionQueue.push_back({stamp, TickRegenStatsData{}});
        }
        controller.Load(battle, isLive);
    }

    void Play(double seconds) {
        // Time has to pass before the offset is updated, or the clock would not move.
        Step(1, seconds);
        controller.UpdateOffset();
    }

    const DateTime start = DateTime::UtcNow();
    BattleReplayController& controller = SceneObject::Create("Clock").Add<BattleReplayController>();
};

TEST_F(BattleClock, LiveItTrailsTheServerByThePingAndNeverRunsBackwards) {
    for (const auto& [ping, offset] : {std::pair{20.0F, 10.84F}, {100.0F, 10.73F}, {600.0F, 10.09F}}) {
        // Loading afresh resets the clock; otherwise the lower offsets of the slower pings would
        // be held back.
        Load(true, {});
        controller.FollowServer(start.AddSeconds(10), ping);
        EXPECT_NEAR(controller.CurrentOffset, offset, 1e-4) << ping;
    }

    controller.FollowServer(start.AddSeconds(10), 20);
    // Half a second later at this ping would mean about 10.59, which is behind 10.84, so the clock
    // stays.
    controller.FollowServer(start.AddSeconds(10.5), 600);
    EXPECT_NEAR(controller.CurrentOffset, 10.84, 1e-4);

    controller.SetTimeScale(5);
    EXPECT_EQ(controller.timeScale, 1);
}

TEST_F(BattleClock, AReplayRunsAtItsSpeedAndStopsAfterItsLastAction) {
    Load(false, {3});
    controller.SetTimeScale(5);
    // A tenth of a second at speed 5 adds 0.5 to the offset.
    Play(0.1);
    EXPECT_NEAR(controller.CurrentOffset, 1.5, 1e-4);

    // A negative speed holds the replay still and does not rewind it.
    controller.SetTimeScale(-3);
    Play(0.1);
    EXPECT_NEAR(controller.CurrentOffset, 1.5, 1e-4);

    controller.SetTimeScale(25);
    EXPECT_EQ(controller.ReplayTimeScale(), 10);
    // The speed is capped at 10, and 0.3 seconds would lead to 4.5. The clock stops at 3.5, half a
    // second past the last action.
    Play(0.3);
    EXPECT_EQ(controller.CurrentOffset, 3.5F);
    EXPECT_EQ(controller.ReplayTimeScale(), 0);

    Load(false, {});
    Play(0.1);
    EXPECT_EQ(controller.ReplayTimeScale(), 0);
}

TEST_F(BattleClock, ActionsComeOnceAndInTheOrderOfArrival) {
    Load(false, {5, 4, 6, 2});
    controller.CurrentOffset = 5.5F;
    EXPECT_EQ(controller.DequeueAction()->TimeStamp, 5);
    EXPECT_EQ(controller.DequeueAction()->TimeStamp, 4);
    // Action 6 is not due at 5.5, and it holds back the 2 that arrived after it.
    EXPECT_EQ(controller.DequeueAction(), nullptr);
}

} // namespace

} // namespace Com::Brenmoor::Talvane::Battles
