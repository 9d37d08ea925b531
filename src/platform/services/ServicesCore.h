#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Com::Brenmoor {

/// What has to be running before the store and the analytics services can start.
class ServicesCore {
public:
    /// Gets the error's text, or none on success. May be called on any thread.
    using Completion = std::function<void(std::optional<std::string> error)>;

    virtual ~ServicesCore() = default;

    /// One attempt to start. Either throws or completes once.
    virtual void Initialise(const std::string& environment, Completion onComplete) = 0;
};

} // namespace Com::Brenmoor
