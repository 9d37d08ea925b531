/*
 * Drives the engine frame by frame, or through its own Run loop, and checks the clock, the work
 * queue, the ways to stop and the teardown. Probes note what happens to them in one shared log,
 * and Take returns the notes made since the last call, so the expected strings give the exact
 * order of events.
 */
#include "engine/scene/Application.h"
#include "engine/scene/Dispatcher.h"
#include "engine/scene/Time.h"
#include "scene/Probe.h"

#include <chrono>
#include <thread>

namespace Com::Brenmoor {
namespace {

using FrameLoop = ProbeTest;

TEST_F(FrameLoop, AStallIsCutShortInGameTimeButNotInRealTime) {
    Time::SetScale(99);
    Step(1, 0.1);
    // 0.1 seconds at scale 99 would be 9.9, but a scaled step is capped at half a second.
    EXPECT_FLOAT_EQ(Time::Delta(), 0.5f);

    Time::SetScale(1);
    Step(1, 60);
    // The real step is capped at a third of a second before scaling, so a 60 second stall passes
    // as 1/3, below the other cap.
    EXPECT_FLOAT_EQ(Time::Delta(), 1.0f / 3);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 60);
    EXPECT_DOUBLE_EQ(Time::UnscaledTime(), 60.1);
}

TEST_F(FrameLoop, WorkFromAnotherThreadRunsInOrderOnTheMainOne) {
    const auto mainThread = std::this_thread::get_id();
    std::thread([&] {
        Dispatcher::Post([] { throw std::runtime_error("broken"); });
        Dispatcher::Post([&] { Probe::Note(std::this_thread::get_id() == mainThread ? "main" : "other"); });
        Dispatcher::Post([] { Dispatcher::Post([] { Probe::Note("again"); }); });
    }).join();
    Step();
    // The throwing item is logged and does not keep the next one from running. Work posted by a
    // work item waits for the following frame, or an item that reposts itself could hold up a
    // frame forever.
    EXPECT_EQ(Probe::Take(), "main");
    Step();
    EXPECT_EQ(Probe::Take(), "again");
    ExpectError("broken");
}

TEST_F(FrameLoop, AQuitOrASignalEndsTheRunAfterAWholeFrame) {
    // The second signal shows that the handler is still in place after the first, since the
    // default action would end the process.
    const auto interruptTwice = [] {
        std::raise(SIGINT);
        std::raise(SIGINT);
    };
    const std::function<void()> stops[] = {Application::Quit, interruptTwice, [] { std::raise(SIGTERM); }};
    for (const auto& stop : stops) {
        // Replaces the engine of the previous round, which has already stopped.
        engine.emplace();
        Spawn<FrameProbe>("a").on["update"] = stop;
        engine->Run();
        // The stop comes during update, yet late and render still follow before the end.
        EXPECT_EQ(Probe::Take(), "a.start a.update a.late a.render a.end");
    }
}

TEST_F(FrameLoop, FramesComeNoFasterThanTheTargetRate) {
    Time::SetTargetFrameRate(100);
    Spawn<FrameProbe>("a").on["update"] = [] {
        if (Time::FrameCount() == 6) {
            Application::Quit();
        }
    };
    const auto start = std::chrono::steady_clock::now();
    engine->Run();
    // Six frames have five gaps of 10 ms between them. Just the lower bound is checked, because a
    // busy machine can only take longer.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
}

TEST_F(FrameLoop, TeardownAnnouncesItselfThenDestroysTheNewestFirst) {
    const ScopedSubscription quitting = Application::OnQuitting.Add([] { Probe::Note("quitting"); });
    Spawn("old");
    // An object created during teardown must be destroyed too, which the check for remaining roots
    // covers.
    Spawn("new").on["destroy"] = [] { SceneObject::Create("straggler"); };
    engine.reset();
    EXPECT_EQ(Probe::Take(), "quitting new.disable new.destroy old.disable old.destroy");
    EXPECT_TRUE(Scene::Roots().empty());
}

} // namespace
} // namespace Com::Brenmoor
