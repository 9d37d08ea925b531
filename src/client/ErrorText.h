#pragma once

#include "net/messaging/RequestError.h"

#include <string_view>

namespace Com::Brenmoor::Talvane {

/// The outcome of an action as the player is told it: empty on success.
using ErrorText = std::optional<std::string>;

/// What the platform's sign-in fails with when it gives no code to log in with.
inline constexpr std::string_view NoAuthCodeDescription = "Client could not get an auth code";

/// A failure always gives a text, even when the server sent only a code. The errors that the client and its servers
/// word themselves read in the player's language; whatever else a server says is shown as it said it.
ErrorText ErrorTextOf(const OptionalError& error);

} // namespace Com::Brenmoor::Talvane
