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
        const std::scoped_lock lock(mutex);
        actions.push(std::move(action));
        ++length;
    }

    /// Runs each action outside the lock, so that one may queue more, or wait for a thread that does.
    void Drain() {
        while (length > 0) {
            Pop()();
        }
    }

private:
    Action Pop() {
        const std::scoped_lock lock(mutex);
        Action action = std::move(actions.front());
        actions.pop();
        --length;
        return action;
    }

    std::mutex mutex;
    std::queue<Action> actions;
    /// Lets an idle frame go by without the lock.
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
