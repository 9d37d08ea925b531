/*
 * Checks the work that the game ties to its frames: periodic ticks, actions handed to the main
 * thread, awaited conditions and log lines held back for a frame. The scheduler tests append marks
 * to one string, so that a single comparison proves both order and number of calls. Step runs
 * whole frames of a given length, which makes the timing exact even where real threads do the
 * queueing.
 */
#include "runtime/CoroutineSurrigate.h"
#include "runtime/EngineLogger.h"
#include "runtime/FocusManager.h"
#include "runtime/StrippingLogger.h"
#include "support/runtime/RuntimeTest.h"

#include <array>
#include <atomic>
#include <numeric>
#include <thread>

namespace Com::Brenmoor::Talvane {

namespace {

using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;

class Scheduler : public RuntimeTest {
protected:
    auto Record(char mark) {
        return [this, mark] { calls += mark; };
    }

    std::string calls;
};

TEST_F(Scheduler, TicksComeAtMostOnceAFrameAndDropTheSurplus) {
    const ScopedSubscription second = CoroutineSurrigate::TickEverySecond.Add(Record('S'));
    const ScopedSubscription tenth = CoroutineSurrigate::TickEveryTenthSecond.Add(Record('t'));

    // A tenth has passed in each frame of 0.4 seconds, so each gives one t. The second is over at
    // 1.2, and as the surplus 0.2 is dropped the next S comes at 2.4, not at 2.0. S is heard
    // before t.
    Step(6, 0.4);
    EXPECT_EQ(calls, "ttStttSt");

    calls.clear();
    // A frame of a whole minute still gives one tick of each kind. The four short frames add 0.12
    // seconds and so one more t.
    Step(1, 60);
    Step(4, 0.03);
    EXPECT_EQ(calls, "Stt");
}

TEST_F(Scheduler, ActionsRunInOrderAndOneThatThrowsPostponesTheRest) {
    // Joining at once puts all four actions in the queue before the first frame, and lets the
    // lambdas refer to locals.
    std::jthread([&] {
        CoroutineSurrigate::CallOnMainThread(Record('a'));
        CoroutineSurrigate::CallOnMainThread([] { throw std::runtime_error("a faulty action"); });
        CoroutineSurrigate::CallOnMainThread([&] { CoroutineSurrigate::CallOnMainThread(Record('c')); });
        CoroutineSurrigate::CallOnMainThread(Record('b'));
    }).join();

    Step();
    EXPECT_EQ(calls, "a");
    ExpectError("a faulty action");
    // The action that threw is not tried again. The third one queues c from the main thread,
    // behind b, and c still runs within this same frame.
    Step();
    EXPECT_EQ(calls, "abc");
}

TEST_F(Scheduler, ActionsOfThreadsThatQueueDuringTheDrainsRunOnceEachAndInTheirOrder) {
    constexpr int Producers = 4;
    constexpr int ActionsEach = 2000;
    std::array<std::vector<int>, Producers> ran;
    std::atomic<int> done = 0;
    // Declared last, so that the threads are joined before the counter and the vectors they refer
    // to are destroyed.
    std::vector<std::jthread> producers;
    for (int producer = 0; producer < Producers; ++producer) {
        producers.emplace_back([&, producer] {
            for (int number = 0; number < ActionsEach; ++number) {
                // The action runs on the main thread, inside Step, so the vectors need no lock
                // although four threads queue the work.
                CoroutineSurrigate::CallOnMainThread([&ran, producer, number] { ran[producer].push_back(number); });
            }
            ++done;
        });
    }
    // The frames peek at the queue's length while the producers add to it.
    while (done < Producers) {
        Step();
    }
    // The last producer may have finished after the loop's final frame had drained the queue, so
    // one more frame fetches the rest.
    Step();

    std::vector<int> expected(ActionsEach);
    std::iota(expected.begin(), expected.end(), 0);
    for (const std::vector<int>& numbers : ran) {
        EXPECT_EQ(numbers, expected);
    }
}

TEST_F(Scheduler, WhatOtherThreadsQueueDuringADrainWaitsForTheNextFrame) {
    CoroutineSurrigate::CallOnMainThread([this] {
        // The join ensures that b is in the queue before this action ends. It still has to wait a
        // frame, unlike an action queued by the main thread itself; otherwise busy threads could
        // keep a drain going without end.
        std::jthread([this] { CoroutineSurrigate::CallOnMainThread(Record('b')); }).join();
        calls += 'a';
    });
    Step();
    EXPECT_EQ(calls, "a");
    Step();
    EXPECT_EQ(calls, "ab");
}

TEST_F(Scheduler, AnAwaitEndsOnceByItsPredicateOrItsTimeOut) {
    bool ready = false;
    CoroutineSurrigate::AwaitPredicate([] { return false; }, Record('n'));
    CoroutineSurrigate::AwaitPredicate([&] { return ready; }, Record('r'));
    CoroutineSurrigate::AwaitPredicate([] { return true; }, Record('t'));
    Step();
    EXPECT_EQ(calls, "t");

    ready = true;
    // The condition of r turned true and ends its wait, while n, whose condition is never met, is
    // still waiting after these 299 seconds. The three seconds that follow bring its time-out, and
    // three frames after that mark t has still been called once.
    Step(1, 299);
    EXPECT_EQ(calls, "tr");
    Step(3, 1);
    EXPECT_EQ(calls, "trn");
}

class Logging : public RuntimeTest {
protected:
    const StrippingLogger ownLog = StrippingLogger::Create<FocusManager>();
};

TEST_F(Logging, EachLineIsWrittenOnceInTheFixedFormat) {
    EngineLogger::Init();
    // A second Init must not register the output twice, or the lines below would appear double.
    EngineLogger::Init();
    CaptureStdout();
    CaptureStderr();

    ownLog.Warn("careful");
    Logger::GetLogger<Engine>().Debug("from the kit");

    // Warnings go to the error stream and debug lines to the standard one, so the two are captured
    // separately.
    EXPECT_EQ(GetCapturedStderr(), "[2026-03-14 12:00:00] | Com.Brenmoor.Talvane / FocusManager | WARN | careful\n");
    EXPECT_EQ(GetCapturedStdout(), "[2026-03-14 12:00:00] | Com.Brenmoor / Engine | DEBUG | from the kit\n");
}

TEST_F(Logging, EarlyLinesAndThoseOfOtherThreadsWaitForTheFrameWithTheirOwnTime) {
    Step();
    CaptureStdout();
    ownLog.InfoAlways("early");
    EngineLogger::Init();
    std::jthread([&] { ownLog.InfoAlways("background"); }).join();
    ownLog.InfoAlways("direct");
    // The clock moves on by five seconds before the held lines are written, yet they must show
    // 12:00:00, the time of their logging. "direct" comes from the main thread after Init and is
    // written at once, ahead of both.
    Step(1, 5);

    EXPECT_THAT(GetCapturedStdout(), testing::MatchesRegex(".*direct\n.*12:00:00.*early\n.*12:00:00.*background\n"));
}

#ifndef DEBUG_LOGGING
TEST_F(Logging, DevelopmentLinesAreNotEvenBuilt) {
    int built = 0;
    // The macro must not evaluate its argument when DEBUG_LOGGING is undefined; the increment
    // would give it away.
    LOG_DEBUG(ownLog, std::to_string(++built));
    LOG_INFO(ownLog, std::to_string(++built));
    EXPECT_EQ(built, 0);
}
#endif

} // namespace

} // namespace Com::Brenmoor::Talvane
