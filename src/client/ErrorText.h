#pragma once

#include "net/messaging/RequestError.h"

namespace Com::Brenmoor::Talvane {

/// The outcome of an action as the player is told it: empty on success.
using ErrorText = std::optional<std::string>;

/// A failure always gives a text, even when the server sent only a code.
ErrorText ErrorTextOf(const OptionalError& error);

} // namespace Com::Brenmoor::Talvane
