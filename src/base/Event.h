#pragma once

#include "base/HandlerList.h"

#include <functional>
#include <stdexcept>
#include <type_traits>

namespace Com::Brenmoor {

/// A multicast callback for one thread. Raising it calls the handlers in subscription order, over a snapshot: one added
/// meanwhile waits for the next raise, and one removed meanwhile is still called. The same handler may be added twice.
/// Handlers of a `Tracked` object that has gone are skipped. A handler takes all of the arguments, or none.
///
///     OnClick.Add(this, &FleetWindow::Build_OnClick);
///     OnClick.Add(this, [this] { Close(); });
///     OnClick();
template <class... Args>
class Event {
public:
    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    /// Adds a method of `object`, or a callable that lasts as long as `object` does.
    template <class T, class Handler>
    Subscription Add(T* object, Handler handler) {
        LifetimeToken owner;
        if constexpr (std::is_base_of_v<Tracked, T>) {
            owner = static_cast<const Tracked*>(object)->Token();
        }
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            return Insert(Key::Of(Identity(object), handler), std::move(owner), [object, handler](Args... args) {
                if constexpr (std::is_invocable_v<Handler, T*, Args&...>) {
                    (object->*handler)(args...);
                } else {
                    (object->*handler)();
                }
            });
        } else {
            return Insert({Identity(object)}, std::move(owner), Adapt(std::move(handler)));
        }
    }

    /// Adds a function, or a callable that belongs to no object.
    template <class Handler>
    Subscription Add(Handler handler) {
        Key key;
        if constexpr (std::is_pointer_v<Handler>) {
            key = Key::Of(nullptr, handler);
        }
        return Insert(key, {}, Adapt(std::move(handler)));
    }

    /// Removes the latest subscription of that method, if there is one.
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(T* object, Method method) {
        List().RemoveLast(Key::Of(Identity(object), method));
    }

    template <class... Parameters>
    void Remove(void (*function)(Parameters...)) {
        List().RemoveLast(Key::Of(nullptr, function));
    }

    template <class T>
    void RemoveAll(T* object) {
        List().RemoveAll(Identity(object));
    }

    void Clear() { List().Clear(); }
    bool IsEmpty() const { return !list || list->IsEmpty(); }

    /// A handler may destroy the event. An exception from one ends the raise and reaches the caller.
    void operator()(Args... args) const {
        const HandlerList::Snapshot snapshot = list ? list->Handlers() : nullptr;
        if (!snapshot) {
            return;
        }
        for (const HandlerList::Handler& handler : *snapshot) {
            if (!handler.IsOrphaned()) {
                (*static_cast<const Callable*>(handler.callable.get()))(args...);
            }
        }
    }

    /// Raises it so that an exception ends only the handler that threw it: `onFailure` gets the exception, and the
    /// later handlers are still called. For the places that hand data from outside to independent listeners.
    template <class OnFailure>
    void RaiseEach(const OnFailure& onFailure, Args... args) const {
        const HandlerList::Snapshot snapshot = list ? list->Handlers() : nullptr;
        if (!snapshot) {
            return;
        }
        for (const HandlerList::Handler& handler : *snapshot) {
            if (handler.IsOrphaned()) {
                continue;
            }
            try {
                (*static_cast<const Callable*>(handler.callable.get()))(args...);
            } catch (const std::exception& failure) {
                onFailure(failure);
            } catch (...) {
                onFailure(std::runtime_error("An exception of unknown type"));
            }
        }
    }

private:
    using Key = HandlerList::Key;
    using Callable = std::function<void(Args...)>;

    /// The same address whichever of its bases an object is named by.
    template <class T>
    static const void* Identity(T* object) {
        if constexpr (std::is_base_of_v<Tracked, T>) {
            return static_cast<const Tracked*>(object);
        } else {
            return object;
        }
    }

    template <class Handler>
    static Callable Adapt(Handler handler) {
        if constexpr (std::is_invocable_v<Handler&, Args...>) {
            return handler;
        } else {
            return [handler = std::move(handler)](Args...) mutable { handler(); };
        }
    }

    Subscription Insert(Key key, LifetimeToken owner, Callable callable) {
        const std::uint64_t id = List().Add(key, std::move(owner), std::make_shared<Callable>(std::move(callable)));
        return {list, id};
    }

    HandlerList& List() {
        if (!list) {
            list = std::make_shared<HandlerList>();
        }
        return *list;
    }

    std::shared_ptr<HandlerList> list;
};

} // namespace Com::Brenmoor
