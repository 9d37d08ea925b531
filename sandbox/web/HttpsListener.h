#pragma once

#include "sandbox/web/WebMessages.h"

#include <filesystem>
#include <future>
#include <memory>

namespace Com::Brenmoor::Talvane::Sandbox {

/// A request whose connection waits for its response. Dropping it unanswered gives status 503.
struct WebExchange {
    WebRequest request;
    std::promise<WebResponse> response;
};

/// Speaks HTTPS on a loopback port, on threads of its own, and queues the requests for its owner's thread.
/// Every exchange that was taken must be answered or dropped before the listener is destroyed.
class HttpsListener {
public:
    /// Makes a certificate and writes it to the file, for the client to trust. Listens on `preferredPort` where it is
    /// free, otherwise on any free port.
    explicit HttpsListener(const std::filesystem::path& certificateFile, int preferredPort = 0);
    ~HttpsListener();

    int Port() const;
    /// The requests that have arrived since the last call, oldest first.
    std::vector<WebExchange> Take();

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace Com::Brenmoor::Talvane::Sandbox
