#include "net/sockets/TcpSendChannel.h"

#include "net/sockets/TcpSocket.h"

namespace Com::Brenmoor {

TcpSendChannel::Result TcpSendChannel::Send(BufferPool::Lease frame) {
    const std::scoped_lock lock(mutex);
    waiting.push_back(std::move(frame));
    return waiting.size() == 1 ? Flush() : Result::Accepted;
}

TcpSendChannel::Result TcpSendChannel::Resume() {
    const std::scoped_lock lock(mutex);
    return Flush();
}

TcpSendChannel::Result TcpSendChannel::Flush() {
    while (!waiting.empty()) {
        ByteBuffer& frame = *waiting.front();
        const std::optional<std::size_t> sent = socket.SendSome(frame.Unread());
        if (!sent) {
            waiting.clear();
            return Result::Failed;
        }
        bandwidth.TXBytes += *sent;
        frame.ShiftReadCursor(static_cast<int>(*sent));
        if (frame.BytesRemaining() > 0) {
            return Result::Blocked;
        }
        ++bandwidth.TXCount;
        waiting.pop_front();
    }
    return Result::Accepted;
}

} // namespace Com::Brenmoor
