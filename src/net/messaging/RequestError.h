#pragma once

#include <optional>
#include <string>

namespace Com::Brenmoor {

/// Why a request failed: the server's answer, or the client's own report of a time-out or a lost connection.
/// Servers word their errors freely, so errors are told apart by `code`.
struct RequestError {
    static const RequestError InvalidParams;
    static const RequestError CommandNotFound;
    static const RequestError RequiresLogin;
    static const RequestError UsernameTaken;
    static const RequestError InvalidLogin;
    static const RequestError AccountBanned;
    static const RequestError RequestTimeout;
    static const RequestError ServerError;
    static const RequestError ConnectionError;

    /// An error with no code of its own.
    static RequestError Generic(std::string message);

    std::string ToString() const;
    bool operator==(const RequestError&) const = default;

    int code = 0;
    std::optional<std::string> description;
};

/// The outcome of a request: empty on success.
using OptionalError = std::optional<RequestError>;

} // namespace Com::Brenmoor
