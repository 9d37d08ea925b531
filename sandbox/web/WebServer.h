#pragma once

#include "sandbox/web/WebMessages.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>

namespace Com::Brenmoor::Talvane::Sandbox {

class HttpsListener;
class WorldStore;
struct WebExchange;

/// The stand-in for the HTTP services, over real HTTPS. Its handlers run inside `Pump`, on the owner's thread.
class WebServer {
public:
    using Handler = std::function<WebResponse(const WebRequest&)>;

    /// Writes its certificate to the file, for the client to trust. Listens on the port it had when last started with
    /// that file, where that port is free, so that the addresses a client kept from then (pictures it cached under
    /// their address) still lead here.
    explicit WebServer(const std::filesystem::path& certificateFile);
    ~WebServer();

    /// A `*` in the route stands for any one segment. Of the routes that match, the one added last answers.
    void Get(std::string_view route, Handler handler);
    void Post(std::string_view route, Handler handler);

    void Pump();

    /// Serves each request in a transaction of the store from now on, which commits before the response goes out
    /// unless the request failed or was refused.
    void KeepIn(WorldStore& store) { this->store = &store; }

    /// "127.0.0.1:port".
    std::string Host() const;
    std::string Url(std::string_view path = {}) const;

    // For tests. Each of these applies to every path that starts with `prefix`.

    /// Oldest first, whatever became of them.
    std::vector<WebRequest> Received(std::string_view prefix = "/") const;
    void ForgetReceived() { received.clear(); }

    /// Gives this response until `Resume`.
    void Answer(std::string prefix, WebResponse response);
    void Fail(std::string prefix, int status = WebResponse::Unavailable) {
        Answer(std::move(prefix), {.status = status});
    }
    /// Holds back the requests until `Resume` with the same prefix, which then handles them.
    void StaySilent(std::string prefix);
    void Resume(const std::string& prefix);

    /// Whether a request for that address is being held back.
    bool IsHolding(std::string_view url) const;

private:
    struct Route {
        std::string method;
        std::vector<std::string> segments;
        Handler handler;
    };

    void Dispatch(WebExchange exchange);
    WebResponse Serve(WebRequest request) const;

    std::unique_ptr<HttpsListener> listener;
    std::vector<Route> routes;
    /// By prefix: the response to give instead of the route's, or none to hold the request back.
    std::map<std::string, std::optional<WebResponse>> faults;
    std::vector<WebExchange> held;
    std::deque<WebRequest> received;
    WorldStore* store = nullptr;
};

} // namespace Com::Brenmoor::Talvane::Sandbox
