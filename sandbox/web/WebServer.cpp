/*
 * Answers the requests of a local HTTPS client from a list of routes. `Pump` takes what the
 * listener has gathered, remembers each request and passes it to `Dispatch`, which gives a set
 * response, holds the request back or lets `Serve` run the handler. With a store set, the handler
 * runs within a transaction. `Resume` sends the held requests through `Dispatch` once more.
 */
#include "sandbox/web/WebServer.h"

#include "sandbox/store/WorldStore.h"

#include "base/Format.h"
#include "base/Logger.h"
#include "base/Strings.h"
#include "platform/Files.h"
#include "sandbox/web/HttpsListener.h"

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

/// Beside the certificate: the port last listened on.
std::filesystem::path PortFileOf(const std::filesystem::path& certificateFile) {
    return std::filesystem::path(certificateFile).replace_extension(".port");
}

// Gives 0 for no earlier port: when the file is missing, holds no number, or holds one outside 1
// to 65535.
int PortListenedOnBefore(const std::filesystem::path& certificateFile) {
    std::error_code missing;
    if (!std::filesystem::exists(PortFileOf(certificateFile), missing)) {
        return 0;
    }
    const std::optional<int> port = Strings::ParseInt(Strings::Trim(ReadFile(PortFileOf(certificateFile))));
    return port && *port > 0 && *port < 65536 ? *port : 0;
}

std::unique_ptr<HttpsListener> ListenAsBefore(const std::filesystem::path& certificateFile) {
    auto listener = std::make_unique<HttpsListener>(certificateFile, PortListenedOnBefore(certificateFile));
    // Written after listening, with the port really in use, which differs from the earlier one if
    // that was taken.
    ReplaceFile(PortFileOf(certificateFile), Format("{0}\n", listener->Port()), Durability::Cached);
    return listener;
}

/// Enough for any test, and a bound for a demo that runs all day.
constexpr std::size_t RememberedRequests = 10'000;

/// What stands in the path for each `*` of the route, if the two match.
std::optional<std::vector<std::string>> Match(const std::vector<std::string>& route,
                                              const std::vector<std::string>& path) {
    if (route.size() != path.size()) {
        return std::nullopt;
    }
    std::vector<std::string> arguments;
    for (std::size_t index = 0; index < route.size(); ++index) {
        if (route[index] == "*") {
            arguments.push_back(path[index]);
        } else if (route[index] != path[index]) {
            return std::nullopt;
        }
    }
    return arguments;
}

} // namespace

WebServer::WebServer(const std::filesystem::path& certificateFile) : listener(ListenAsBefore(certificateFile)) {}

// Defined here because the header only declares `HttpsListener`, and deleting it needs the full
// type.
WebServer::~WebServer() = default;

void WebServer::Get(std::string_view route, Handler handler) {
    // `Serve` takes the first match, so adding at the front lets a later route override an earlier
    // one.
    routes.insert(routes.begin(), {"GET", Strings::Split(route, '/'), std::move(handler)});
}

void WebServer::Post(std::string_view route, Handler handler) {
    routes.insert(routes.begin(), {"POST", Strings::Split(route, '/'), std::move(handler)});
}

void WebServer::Pump() {
    for (WebExchange& exchange : listener->Take()) {
        // Copied now, because `Dispatch` takes the exchange away by move.
        received.push_back(exchange.request);
        if (received.size() > RememberedRequests) {
            received.pop_front();
        }
        Dispatch(std::move(exchange));
    }
}

// Of two prefixes of one path the shorter sorts first in the map, as "/news" does before
// "/news/eu". An entry with no response means hold, which differs from having no entry.
void WebServer::Dispatch(WebExchange exchange) {
    // From the back, so that the longest prefix decides.
    const auto fault = std::find_if(faults.rbegin(), faults.rend(),
                                    [&](const auto& entry) { return exchange.request.path.starts_with(entry.first); });
    if (fault == faults.rend()) {
        exchange.response.set_value(Serve(exchange.request));
    } else if (fault->second) {
        exchange.response.set_value(*fault->second);
    } else {
        // The response stays unset, so the client goes on waiting.
        held.push_back(std::move(exchange));
    }
}

WebResponse WebServer::Serve(WebRequest request) const {
    const std::vector<std::string> path = Strings::Split(request.path, '/');
    for (const Route& route : routes) {
        const auto arguments = Match(route.segments, path);
        // A path that matches under another method does not end the search; if nothing else fits,
        // the answer is 404.
        if (!arguments || route.method != request.method) {
            continue;
        }
        request.arguments = *arguments;
        try {
            std::optional<WorldStore::Transaction> change;
            if (store) {
                change.emplace(*store);
            }
            WebResponse response = route.handler(request);
            // Statuses below 500, such as 404, still commit. The commit lies inside the `try`, so
            // if it throws, the client gets an internal error and not the handler's response.
            if (change && !response.isRefusal && response.status < WebResponse::InternalError) {
                change->Commit();
            }
            return response;
        } catch (const std::exception& failure) {
            Logger::GetLogger<WebServer>().Error(Format("{0} failed: {1}", request.path, failure.what()));
            return {.status = WebResponse::InternalError};
        }
    }
    return {.status = WebResponse::NotFound};
}

std::string WebServer::Host() const {
    return Format("127.0.0.1:{0}", listener->Port());
}

std::string WebServer::Url(std::string_view path) const {
    return Format("https://{0}{1}", Host(), path);
}

std::vector<WebRequest> WebServer::Received(std::string_view prefix) const {
    std::vector<WebRequest> requests;
    std::ranges::copy_if(received, std::back_inserter(requests),
                         [prefix](const WebRequest& request) { return request.path.starts_with(prefix); });
    return requests;
}

void WebServer::Answer(std::string prefix, WebResponse response) {
    faults[std::move(prefix)] = std::move(response);
}

void WebServer::StaySilent(std::string prefix) {
    // Creates the entry if need be, and replaces a response set earlier for the same prefix.
    faults[std::move(prefix)].reset();
}

void WebServer::Resume(const std::string& prefix) {
    faults.erase(prefix);
    // The fault is erased first, or its requests would be held again. The list is emptied before
    // the loop because `Dispatch` may put requests under other prefixes back into it.
    for (WebExchange& exchange : std::exchange(held, {})) {
        Dispatch(std::move(exchange));
    }
}

bool WebServer::IsHolding(std::string_view url) const {
    // Compares the target as sent, with query and escapes, whereas faults go by the decoded path.
    return std::ranges::any_of(held, [&](const WebExchange& exchange) { return Url(exchange.request.target) == url; });
}

} // namespace Com::Brenmoor::Talvane::Sandbox
