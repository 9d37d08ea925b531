#include "runtime/CoroutineSurrigate.h"

#include "base/DateTime.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"

#include <atomic>
#include <mutex>
#include <queue>

namespace Com::Brenmoor::Talvane {
namespace {

using Action = CoroutineSurrigate::Action;

class ActionQueue {
public:
    void Push(Action action) {
        {
            const std::scoped_lock lock(mutex);
            actions.push(std::move(action));
            ++length;
        }
        // Only the main thread drains, so this is set only while one of the drain's own actions queues another, which
        // then runs in the same drain.
        if (drainBudget != nullptr) {
            ++*drainBudget;
        }
    }

    /// Runs, in order, as many actions as were queued when it began and as many more as those queue on the main thread,
    /// so an action's own follow-up runs in the same drain. What other threads queue meanwhile waits for the next frame
    /// (unless it came before such a follow-up), so that a busy thread cannot keep the frame from ending. Each action
    /// runs outside the lock, so that one may wait for a thread that queues more.
    void Drain() {
        std::size_t budget = length;
        if (budget == 0) {
            return;
        }
        const DrainScope scope(budget);
        while (budget > 0) {
            --budget;
            Pop()();
        }
    }

private:
    /// Counts, for the main thread, the actions that the running drain still owes.
    class DrainScope {
    public:
        explicit DrainScope(std::size_t& budget) { drainBudget = &budget; }
        DrainScope(const DrainScope&) = delete;
        DrainScope& operator=(const DrainScope&) = delete;
        ~DrainScope() { drainBudget = nullptr; }
    };

    Action Pop() {
        const std::scoped_lock lock(mutex);
        Action action = std::move(actions.front());
        actions.pop();
        --length;
        return action;
    }

    static inline thread_local std::size_t* drainBudget = nullptr;

    std::mutex mutex;
    std::queue<Action> actions;
    /// Read without the lock, so that an idle frame takes none.
    std::atomic<std::size_t> length = 0;
};

// Never destroyed, because background threads log through it until the very end.
ActionQueue& AsyncQueue() {
    static auto* const queue = new ActionQueue;
    return *queue;
}

/// The surplus is dropped, so that a stall is not followed by a burst of ticks.
void TickIfDue(float& gathered, float period, const Event<>& tick) {
    if (gathered >= period) {
        gathered = 0;
        tick();
    }
}

Routine AtEndOfFrame(Action action) {
    co_await Wait::EndOfFrame();
    action();
}

Routine Await(std::function<bool()> predicate, Action callback, TimeSpan timeOut) {
    const DateTime deadline = DateTime::UtcNow() + timeOut;
    while (!predicate() && DateTime::UtcNow() < deadline) {
        co_await Wait::EndOfFrame();
    }
    callback();
}

} // namespace

void CoroutineSurrigate::CallOnMainThread(Action action) {
    AsyncQueue().Push(std::move(action));
}

RoutineHandle CoroutineSurrigate::StartNow(Routine routine) {
    return instance->StartRoutine(std::move(routine));
}

void CoroutineSurrigate::EndOfFrame(Action action) {
    StartNow(AtEndOfFrame(std::move(action)));
}

void CoroutineSurrigate::AwaitPredicate(std::function<bool()> predicate, Action callback, TimeSpan timeOut) {
    CallOnMainThread([predicate = std::move(predicate), callback = std::move(callback), timeOut] {
        StartNow(Await(predicate, callback, timeOut));
    });
}

void CoroutineSurrigate::OnCreate() {
    instance = this;
}

void CoroutineSurrigate::OnUpdate() {
    secondTick += Time::UnscaledDelta();
    secondTenthTick += Time::UnscaledDelta();
    TickIfDue(secondTick, 1.0f, TickEverySecond);
    TickIfDue(secondTenthTick, 0.1f, TickEveryTenthSecond);
    AsyncQueue().Drain();
}

} // namespace Com::Brenmoor::Talvane
