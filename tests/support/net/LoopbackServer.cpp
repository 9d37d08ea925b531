/*
 * Plays the server over real loopback TCP with blocking calls on two sockets: one that listens and
 * one for the accepted client. Construction already binds and listens, so a client can connect to
 * Port() at once, but Accept() must come before anything is sent or received. Operations pass
 * through OperationProtocol, while raw bytes and text go straight to the socket. A send or receive
 * that fails or falls short throws through Check.
 */
#include "support/net/LoopbackServer.h"

#include "net/messaging/OperationProtocol.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <system_error>
#include <thread>

namespace Com::Brenmoor {
namespace {

constexpr std::chrono::seconds Patience{60};

void Check(bool succeeded, const char* call) {
    if (!succeeded) {
        throw std::system_error(errno, std::generic_category(), call);
    }
}

template <class T>
void SetOption(int socket, int level, int option, const T& value) {
    Check(setsockopt(socket, level, option, &value, sizeof value) == 0, "setsockopt");
}

// Leaves -1 behind, so a second call does nothing rather than closing a descriptor number that the
// system has since reused.
void Close(int& socket) {
    if (socket >= 0) {
        close(std::exchange(socket, -1));
    }
}

} // namespace

void WaitUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("The condition never came true");
        }
        std::this_thread::yield();
    }
}

LoopbackServer::LoopbackServer() : listener(socket(AF_INET, SOCK_STREAM, 0)) {
    // Accepted sockets inherit these.
    SetOption(listener, SOL_SOCKET, SO_RCVTIMEO, timeval{.tv_sec = Patience.count()});
    SetOption(listener, SOL_SOCKET, SO_SNDTIMEO, timeval{.tv_sec = Patience.count()});
    // With a linger time of zero, close sends a reset instead of an orderly end, which is how
    // Drop() resets the connection.
    SetOption(listener, SOL_SOCKET, SO_LINGER, linger{.l_onoff = 1, .l_linger = 0});
    SetOption(listener, IPPROTO_TCP, TCP_NODELAY, 1);

    // The port stays zero, so bind picks a free one and getsockname reads back which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    Check(bind(listener, reinterpret_cast<sockaddr*>(&address), length) == 0, "bind");
    Check(listen(listener, SOMAXCONN) == 0, "listen");
    Check(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) == 0, "getsockname");
    port = ntohs(address.sin_port);
}

LoopbackServer::~LoopbackServer() {
    Drop();
    StopListening();
}

void LoopbackServer::Accept() {
    Drop();
    peer = accept(listener, nullptr, nullptr);
    Check(peer >= 0, "accept");
}

void LoopbackServer::Drop() {
    Close(peer);
}

void LoopbackServer::StopListening() {
    Close(listener);
}

void LoopbackServer::SendBytes(std::span<const std::uint8_t> bytes) const {
    Check(send(peer, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes), "send");
}

void LoopbackServer::Send(const Operation& operation) const {
    ByteBuffer frame;
    OperationProtocol::Write(frame, operation);
    SendBytes(frame.Unread());
}

void LoopbackServer::ReceiveExactly(std::span<std::uint8_t> bytes) const {
    Check(recv(peer, bytes.data(), bytes.size(), MSG_WAITALL) == std::ssize(bytes), "recv");
}

// Reads one byte at a time so that whatever follows the ending stays in the socket for the next
// call.
std::string LoopbackServer::ReceiveTextEndingWith(std::string_view ending) const {
    std::string text;
    while (!text.ends_with(ending)) {
        std::uint8_t byte = 0;
        ReceiveExactly({&byte, 1});
        text += static_cast<char>(byte);
    }
    return text;
}

Bytes LoopbackServer::ReceiveFrame() const {
    Bytes frame(OperationProtocol::LengthSize);
    ReceiveExactly(frame);
    // The length counts its own field: for a value of 20 the frame grows to 20 bytes, and the rest
    // is read in behind the LengthSize bytes already held.
    frame.resize(ByteBuffer(frame).PeekInt());
    ReceiveExactly(std::span(frame).subspan(OperationProtocol::LengthSize));
    return frame;
}

Operation LoopbackServer::Receive() const {
    ByteBuffer frame = ByteBuffer::ForReading(ReceiveFrame());
    return OperationProtocol::Read(frame);
}

Operation LoopbackServer::ReceiveRequest() const {
    while (true) {
        // Op codes from Ignored upwards are dropped, and the receive timeout starts afresh after
        // each one.
        if (Operation operation = Receive(); operation.opCode < static_cast<std::uint8_t>(PingOpCode::Ignored)) {
            return operation;
        }
    }
}

} // namespace Com::Brenmoor
