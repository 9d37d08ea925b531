/*
 * Runs coroutines that pause on waits and are resumed from two points of the frame. Start wraps a
 * routine in a RoutineRun and steps it at once; later ResumeDue tests the waits and passes the due
 * runs to Step, which resumes the innermost coroutine until a new wait begins or the run is over.
 * The awaiters reach their run through the promise, so that pointer is set before the first
 * resume. Runs that are over stay in the shared list until Sweep takes them out.
 */
#include "engine/scene/RoutineScheduler.h"

#include "engine/scene/Component.h"
#include "engine/scene/RunGuarded.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <vector>

namespace Com::Brenmoor {

/// A started routine and what it is waiting for.
struct RoutineRun {
    Routine routine;
    /// The routine itself, or the innermost of those it is awaiting.
    Routine::Coroutine current;
    Ref<Component> owner;
    // Copied from the owner at the start. Once the owner's counter differs, IsOver ends the run,
    // with no need to look it up.
    std::uint32_t ownerGeneration = 0;
    bool stopped = false;

    bool waiting = false;
    std::int64_t waitingSinceFrame = 0;
    Wait::Kind kind = Wait::Kind::GameSeconds;
    double deadline = 0;
    std::function<bool()> condition;

    void BeginWait(Wait wait, std::function<bool()> until = {}) {
        waiting = true;
        waitingSinceFrame = Time::FrameCount();
        // Set before the deadline, because Now() picks its clock by kind.
        kind = wait.kind;
        deadline = Now() + wait.seconds;
        condition = std::move(until);
    }

    // An end-of-frame wait is due only in the end-of-frame pass and the other kinds only in the
    // pass after updates. A wait of 0 seconds begun in frame 10 is first due in frame 11, since 10
    // > 10 fails.
    bool IsDue(bool endOfFrame) const {
        if (endOfFrame || kind == Wait::Kind::EndOfFrame) {
            return endOfFrame && kind == Wait::Kind::EndOfFrame;
        }
        return Time::FrameCount() > waitingSinceFrame && Time::HasReached(Now(), deadline) &&
               (!condition || condition());
    }

    double Now() const { return kind == Wait::Kind::RealSeconds ? Time::UnscaledTime() : Time::GameTime(); }
};

namespace {

std::vector<std::shared_ptr<RoutineRun>>& Runs() {
    // Never destroyed: the locals of a routine may refer to statics that are gone by then.
    static auto& runs = *new std::vector<std::shared_ptr<RoutineRun>>;
    return runs;
}

} // namespace

Routine::~Routine() {
    if (coroutine) {
        coroutine.destroy();
    }
}

void Routine::promise_type::WaitAwaiter::await_suspend(Coroutine waiting) const {
    waiting.promise().run->BeginWait(wait);
}

void Routine::promise_type::PollAwaiter::await_suspend(Coroutine waiting) const {
    waiting.promise().run->BeginWait(Wait::NextFrame(), [poll = *this] { return poll.await_ready(); });
}

// Makes the callee the innermost coroutine without beginning a wait, so the loop in Step goes
// straight on and resumes it in the same pass.
void Routine::promise_type::CallAwaiter::await_suspend(Coroutine caller) const {
    promise_type& promise = callee.promise();
    promise.caller = caller;
    promise.run = caller.promise().run;
    promise.run->current = callee;
}

// A failure of the awaited routine surfaces here, inside the caller, which may catch it.
void Routine::promise_type::CallAwaiter::await_resume() const {
    if (callee && callee.promise().failure) {
        std::rethrow_exception(callee.promise().failure);
    }
}

bool RoutineHandle::IsDone() const {
    const auto running = run.lock();
    return !running || RoutineScheduler::IsOver(*running);
}

void RoutineHandle::Stop() const {
    if (const auto running = run.lock()) {
        running->stopped = true;
    }
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component& owner) {
    // Taken before the move below, which hands the routine over to the run.
    const Routine::Coroutine coroutine = routine.coroutine;
    const auto run = std::make_shared<RoutineRun>(RoutineRun{
        .routine = std::move(routine),
        .current = coroutine,
        .owner = owner,
        .ownerGeneration = owner.routineGeneration,
    });
    coroutine.promise().run = run.get();
    Runs().push_back(run);
    RunGuarded("a routine", [&] { Step(*run); });
    return RoutineHandle(run);
}

void RoutineScheduler::ResumeAfterUpdates() {
    ResumeDue(false);
}

void RoutineScheduler::ResumeAtEndOfFrame() {
    ResumeDue(true);
}

void RoutineScheduler::ResumeDue(bool endOfFrame) {
    // Routines that start during the pass are appended, and have had their step.
    for (std::size_t index = 0, count = Runs().size(); index < count; ++index) {
        // The reference outlives a growing list, because the list holds pointers and a step that
        // starts routines moves only those.
        RoutineRun& run = *Runs()[index];
        const bool succeeded = RunGuarded("a routine", [&] {
            if (!IsOver(run) && run.IsDue(endOfFrame)) {
                Step(run);
            }
        });
        run.stopped |= !succeeded;
    }
}

void RoutineScheduler::Step(RoutineRun& run) {
    run.waiting = false;
    while (!run.waiting && !IsOver(run)) {
        const Routine::Coroutine resumed = run.current;
        resumed.resume();
        if (!resumed.done()) {
            continue;
        }
        // If A awaits B and B finishes, A becomes current and the loop resumes it at once. If A
        // finishes, there is no caller: the run is stopped first and a failure is then thrown to
        // RunGuarded, so it is logged and the run is not resumed again.
        const Routine::promise_type& promise = resumed.promise();
        run.current = promise.caller;
        run.stopped |= !promise.caller;
        if (!promise.caller && promise.failure) {
            std::rethrow_exception(promise.failure);
        }
    }
}

void RoutineScheduler::Sweep() {
    // The destructors of a routine's locals may start other routines, so the list is put in order before they run.
    auto& runs = Runs();
    const auto firstOver =
        std::stable_partition(runs.begin(), runs.end(), [](const auto& run) { return !IsOver(*run); });
    // Holds the last list-owned references until the function returns, by which time the erase
    // below is done.
    const std::vector over(std::make_move_iterator(firstOver), std::make_move_iterator(runs.end()));
    runs.erase(firstOver, runs.end());
}

bool RoutineScheduler::IsOver(const RoutineRun& run) {
    return run.stopped || !run.owner || run.owner->routineGeneration != run.ownerGeneration;
}

} // namespace Com::Brenmoor
