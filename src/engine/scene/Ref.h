#pragma once

#include "base/Lifetime.h"

#include <functional>
#include <type_traits>

namespace Com::Brenmoor {

/// Throws std::logic_error.
[[noreturn]] void ThrowDeadRef(bool wasEverSet);

/// A weak handle to a scene object or a component. It tests false when it is empty or its target has been destroyed,
/// and reaching through it then throws. T may be an interface of a component, and need not be complete for a field.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), token(target ? TokenOf(*target) : LifetimeToken()) {}
    Ref(T& target) : Ref(&target) {}

    template <class Other>
        requires std::is_convertible_v<Other*, T*>
    Ref(const Ref<Other>& other) : target(other.Get()), token(other.Token()) {}

    explicit operator bool() const { return token.IsAlive(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        if (!token.IsAlive()) {
            ThrowDeadRef(!token.IsEmpty());
        }
        return target;
    }

    /// Null when empty or destroyed. The pointer is good until the end of the frame.
    T* Get() const { return token.IsAlive() ? target : nullptr; }
    const LifetimeToken& Token() const { return token; }

    /// The same target as another type; empty when it is not one.
    template <class Other>
    Ref<Other> As() const {
        return dynamic_cast<Other*>(Get());
    }

    /// Handles to one target stay equal after its destruction, so they can still be found in a list.
    template <class Other>
    bool operator==(const Ref<Other>& other) const {
        return token == other.Token();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    static LifetimeToken TokenOf(T& target) {
        if constexpr (std::is_base_of_v<Tracked, T>) {
            return static_cast<const Tracked&>(target).Token();
        } else {
            return dynamic_cast<const Tracked&>(target).Token();
        }
    }

    T* target = nullptr;
    LifetimeToken token;
};

/// Calls a method of `owner`, or any other callable, with all of the arguments or, if it takes none, without.
template <class T, class Callback, class... Args>
void InvokeFor(T& owner, const Callback& callback, Args&&... args) {
    if constexpr (std::is_member_function_pointer_v<Callback>) {
        if constexpr (std::is_invocable_v<Callback, T&>) {
            (owner.*callback)();
        } else {
            (owner.*callback)(std::forward<Args>(args)...);
        }
    } else if constexpr (std::is_invocable_v<const Callback&, Args...>) {
        callback(std::forward<Args>(args)...);
    } else {
        callback();
    }
}

/// Guards a callback that may outlive its owner: `IfAlive(this, &Row::OnReply)`, `IfAlive(this, [this] { ... })`.
template <class T, class Callback>
auto IfAlive(T* owner, Callback callback) {
    return [owner = Ref<T>(owner), callback = std::move(callback)](auto&&... args) -> void {
        if (owner) {
            InvokeFor(*owner, callback, std::forward<decltype(args)>(args)...);
        }
    };
}

/// Like IfAlive, but the owning component must also be enabled and active when the callback comes.
template <class T, class Callback>
auto IfEnabled(T* owner, Callback callback) {
    return [owner = Ref<T>(owner), callback = std::move(callback)](auto&&... args) -> void {
        if (owner && owner->IsActiveAndEnabled()) {
            InvokeFor(*owner, callback, std::forward<decltype(args)>(args)...);
        }
    };
}

} // namespace Com::Brenmoor
