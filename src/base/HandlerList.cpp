#include "base/HandlerList.h"

#include <algorithm>
#include <utility>

namespace Com::Brenmoor {

std::uint64_t HandlerList::Add(Key key, LifetimeToken owner, std::shared_ptr<const void> callable) {
    std::vector<Handler>& list = Editable();
    // Sweeping only when the storage is full keeps adding cheap, and still bounds a static event's list.
    if (list.size() == list.capacity()) {
        std::erase_if(list, [](const Handler& handler) { return handler.IsOrphaned(); });
    }
    list.push_back({++lastId, key, std::move(owner), std::move(callable)});
    return lastId;
}

void HandlerList::RemoveLast(const Key& key) {
    std::vector<Handler>& list = Editable();
    const auto found = std::find_if(list.rbegin(), list.rend(), [&](const Handler& each) { return each.key == key; });
    if (found != list.rend()) {
        list.erase(std::next(found).base());
    }
}

void HandlerList::RemoveById(std::uint64_t id) {
    std::erase_if(Editable(), [id](const Handler& handler) { return handler.id == id; });
}

void HandlerList::RemoveAll(const void* object) {
    std::erase_if(Editable(), [object](const Handler& handler) { return handler.key.object == object; });
}

bool HandlerList::IsEmpty() const {
    return !handlers || std::ranges::all_of(*handlers, &Handler::IsOrphaned);
}

std::vector<HandlerList::Handler>& HandlerList::Editable() {
    if (!handlers) {
        handlers = std::make_shared<std::vector<Handler>>();
    } else if (handlers.use_count() > 1) {
        handlers = std::make_shared<std::vector<Handler>>(*handlers);
    }
    return *handlers;
}

void Subscription::Cancel() {
    if (const auto handlers = std::exchange(list, {}).lock()) {
        handlers->RemoveById(id);
    }
}

ScopedSubscription& ScopedSubscription::operator=(ScopedSubscription&& other) noexcept {
    if (this != &other) {
        subscription.Cancel();
        subscription = std::move(other.subscription);
    }
    return *this;
}

} // namespace Com::Brenmoor
