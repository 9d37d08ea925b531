#pragma once

#include "net/messaging/BufferPool.h"
#include "net/sockets/Bandwidth.h"
#include "net/sockets/TcpSendChannel.h"
#include "net/sockets/TcpSocket.h"

#include <atomic>
#include <memory>
#include <string>

namespace Com::Brenmoor {

enum class DisconnectionReason : std::uint8_t { RecieveFail, RateLimited, ServerRequested, Timeout, SendError };

/// Runs one connected socket: receives into a buffer of fixed size on the network thread, lets the subclass take whole
/// frames from it, and stops once, saying why. It must be owned by a `std::shared_ptr`, because a pending completion
/// keeps it alive after its owner has stopped and dropped it.
class TcpConnection : public std::enable_shared_from_this<TcpConnection> {
public:
    /// No frame longer than this can be received.
    static constexpr int ReceiveBufferSize = 204'800;
    static constexpr int SendBufferSize = 102'400;

    /// The pools that all connections share.
    static BufferPool& ReceiveBuffers();
    static BufferPool& SendBuffers();

    TcpConnection(int id, std::shared_ptr<TcpSocket> socket);
    virtual ~TcpConnection() = default;

    /// Does nothing unless the socket is connected and the connection is not running.
    void Start();
    /// Only the first stop closes the socket and reports. A connection that ends by itself, because the stream broke
    /// or a send failed, also logs a warning that says why; one stopped by its owner logs nothing.
    void Stop(DisconnectionReason reason);

    bool IsRunning() const { return running; }
    const Bandwidth& GetBandwidth() const { return bandwidth; }

    /// Given by the owner, to tell its connections apart.
    const int id;

protected:
    /// Handles the frame at the read cursor if all of it is there, and says whether it did. Throwing ends the
    /// connection.
    virtual bool Recieved(ByteBuffer& buffer) = 0;
    /// Runs on the thread that stopped the connection.
    virtual void OnDisconnect(DisconnectionReason reason) = 0;

    /// Sends the unread bytes of one of the `SendBuffers`. A failure ends the connection.
    void SendAsync(BufferPool::Lease frame);

    Bandwidth bandwidth;

private:
    void BeginReceive();
    void EndReceive(std::size_t count, std::string_view failure);
    std::string HandleFrames();
    void End(DisconnectionReason reason, std::string_view why);
    void AfterSend(TcpSendChannel::Result result);

    const std::shared_ptr<TcpSocket> socket;
    TcpSendChannel sendChannel;
    /// Belongs to the pending receive, and so to the network thread once the connection has started.
    BufferPool::Lease receiveBuffer;
    std::atomic<bool> running = false;
};

} // namespace Com::Brenmoor
