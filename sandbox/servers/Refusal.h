#pragma once

#include "net/messaging/RequestError.h"

#include <stdexcept>

namespace Com::Brenmoor::Talvane::Sandbox {

/// Thrown by a handler to answer its request with an error.
struct Refusal : std::runtime_error {
    explicit Refusal(RequestError error) : std::runtime_error(error.ToString()), error(std::move(error)) {}
    /// An error with no code of its own, whose text the player is shown.
    explicit Refusal(std::string text) : Refusal(RequestError::Generic(std::move(text))) {}

    RequestError error;
};

} // namespace Com::Brenmoor::Talvane::Sandbox
