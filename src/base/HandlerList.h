#pragma once

#include "base/Lifetime.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace Com::Brenmoor {

/// The part of an `Event` that does not depend on its arguments, so that it is compiled once.
class HandlerList {
public:
    /// Identifies a handler for removal: its object, if any, and the bytes of its function or method pointer.
    struct Key {
        const void* object = nullptr;
        std::array<std::byte, 2 * sizeof(void*)> function{};

        template <class Function>
        static Key Of(const void* object, Function pointer) {
            Key key{object};
            static_assert(sizeof(pointer) <= sizeof(key.function));
            std::memcpy(key.function.data(), &pointer, sizeof(pointer));
            return key;
        }

        bool operator==(const Key&) const = default;
    };

    struct Handler {
        std::uint64_t id;
        Key key;
        LifetimeToken owner;
        std::shared_ptr<const void> callable;

        bool IsOrphaned() const { return !owner.IsEmpty() && !owner.IsAlive(); }
    };

    using Snapshot = std::shared_ptr<const std::vector<Handler>>;

    std::uint64_t Add(Key key, LifetimeToken owner, std::shared_ptr<const void> callable);
    void RemoveLast(const Key& key);
    void RemoveById(std::uint64_t id);
    void RemoveAll(const void* object);
    void Clear() { handlers.reset(); }
    bool IsEmpty() const;

    /// The handlers as they are now, or null. Later changes to the list leave a snapshot alone.
    Snapshot Handlers() const { return handlers; }

private:
    std::vector<Handler>& Editable();

    std::shared_ptr<std::vector<Handler>> handlers;
    std::uint64_t lastId = 0;
};

/// Names one handler of one event. Dropping it changes nothing; cancelling is safe even when the event has gone.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<HandlerList> list, std::uint64_t id) : list(std::move(list)), id(id) {}

    void Cancel();

private:
    std::weak_ptr<HandlerList> list;
    std::uint64_t id = 0;
};

/// A subscription that ends with its holder.
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    ScopedSubscription(Subscription subscription) : subscription(std::move(subscription)) {}
    ScopedSubscription(ScopedSubscription&&) noexcept = default;
    ScopedSubscription& operator=(ScopedSubscription&& other) noexcept;
    ~ScopedSubscription() { subscription.Cancel(); }

private:
    Subscription subscription;
};

} // namespace Com::Brenmoor
