#include "sandbox/web/HttpsListener.h"

#include "sandbox/web/LoopbackCertificate.h"

#include <httplib.h>
#include <mutex>
#include <thread>

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

/// A request that a test holds back keeps its thread.
constexpr std::size_t ThreadCount = 16;
/// Generous, since a busy machine may leave a client without a processor for a while.
constexpr int PatienceSeconds = 60;

WebRequest Convert(const httplib::Request& request) {
    return {
        .method = request.method,
        .path = request.path,
        .target = request.target,
        .query = {request.params.begin(), request.params.end()},
        .authorization = request.get_header_value("Authorization"),
        .body = request.body,
    };
}

} // namespace

struct HttpsListener::State {
    /// Runs on a connection's thread, and waits for the owner's.
    WebResponse Ask(WebRequest request) {
        std::future<WebResponse> response;
        {
            WebExchange exchange{.request = std::move(request)};
            response = exchange.response.get_future();
            const std::scoped_lock lock(mutex);
            if (!isStopping) {
                queue.push_back(std::move(exchange));
            }
        }
        try {
            return response.get();
        } catch (const std::future_error&) {
            return {.status = WebResponse::Unavailable};
        }
    }

    LoopbackCertificate certificate;
    httplib::SSLServer server{certificate.Certificate(), certificate.Key()};
    int port = 0;
    std::mutex mutex;
    std::vector<WebExchange> queue;
    bool isStopping = false;
    std::future<bool> listening;
};

HttpsListener::HttpsListener(const std::filesystem::path& certificateFile, int preferredPort)
    : state(std::make_unique<State>()) {
    state->certificate.WritePem(certificateFile);

    httplib::SSLServer& server = state->server;
    const auto serve = [shared = state.get()](const httplib::Request& request, httplib::Response& response) {
        const WebResponse answer = shared->Ask(Convert(request));
        response.status = answer.status;
        response.set_content(answer.body, answer.contentType);
    };
    server.Get(".*", serve).Post(".*", serve);
    server.new_task_queue = [] { return new httplib::ThreadPool(ThreadCount); };
    // An idle connection would hold up the shutdown until it timed out.
    server.set_keep_alive_max_count(1).set_keep_alive_timeout(PatienceSeconds).set_tcp_nodelay(true);
    server.set_read_timeout(PatienceSeconds).set_write_timeout(PatienceSeconds);
    // The default options would let another sandbox share the port.
    server.set_socket_options([](auto) {});

    state->port = preferredPort > 0 && server.bind_to_port("127.0.0.1", preferredPort)
                      ? preferredPort
                      : server.bind_to_any_port("127.0.0.1");
    if (state->port < 0) {
        throw std::runtime_error("The sandbox could not open a port for HTTPS");
    }
    state->listening = std::async(std::launch::async, [&server] { return server.listen_after_bind(); });
}

HttpsListener::~HttpsListener() {
    {
        const std::scoped_lock lock(state->mutex);
        state->isStopping = true;
        state->queue.clear();
    }
    // The server ignores a stop that comes before its thread has started.
    while (!state->server.is_running() &&
           state->listening.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
    }
    state->server.stop();
    state->listening.wait();
}

int HttpsListener::Port() const {
    return state->port;
}

std::vector<WebExchange> HttpsListener::Take() {
    const std::scoped_lock lock(state->mutex);
    return std::exchange(state->queue, {});
}

} // namespace Com::Brenmoor::Talvane::Sandbox
