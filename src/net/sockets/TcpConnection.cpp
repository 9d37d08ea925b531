#include "net/sockets/TcpConnection.h"

#include "base/Logger.h"

namespace Com::Brenmoor {
namespace {

constexpr int BuffersKept = 10;
/// Less than this is not even the length of a frame.
constexpr int SmallestUsefulRead = 4;

} // namespace

// The pools are never destroyed: a connection may give its buffers back while the process exits.
BufferPool& TcpConnection::ReceiveBuffers() {
    static auto* const pool = new BufferPool(ReceiveBufferSize, BuffersKept);
    return *pool;
}

BufferPool& TcpConnection::SendBuffers() {
    static auto* const pool = new BufferPool(SendBufferSize, BuffersKept);
    return *pool;
}

TcpConnection::TcpConnection(int id, std::shared_ptr<TcpSocket> socket)
    : id(id), socket(std::move(socket)), sendChannel(*this->socket, bandwidth) {
    this->socket->SetLowLatency();
}

void TcpConnection::Start() {
    if (!socket->IsConnected() || running.exchange(true)) {
        return;
    }
    receiveBuffer = ReceiveBuffers().Get();
    BeginReceive();
}

void TcpConnection::Stop(DisconnectionReason reason) {
    End(reason, {});
}

/// Stops the connection, and says why unless its owner asked for it. The reason never quotes the stream.
void TcpConnection::End(DisconnectionReason reason, std::string_view why) {
    if (running.exchange(false)) {
        if (!why.empty()) {
            Logger::GetLogger<TcpConnection>().Warn("Connection ended: " + std::string(why));
        }
        socket->Close();
        OnDisconnect(reason);
    }
}

void TcpConnection::BeginReceive() {
    socket->Receive(
        receiveBuffer->FreeSpace(),
        [self = shared_from_this()](std::size_t count, std::string_view failure) { self->EndReceive(count, failure); });
}

void TcpConnection::EndReceive(std::size_t count, std::string_view failure) {
    std::string why;
    if (running) {
        receiveBuffer->ShiftWriteCursor(static_cast<int>(count));
        bandwidth.RXBytes += count;
        ++bandwidth.RXCount;
        if (!failure.empty()) {
            why = "receiving failed: " + std::string(failure);
        } else if (count == 0) {
            why = "nothing more could be received";
        } else {
            why = HandleFrames();
        }
        if (why.empty()) {
            BeginReceive();
            return;
        }
    }
    receiveBuffer.reset();
    // After a stop by the owner the pending receive only ends here, and has nothing to say.
    End(DisconnectionReason::RecieveFail, why);
}

/// Why the stream cannot go on, or empty: a frame is broken, or fills the buffer without being complete.
std::string TcpConnection::HandleFrames() {
    ByteBuffer& buffer = *receiveBuffer;
    try {
        while (buffer.BytesRemaining() >= SmallestUsefulRead && Recieved(buffer)) {
        }
    } catch (const std::exception& error) {
        return "a frame could not be read: " + Logger::Describe(error);
    }
    if (buffer.BytesRemaining() < SmallestUsefulRead || buffer.SpaceRemaining() < SmallestUsefulRead) {
        buffer.Rewind();
    }
    if (buffer.SpaceRemaining() == 0) {
        return "a frame is longer than the receive buffer of " + std::to_string(ReceiveBufferSize) + " bytes";
    }
    return {};
}

void TcpConnection::SendAsync(BufferPool::Lease frame) {
    AfterSend(sendChannel.Send(std::move(frame)));
}

void TcpConnection::AfterSend(TcpSendChannel::Result result) {
    if (result == TcpSendChannel::Result::Blocked) {
        socket->WhenWritable([self = shared_from_this()] { self->AfterSend(self->sendChannel.Resume()); });
    } else if (result == TcpSendChannel::Result::Failed) {
        End(DisconnectionReason::SendError, "sending failed: " + sendChannel.Failure());
    }
}

} // namespace Com::Brenmoor
