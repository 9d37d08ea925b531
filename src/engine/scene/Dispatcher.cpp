#include "engine/scene/Dispatcher.h"

#include "engine/scene/RunGuarded.h"

#include <mutex>
#include <vector>

namespace Com::Brenmoor {

namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> posted;
};

// Never destroyed, so that a background thread that finishes while the program ends can still post.
Queue& TheQueue() {
    static auto* const queue = new Queue;
    return *queue;
}

} // namespace

void Dispatcher::Post(std::function<void()> action) {
    Queue& queue = TheQueue();
    const std::scoped_lock lock(queue.mutex);
    queue.posted.push_back(std::move(action));
}

void Dispatcher::Drain() {
    std::vector<std::function<void()>> actions;
    {
        Queue& queue = TheQueue();
        const std::scoped_lock lock(queue.mutex);
        actions.swap(queue.posted);
    }
    for (const auto& action : actions) {
        RunGuarded("a dispatched action", action);
    }
}

} // namespace Com::Brenmoor
