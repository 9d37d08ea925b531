#pragma once

#include "engine/scene/RoutineHandle.h"

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace Com::Brenmoor {

/// What a routine can wait for: `co_await Wait::Seconds(2)`. Every wait but EndOfFrame resumes after the updates of a
/// later frame, so one of no or negative length resumes in the next frame.
struct Wait {
    enum class Kind { GameSeconds, RealSeconds, EndOfFrame };

    static Wait NextFrame() { return Seconds(0); }
    static Wait EndOfFrame() { return {Kind::EndOfFrame, 0}; }
    static Wait Seconds(double seconds) { return {Kind::GameSeconds, seconds}; }
    static Wait RealSeconds(double seconds) { return {Kind::RealSeconds, seconds}; }

    Kind kind;
    double seconds;
};

/// Anything that runs by itself and can be asked whether it has finished: a web request, a started routine.
template <class T>
concept Pollable = requires(const T& operation) {
    { operation.IsDone() } -> std::convertible_to<bool>;
};

/// A condition to wait for, tested once a frame: `const Until loaded([this] { return isLoaded; }); co_await loaded;`
class Until {
public:
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}

    bool IsDone() const { return condition(); }

private:
    std::function<bool()> condition;
};

/// A coroutine that spreads its work over frames. It does nothing until given to Component::StartRoutine, or awaited
/// by another routine. Write it as a function that takes its arguments by value, never as a capturing lambda.
///
/// Operations and other routines are awaited through a named local. g++ 12 destroys some temporaries of a co_await
/// twice, so awaiting a temporary one does not compile.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

private:
    friend class RoutineScheduler;

    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

class Routine::promise_type {
    struct WaitAwaiter : std::suspend_always {
        Wait wait;
        void await_suspend(Coroutine waiting) const;
    };

    struct PollAwaiter {
        const void* operation;
        bool (*isDone)(const void*);
        bool await_ready() const { return isDone(operation); }
        void await_suspend(Coroutine waiting) const;
        void await_resume() const {}
    };

    struct CallAwaiter {
        Coroutine callee;
        bool await_ready() const { return !callee || callee.done(); }
        void await_suspend(Coroutine caller) const;
        void await_resume() const;
    };

public:
    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    WaitAwaiter await_transform(Wait wait) const { return {{}, wait}; }
    CallAwaiter await_transform(Routine& routine) const { return {routine.coroutine}; }

    template <Pollable T>
    PollAwaiter await_transform(const T& operation) const {
        return {&operation, [](const void* polled) -> bool { return static_cast<const T*>(polled)->IsDone(); }};
    }
    template <Pollable T>
    void await_transform(const T&& temporary) const = delete;

private:
    friend class RoutineScheduler;

    RoutineRun* run = nullptr;
    Coroutine caller;
    std::exception_ptr failure;
};

} // namespace Com::Brenmoor
