#pragma once

#include "net/messaging/BufferPool.h"
#include "net/sockets/Bandwidth.h"

#include <deque>
#include <mutex>
#include <string>

namespace Com::Brenmoor {

class TcpSocket;

/// The sending half of a connection. A frame goes out on the caller's thread when the socket has room for it;
/// otherwise it waits its turn, so the frames of several threads stay whole and in order.
class TcpSendChannel {
public:
    enum class Result {
        /// Sent, or queued behind a frame that is already waiting.
        Accepted,
        /// The socket is full: call `Resume` when it is writable.
        Blocked,
        Failed,
    };

    TcpSendChannel(TcpSocket& socket, Bandwidth& bandwidth) : socket(socket), bandwidth(bandwidth) {}

    /// Sends the buffer's unread bytes.
    Result Send(BufferPool::Lease frame);
    Result Resume();
    /// Why the last send failed.
    std::string Failure() const;

private:
    Result Flush();

    TcpSocket& socket;
    Bandwidth& bandwidth;
    mutable std::mutex mutex;
    std::deque<BufferPool::Lease> waiting;
    std::string failure;
};

} // namespace Com::Brenmoor
