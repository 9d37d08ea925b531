#pragma once

#include "platform/HttpMessages.h"

#include <functional>
#include <memory>
#include <optional>

namespace Com::Brenmoor {

/// A request on its way, for routines that would rather wait than be called back. Copies share the one request, and
/// dropping them all does not cancel it.
class HttpCall {
public:
    bool IsDone() const { return response->has_value(); }
    /// Throws until the call is done.
    const HttpResponse& Response() const { return response->value(); }

private:
    friend class HttpClient;

    std::shared_ptr<std::optional<HttpResponse>> response = std::make_shared<std::optional<HttpResponse>>();
};

/// Asynchronous HTTP. The transfers run on a thread of their own; every request ends exactly once, inside a later
/// Pump. Certificates and host names are always checked, against the system's authorities and the configured
/// `caFile`. Main thread only.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    static HttpCall Send(HttpRequest request, Completion onComplete = {});

    /// Ends the requests that have finished or run out of time. The frame loop calls this once a frame. An exception
    /// from a completion is logged.
    static void Pump();

    /// How many requests have been sent and not yet ended by Pump.
    static std::size_t InFlight();
    /// Their addresses, oldest first.
    static std::vector<std::string> UrlsInFlight();

    /// Abandons every request without ending it.
    static void CancelAll();
};

} // namespace Com::Brenmoor
