#pragma once

#include <memory>

namespace Com::Brenmoor {

/// Tells whether a `Tracked` object still lives. A default token stands for no object and is never alive.
class LifetimeToken {
public:
    LifetimeToken() = default;

    bool IsAlive() const { return alive && *alive; }
    bool IsEmpty() const { return !alive; }
    bool operator==(const LifetimeToken&) const = default;

private:
    friend class Tracked;
    explicit LifetimeToken(std::shared_ptr<const bool> alive) : alive(std::move(alive)) {}

    std::shared_ptr<const bool> alive;
};

/// The base of objects that others may outlive. An `Event` skips the handlers of one that has gone. Main thread only.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    LifetimeToken Token() const { return LifetimeToken(alive); }

protected:
    Tracked() = default;
    ~Tracked() { EndLifetime(); }

    /// For objects that count as gone before their storage is freed.
    void EndLifetime() { *alive = false; }

private:
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace Com::Brenmoor
