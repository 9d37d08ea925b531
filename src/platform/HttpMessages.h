#pragma once

#include "base/TimeSpan.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Com::Brenmoor {

struct HttpRequest {
    static constexpr std::size_t DefaultBodyLimit = 32 * 1024 * 1024;

    /// Must be http or https. A redirect may lead to neither another scheme nor from https to http.
    std::string url;
    std::string method = "GET";
    std::map<std::string, std::string> headers;
    /// Goes out together with the headers; there is no expect-continue handshake.
    std::string body;
    /// For the whole request, in real time as TimeSource tells it.
    TimeSpan timeout = TimeSpan::FromSeconds(60);
    /// The largest reply body that is accepted, after decompression.
    std::size_t bodyLimit = DefaultBodyLimit;
};

enum class HttpOutcome {
    Success,
    /// The server answered with a status of 400 or more.
    HttpError,
    /// No complete reply: a bad address, no connection, an untrusted certificate or the time-out.
    ConnectionError,
    BodyTooLarge,
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::ConnectionError;
    /// The address that was asked for.
    std::string url;
    /// 0 if the server sent none.
    int status = 0;
    /// Empty on success.
    std::string error;
    /// By their names in lower case.
    std::map<std::string, std::string> headers;
    std::string body;

    bool Succeeded() const { return outcome == HttpOutcome::Success; }
    /// Ignores the case of the name.
    std::optional<std::string> Header(std::string_view name) const;
};

} // namespace Com::Brenmoor
