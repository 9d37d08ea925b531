#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace Com::Brenmoor {

/// Carries actions from any thread to the one that takes them, strictly in the order they were added: a disconnect
/// must not overtake the frames that arrived before it, whichever thread reports it.
class WorkQueue {
public:
    using Action = std::function<void()>;

    void Enqueue(Action action) {
        const std::scoped_lock lock(mutex);
        actions.push_back(std::move(action));
    }

    /// An empty action when there is none.
    Action TryDequeue() {
        const std::scoped_lock lock(mutex);
        if (actions.empty()) {
            return {};
        }
        Action action = std::move(actions.front());
        actions.pop_front();
        return action;
    }

    bool IsEmpty() const {
        const std::scoped_lock lock(mutex);
        return actions.empty();
    }

private:
    mutable std::mutex mutex;
    std::deque<Action> actions;
};

} // namespace Com::Brenmoor
