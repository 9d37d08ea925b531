#include "engine/scene/Dispatcher.h"

#include "engine/scene/RunGuarded.h"

#include <mutex>
#include <vector>

namespace Com::Brenmoor {

namespace {

std::mutex mutex;
std::vector<std::function<void()>> posted;

} // namespace

void Dispatcher::Post(std::function<void()> action) {
    const std::scoped_lock lock(mutex);
    posted.push_back(std::move(action));
}

void Dispatcher::Drain() {
    std::vector<std::function<void()>> actions;
    {
        const std::scoped_lock lock(mutex);
        actions.swap(posted);
    }
    for (const auto& action : actions) {
        RunGuarded("a dispatched action", action);
    }
}

} // namespace Com::Brenmoor
