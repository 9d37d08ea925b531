#pragma once

#include <memory>
#include <type_traits>

namespace Com::Brenmoor {

/// Throws std::logic_error.
[[noreturn]] void ThrowEmptyShared();

/// Shared ownership of a record that views may keep after its root has been replaced. It may be empty, and reaching
/// through an empty one throws instead of crashing. Equality is identity.
template <class T>
class Shared {
public:
    using element_type = T;

    Shared() = default;
    Shared(std::nullptr_t) {}
    explicit Shared(std::shared_ptr<T> pointer) : pointer(std::move(pointer)) {}

    template <class Other>
        requires std::is_convertible_v<Other*, T*>
    Shared(const Shared<Other>& other) : pointer(other.Pointer()) {}

    explicit operator bool() const { return pointer != nullptr; }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        if (!pointer) {
            ThrowEmptyShared();
        }
        return pointer.get();
    }

    /// Null when empty.
    T* Get() const { return pointer.get(); }
    const std::shared_ptr<T>& Pointer() const { return pointer; }

    /// The same record as a derived type; empty when it is not one.
    template <class Derived>
    Shared<Derived> As() const {
        return Shared<Derived>(std::dynamic_pointer_cast<Derived>(pointer));
    }

    bool operator==(const Shared&) const = default;

private:
    std::shared_ptr<T> pointer;
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
    return Shared<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

} // namespace Com::Brenmoor
