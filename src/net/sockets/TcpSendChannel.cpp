/*
 * Queues frames and writes them to the socket in order, under one mutex. The front frame's read
 * cursor records how far it has got, so Resume continues a partly sent frame where Flush stopped.
 */
#include "net/sockets/TcpSendChannel.h"

#include "net/sockets/TcpSocket.h"

#include <system_error>

namespace Com::Brenmoor {

TcpSendChannel::Result TcpSendChannel::Send(BufferPool::Lease frame) {
    const std::scoped_lock lock(mutex);
    waiting.push_back(std::move(frame));
    // A longer queue means an earlier frame is blocked, and its Resume will send this one too.
    return waiting.size() == 1 ? Flush() : Result::Accepted;
}

TcpSendChannel::Result TcpSendChannel::Resume() {
    const std::scoped_lock lock(mutex);
    return Flush();
}

std::string TcpSendChannel::Failure() const {
    const std::scoped_lock lock(mutex);
    return failure;
}

TcpSendChannel::Result TcpSendChannel::Flush() {
    while (!waiting.empty()) {
        ByteBuffer& frame = *waiting.front();
        std::size_t sent = 0;
        try {
            sent = socket.SendSome(frame.Unread());
        } catch (const std::system_error& error) {
            failure = error.code().message();
            waiting.clear();
            return Result::Failed;
        }
        bandwidth.TXBytes += sent;
        frame.ShiftReadCursor(static_cast<int>(sent));
        // If 600 of 1000 bytes went out, 400 stay at the front.
        if (frame.BytesRemaining() > 0) {
            return Result::Blocked;
        }
        ++bandwidth.TXCount;
        waiting.pop_front();
    }
    return Result::Accepted;
}

} // namespace Com::Brenmoor
