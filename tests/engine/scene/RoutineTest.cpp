/*
 * Exercises routines, the coroutines that a component starts and the engine resumes in a phase of
 * the frame. StartRoutine runs the body at once up to its first wait, and the returned handle
 * tells whether it is done or stops it. Routines belong to their component's object, so the tests
 * also check what ends them and that their storage is released.
 */
#include "engine/scene/Routine.h"

#include "Probe.h"
#include "engine/scene/Time.h"

namespace Com::Brenmoor {
namespace {

using Routines = ProbeTest;

// The parameters are taken by value because they must live in the coroutine's own storage; a
// reference to a temporary would dangle after the first wait.
Routine NoteAfter(Wait wait, std::string note) {
    co_await wait;
    Probe::Note(note);
}

Routine Repeat(Wait wait, std::function<void()> action) {
    while (true) {
        action();
        co_await wait;
    }
}

TEST_F(Routines, TheFirstStepRunsAtOnceAndEachWaitResumesInItsPhase) {
    FrameProbe& probe = Spawn<FrameProbe>("a");
    probe.on["start"] = [&] {
        probe.StartRoutine(Repeat(Wait::EndOfFrame(), [] { Probe::Note("eof"); }));
        // Although started before this frame's updates, it waits for the next frame. A negative
        // number of seconds acts in the same way, not as no wait at all.
        probe.StartRoutine(NoteAfter(Wait::NextFrame(), "next"));
        probe.StartRoutine(NoteAfter(Wait::Seconds(-1), "negative"));
    };
    Step();
    EXPECT_EQ(Probe::Take(), "a.start eof a.update a.late a.render a.end eof");
    Step();
    EXPECT_EQ(Probe::Take(), "a.update next negative a.late a.render a.end eof");
}

TEST_F(Routines, OnlyGameSecondsFollowTheTimeScale) {
    Probe& probe = Spawn("a");
    Time::SetScale(0);
    probe.StartRoutine(NoteAfter(Wait::Seconds(1), "game"));
    probe.StartRoutine(NoteAfter(Wait::RealSeconds(1.1f), "real"));
    probe.StartRoutine(NoteAfter(Wait::NextFrame(), "next"));
    Advance(1);
    EXPECT_EQ(Probe::Take(), "next");
    Advance(0.1);
    EXPECT_EQ(Probe::Take(), "real");
    // Until now the game clock stood still. At double speed 0.4 seconds count as 0.8, and the next
    // 0.1 completes the one second.
    Time::SetScale(2);
    Advance(0.4);
    EXPECT_EQ(Probe::Take(), "");
    Advance(0.1);
    EXPECT_EQ(Probe::Take(), "game");
}

TEST_F(Routines, TheyOutlastDisablingButNotDeactivationOrDestruction) {
    Probe& probe = Spawn("a");
    const auto steps = std::make_shared<int>(0);
    const auto count = [steps] { ++*steps; };
    const RoutineHandle handle = probe.StartRoutine(Repeat(Wait::NextFrame(), count));
    probe.SetEnabled(false);
    Step();
    EXPECT_EQ(*steps, 2);

    probe.Object().SetActive(false);
    // A routine started on an inactive object is done at once and never runs its action, so the
    // count stays at 2.
    EXPECT_TRUE(probe.StartRoutine(Repeat(Wait::NextFrame(), count)).IsDone());
    probe.Object().SetActive(true);
    EXPECT_TRUE(handle.IsDone());
    Step();
    EXPECT_EQ(*steps, 2);

    probe.StartRoutine(Repeat(Wait::Seconds(100), count));
    probe.DestroyComponent();
    Step();
    // The two owners left are the local pointer and the copy in the counting lambda. A routine
    // still stored would hold another.
    EXPECT_EQ(steps.use_count(), 2) << "the routines' storage has been freed";
}

TEST_F(Routines, OneThatStopsItselfRunsOnToItsNextWait) {
    Probe& probe = Spawn("a");
    RoutineHandle handle;
    const std::string note = "a note too long to be stored without an allocation";
    // The first run happens inside StartRoutine, before the handle is assigned, so its Stop has no
    // effect. The second run stops its own routine and then still reads the captured note, which
    // must not have been freed yet.
    handle = probe.StartRoutine(Repeat(Wait::NextFrame(), [&handle, note] {
        handle.Stop();
        Probe::Note(note);
    }));
    Step(3);
    EXPECT_EQ(Probe::Take(), note + " " + note);
}

Routine FailWhen(const bool* ready) {
    // Reads the flag through the pointer, so the flag must outlive the routine.
    const Until condition([ready] { return *ready; });
    co_await condition;
    throw std::runtime_error("broken");
}

Routine Outer(const bool* ready) {
    Routine first = NoteAfter(Wait::NextFrame(), "inner");
    co_await first;
    try {
        Routine second = FailWhen(ready);
        co_await second;
    } catch (const std::runtime_error&) {
        Probe::Note("caught");
    }
    // The flag is already set by now, so this one fails in the same frame, and with nothing to
    // catch the exception the outer routine ends.
    Routine third = FailWhen(ready);
    co_await third;
    Probe::Note("unreachable");
}

TEST_F(Routines, TheyAwaitEachOtherAndAnUncaughtExceptionEndsOnlyItsOwn) {
    Probe& probe = Spawn("a");
    bool ready = false;
    const RoutineHandle handle = probe.StartRoutine(Outer(&ready));
    probe.StartRoutine(NoteAfter(Wait::Seconds(4 * FrameSeconds), "other"));
    Step(3);
    EXPECT_EQ(Probe::Take(), "inner");
    EXPECT_FALSE(handle.IsDone());

    ready = true;
    Step();
    EXPECT_EQ(Probe::Take(), "caught other");
    EXPECT_TRUE(handle.IsDone());
    ExpectError("broken");
}

} // namespace
} // namespace Com::Brenmoor
