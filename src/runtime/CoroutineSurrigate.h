#pragma once

#include "base/TimeSpan.h"
#include "engine/scene/Component.h"

#include <functional>

namespace Com::Brenmoor::Talvane {

/// The scheduler for work that belongs to no view: it raises the ticks, runs what other threads hand to the main one,
/// and hosts the routines of classes that are not components. There is one, and it lives as long as the scene.
class CoroutineSurrigate : public Component {
public:
    using Action = std::function<void()>;

    /// Both follow real time and come at most once a frame, so a little less often than their names say.
    static inline Event<> TickEverySecond;
    static inline Event<> TickEveryTenthSecond;

    /// From any thread, even before the scheduler exists. Actions run in order, at the frame's drain; one that throws
    /// postpones the rest to the next frame. What an action queues runs in the same drain; what another thread queues
    /// during a drain waits for the next one.
    static void CallOnMainThread(Action action);

    /// Throws if there is no scheduler.
    static RoutineHandle StartNow(Routine routine);
    static void EndOfFrame(Action action);

    /// From any thread. Calls `callback` once, on the main thread, when `predicate` holds or the time is up.
    static void AwaitPredicate(std::function<bool()> predicate, Action callback,
                               TimeSpan timeOut = TimeSpan::FromMinutes(5));

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    static inline Ref<CoroutineSurrigate> instance;

    float secondTick = 0;
    float secondTenthTick = 0;
};

} // namespace Com::Brenmoor::Talvane
