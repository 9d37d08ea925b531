#pragma once

#include "net/messaging/Operation.h"
#include "net/sockets/ConnectionStats.h"
#include "net/sockets/TcpConnection.h"

namespace Com::Brenmoor {

/// The framed connection to one game server. It answers pings itself, on the network thread, so that a slow frame on
/// the main thread does not distort the clock estimate, and hands every other operation to its owner.
class SocketClient final : public TcpConnection {
public:
    /// Fixed for the life of the connection, since other threads call them. They must pass their work to their own.
    struct Handlers {
        /// On the network thread, in the order of the frames.
        std::function<void(Operation)> onRequest;
        /// Once, on the thread that stopped the connection.
        std::function<void(DisconnectionReason)> onDisconnect;
    };

    SocketClient(int id, std::shared_ptr<TcpSocket> socket, Handlers handlers);

    /// A stopped connection drops the frame. Throws when the operation is too large for one.
    void Send(const Operation& operation);
    void Ping();

    /// When the last ping was sent or answered. It starts in the past, so that the first ping is due at once.
    DateTime LastPingSent() const { return lastPingSent; }
    const ConnectionStats& Stats() const { return stats; }
    /// A frame counts only once it has been answered or handed on.
    std::uint64_t FramesHandled() const { return framesHandled; }
    /// Includes the frames that still wait for room in the socket.
    std::uint64_t FramesSent() const { return framesSent; }
    /// How much more the frame that has begun to arrive needs before it is whole; 0 between frames.
    int BytesLacking() const { return bytesLacking; }

private:
    bool Recieved(ByteBuffer& buffer) override;
    void OnDisconnect(DisconnectionReason reason) override;

    void Dispatch(Operation operation);
    DateTime TakeSample(Operation& answer, const char* echoedKey, const char* remoteKey);
    void Answer(const Operation& question, PingOpCode opCode, const char* echoedKey, DateTime echoed,
                const char* localKey);

    const Handlers handlers;
    ConnectionStats stats;
    std::atomic<DateTime> lastPingSent;
    std::atomic<std::uint64_t> framesHandled = 0;
    std::atomic<std::uint64_t> framesSent = 0;
    std::atomic<int> bytesLacking = 0;
};

} // namespace Com::Brenmoor
