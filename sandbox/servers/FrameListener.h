#pragma once

#include "net/messaging/Operation.h"

#include <memory>
#include <optional>

namespace Com::Brenmoor::Talvane::Sandbox {

/// The server's end of one TCP connection, in whole frames. No call blocks.
class FrameConnection {
public:
    struct Socket;

    explicit FrameConnection(std::unique_ptr<Socket> socket);
    ~FrameConnection();

    /// The next frame, if all of it has arrived. The end of the stream or a broken frame closes the connection.
    std::optional<Operation> Receive();
    /// Throws for a frame that the client could not receive. A closed or muted connection drops it.
    void Send(const Operation& operation);
    /// A muted connection stays open and reads, but sends nothing at all.
    void SetMuted(bool muted) { isMuted = muted; }
    /// Sends the start of a frame whose length promises that many bytes more than follow. All that is sent afterwards
    /// reaches the client as more of that frame.
    void FallOutOfStep(int missingBytes);
    /// Hands the socket whatever it had no room for earlier.
    void Flush();
    void Close();

    bool IsOpen() const;
    int PeerPort() const { return peerPort; }
    std::uint64_t FramesReceived() const { return framesReceived; }
    std::uint64_t FramesSent() const { return framesSent; }
    std::uint64_t BytesSent() const { return bytesSent; }
    bool IsOutOfStep() const { return isOutOfStep; }

private:
    bool HasFrame() const;
    void ReadAvailable();
    void Queue(const ByteBuffer& frame);

    std::unique_ptr<Socket> socket;
    int peerPort;
    ByteBuffer incoming;
    ByteBuffer outgoing;
    std::uint64_t framesReceived = 0;
    std::uint64_t framesSent = 0;
    std::uint64_t bytesSent = 0;
    bool isMuted = false;
    bool isOutOfStep = false;
};

/// Listens on a free loopback port. It must outlive its connections.
class FrameListener {
public:
    FrameListener();
    ~FrameListener();

    std::uint16_t Port() const;
    /// While it does not listen, connections are refused, but no other program can take the port.
    void SetListening(bool listening);
    /// Null when nobody is waiting.
    std::unique_ptr<FrameConnection> Accept();

private:
    struct Sockets;
    std::unique_ptr<Sockets> sockets;
};

} // namespace Com::Brenmoor::Talvane::Sandbox
