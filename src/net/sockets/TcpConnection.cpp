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

TcpConnection::TcpConnection(std::shared_ptr<TcpSocket> socket)
    : socket(std::move(socket)), sendChannel(*this->socket, bandwidth) {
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
    if (running.exchange(false)) {
        socket->Close();
        OnDisconnect(reason);
    }
}

void TcpConnection::BeginReceive() {
    socket->Receive(receiveBuffer->FreeSpace(),
                    [self = shared_from_this()](std::size_t count) { self->EndReceive(count); });
}

void TcpConnection::EndReceive(std::size_t count) {
    if (running) {
        receiveBuffer->ShiftWriteCursor(static_cast<int>(count));
        bandwidth.RXBytes += count;
        ++bandwidth.RXCount;
        if (count > 0 && HandleFrames()) {
            BeginReceive();
            return;
        }
    }
    receiveBuffer.reset();
    Stop(DisconnectionReason::RecieveFail);
}

/// False when the stream cannot go on: a frame is broken, or fills the buffer without being complete.
bool TcpConnection::HandleFrames() {
    ByteBuffer& buffer = *receiveBuffer;
    try {
        while (buffer.BytesRemaining() >= SmallestUsefulRead && Recieved(buffer)) {
        }
    } catch (const std::exception& error) {
        Logger::GetLogger<TcpConnection>().Trace(error.what());
        return false;
    }
    if (buffer.BytesRemaining() < SmallestUsefulRead || buffer.SpaceRemaining() < SmallestUsefulRead) {
        buffer.Rewind();
    }
    return buffer.SpaceRemaining() > 0;
}

void TcpConnection::SendAsync(BufferPool::Lease frame) {
    AfterSend(sendChannel.Send(std::move(frame)));
}

void TcpConnection::AfterSend(TcpSendChannel::Result result) {
    if (result == TcpSendChannel::Result::Blocked) {
        socket->WhenWritable([self = shared_from_this()] { self->AfterSend(self->sendChannel.Resume()); });
    } else if (result == TcpSendChannel::Result::Failed) {
        Stop(DisconnectionReason::SendError);
    }
}

} // namespace Com::Brenmoor
