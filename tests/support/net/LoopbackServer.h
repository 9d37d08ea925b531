#pragma once

#include "net/messaging/Operation.h"

#include <functional>

namespace Com::Brenmoor {

/// Polls until the condition holds. Throws after a real time so long that only a fault can use it up.
void WaitUntil(const std::function<bool()>& condition);

/// The far end of one TCP connection at a time, worked by hand so that a test controls every byte. Its calls block,
/// and throw if the client keeps them waiting too long or has gone.
class LoopbackServer {
public:
    LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    int Port() const { return port; }
    void Accept();
    /// Resets the connection.
    void Drop();
    void StopListening();

    void SendBytes(std::span<const std::uint8_t> bytes) const;
    void Send(const Operation& operation) const;
    std::string ReceiveTextEndingWith(std::string_view ending) const;
    Bytes ReceiveFrame() const;
    Operation Receive() const;
    /// Skips the client's pings.
    Operation ReceiveRequest() const;

private:
    void ReceiveExactly(std::span<std::uint8_t> bytes) const;

    int listener = -1;
    int peer = -1;
    int port = 0;
};

} // namespace Com::Brenmoor
