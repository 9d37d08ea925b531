/*
 * Runs asynchronous TCP on one shared asio context, which a single background thread serves. Each
 * socket's state sits behind its own mutex, since callers and the network thread both touch it,
 * and completion callbacks run with that mutex released so that they may call back into the
 * socket. Connect captures the state itself, which therefore outlives the TcpSocket if the attempt
 * is still pending.
 */
#include "net/sockets/TcpSocket.h"

#include "base/Logger.h"

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <mutex>
#include <system_error>
#include <thread>

namespace Com::Brenmoor {
namespace {

using asio::ip::tcp;

/// Runs the completions of every socket, from the first use of the network until the process exits.
class NetworkThread {
public:
    explicit NetworkThread(asio::io_context& context) : context(context), thread([this] { Run(); }) {}

    ~NetworkThread() {
        // Stopping makes run() return after the handler in progress, so the join waits for that
        // one at most.
        context.stop();
        thread.join();
    }

private:
    void Run() {
        // Without the guard, run() would return and mark the context stopped as soon as nothing
        // was pending, ending the thread.
        const auto keepRunning = asio::make_work_guard(context);
        while (!context.stopped()) {
            try {
                context.run();
            } catch (const std::exception& error) {
                // A handler's exception leaves run(), which may simply be called again, so one
                // failure does not end the completions of other sockets.
                Logger::GetLogger<TcpSocket>().Error(error);
            }
        }
    }

    asio::io_context& context;
    // Declared last: the thread starts at once and uses the context reference, which must be set
    // by then.
    std::thread thread;
};

asio::io_context& Context() {
    // Never destroyed: sockets may be closed while the process exits, and a stalled lookup must not hold up the exit.
    static auto* const context = new asio::io_context;
    static const NetworkThread thread(*context);
    return *context;
}

} // namespace

struct TcpSocket::State {
    std::mutex mutex;
    tcp::socket socket{Context()};
    bool connected = false;
};

void TcpSocket::Resolve(const std::string& hostname, std::function<void(std::optional<IpAddress>)> onDone) {
    // The handler holds the resolver, because destroying it would cancel the lookup.
    const auto resolver = std::make_shared<tcp::resolver>(Context());
    resolver->async_resolve(
        hostname, "",
        [resolver, onDone = std::move(onDone)](asio::error_code error, const tcp::resolver::results_type& results) {
            if (error || results.empty()) {
                onDone(std::nullopt);
            } else {
                onDone(IpAddress{results.begin()->endpoint().address().to_string()});
            }
        });
}

TcpSocket::TcpSocket() : state(std::make_shared<State>()) {}

TcpSocket::~TcpSocket() {
    Close();
}

void TcpSocket::Connect(const IpAddress& address, int port, std::function<void()> onDone) {
    // Without this check the cast would wrap: 70000 would become port 4464.
    if (!std::in_range<std::uint16_t>(port)) {
        throw std::out_of_range("Invalid port " + std::to_string(port));
    }
    const tcp::endpoint endpoint(asio::ip::make_address(address.text), static_cast<std::uint16_t>(port));
    const std::scoped_lock lock(state->mutex);
    state->socket.open(endpoint.protocol());
    // Makes a write return at once when the system's buffer is full; the socket must be open
    // before this is set.
    state->socket.non_blocking(true);
    state->socket.async_connect(endpoint, [state = state, onDone = std::move(onDone)](asio::error_code error) {
        {
            const std::scoped_lock completionLock(state->mutex);
            // A Close may slip in between the connection's success and this completion, and must
            // win.
            state->connected = !error && state->socket.is_open();
        }
        onDone();
    });
}

void TcpSocket::SetLowLatency() {
    const std::scoped_lock lock(state->mutex);
    asio::error_code ignored;
    state->socket.set_option(tcp::no_delay(true), ignored);
    state->socket.set_option(tcp::socket::linger(true, 0), ignored);
}

void TcpSocket::Close() {
    const std::scoped_lock lock(state->mutex);
    state->connected = false;
    asio::error_code ignored;
    state->socket.close(ignored);
}

bool TcpSocket::IsConnected() const {
    const std::scoped_lock lock(state->mutex);
    return state->connected;
}

std::optional<IpAddress> TcpSocket::RemoteAddress() const {
    const std::scoped_lock lock(state->mutex);
    asio::error_code error;
    const tcp::endpoint endpoint = state->socket.remote_endpoint(error);
    return error ? std::nullopt : std::optional(IpAddress{endpoint.address().to_string()});
}

int TcpSocket::LocalPort() const {
    const std::scoped_lock lock(state->mutex);
    asio::error_code error;
    const tcp::endpoint endpoint = state->socket.local_endpoint(error);
    return error ? 0 : endpoint.port();
}

void TcpSocket::Receive(std::span<std::uint8_t> space, std::function<void(std::size_t, std::string_view)> onDone) {
    const std::scoped_lock lock(state->mutex);
    // The memory behind the span is not copied and must stay valid until the callback runs.
    state->socket.async_read_some(asio::buffer(space.data(), space.size()),
                                  [onDone = std::move(onDone)](asio::error_code error, std::size_t count) {
                                      if (error == asio::error::eof) {
                                          onDone(0, "the peer closed the connection");
                                      } else if (error) {
                                          onDone(0, error.message());
                                      } else {
                                          onDone(count, {});
                                      }
                                  });
}

std::size_t TcpSocket::SendSome(std::span<const std::uint8_t> bytes) {
    const std::scoped_lock lock(state->mutex);
    asio::error_code error;
    const std::size_t count = state->socket.write_some(asio::buffer(bytes.data(), bytes.size()), error);
    // A full buffer is no failure: the count is then 0 and the caller can wait with WhenWritable.
    if (error && error != asio::error::would_block) {
        throw std::system_error(error);
    }
    return count;
}

void TcpSocket::WhenWritable(std::function<void()> onReady) {
    const std::scoped_lock lock(state->mutex);
    // The error is dropped because the callback's next write will meet it; closing the socket also
    // gets here.
    state->socket.async_wait(tcp::socket::wait_write, [onReady = std::move(onReady)](asio::error_code) { onReady(); });
}

} // namespace Com::Brenmoor
