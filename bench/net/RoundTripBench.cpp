/*
 * Measures what a request and its reply cost over a loopback connection, once through SocketClient
 * and once through a bare asio socket. Both benchmarks send the same request to the same kind of
 * echo thread, so the gap between their results is the price of the client's own work.
 */
#include "net/messaging/OperationProtocol.h"
#include "net/sockets/SocketClient.h"
#include "support/net/LoopbackServer.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <benchmark/benchmark.h>

#include <thread>

namespace Com::Brenmoor {
namespace {

const Operation Request{.requestId = 2, .opCode = 40, .message = {{"fleet", 3}, {"target", "Ann#1234"}, {"x", 1.5f}}};

/// Sends every frame back until the client goes.
std::jthread Echo(LoopbackServer& server) {
    // Accepts on the caller's thread, so the client must have begun to connect before Echo is
    // called. The thread then holds the server by reference, and the server has to outlive it.
    server.Accept();
    return std::jthread([&server] {
        try {
            while (true) {
                server.SendBytes(server.ReceiveFrame());
            }
        } catch (const std::system_error&) {
            server.Drop();
        }
    });
}

/// From framing a request to having its parsed reply back on the sending thread.
void RoundTrip(benchmark::State& state) {
    LoopbackServer server;
    const auto socket = std::make_shared<TcpSocket>();
    socket->Connect({"127.0.0.1"}, server.Port(), [] {});
    const std::jthread echo = Echo(server);
    WaitUntil([&] { return socket->IsConnected(); });

    const auto replies = std::make_shared<std::atomic<int>>(0);
    const auto onReply = [replies](const Operation&) {
        ++*replies;
        replies->notify_one();
    };
    const auto client = std::make_shared<SocketClient>(0, socket, SocketClient::Handlers{onReply, [](auto) {}});
    client->Start();
    for (auto _ : state) {
        // The count is read before sending. If it is 4 and the reply raises it to 5 before the
        // wait begins, wait(4) returns at once instead of missing the notification.
        const int before = *replies;
        client->Send(Request);
        replies->wait(before);
    }
    client->Stop(DisconnectionReason::ServerRequested);
}

/// The same bytes over a blocking socket, with nothing framed, parsed or handed between threads.
void RawEcho(benchmark::State& state) {
    LoopbackServer server;
    asio::io_context context;
    asio::ip::tcp::socket socket(context);
    socket.connect({asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(server.Port())});
    // Otherwise Nagle's algorithm could hold back small writes, and that delay would be measured
    // too.
    socket.set_option(asio::ip::tcp::no_delay(true));
    const std::jthread echo = Echo(server);

    ByteBuffer frame;
    OperationProtocol::Write(frame, Request);
    const auto bytes = asio::buffer(frame.Raw().data(), frame.BytesRemaining());
    for (auto _ : state) {
        asio::write(socket, bytes);
        // The echo is as long as the request and holds the same bytes, so reading it over the
        // request leaves the buffer ready for the next pass.
        asio::read(socket, bytes);
    }
    // The echo thread is joined before the socket is destroyed, so the socket must be closed here,
    // or the join would wait for a thread that is still receiving.
    socket.close();
}

BENCHMARK(RoundTrip)->Name("Net/RoundTrip")->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(RawEcho)->Name("Net/RawEcho")->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Com::Brenmoor
