/*
 * Moves whole operations over non-blocking loopback TCP, with one buffer for each direction.
 * Receiving fills `incoming` from the socket and takes at most one frame out of it per call.
 * Sending encodes a frame, appends it to `outgoing` and writes what the socket accepts at once.
 * What is left over goes out with a later `Flush`, so the owner has to keep calling both `Receive`
 * and `Flush`. A failed read or write closes the connection instead of throwing, and the owner
 * finds out through `IsOpen`.
 */
#include "sandbox/servers/FrameListener.h"

#include "net/messaging/OperationProtocol.h"
#include "net/sockets/TcpConnection.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

namespace Com::Brenmoor::Talvane::Sandbox {

using Tcp = asio::ip::tcp;

struct FrameConnection::Socket : Tcp::socket {
    using Tcp::socket::socket;
};

FrameConnection::FrameConnection(std::unique_ptr<Socket> accepted) : socket(std::move(accepted)) {
    // A peer that has already gone shows at the first read.
    std::error_code ignored;
    peerPort = socket->remote_endpoint(ignored).port();
    socket->non_blocking(true, ignored);
    socket->set_option(Tcp::no_delay(true), ignored);
}

FrameConnection::~FrameConnection() = default;

// The socket is read only when no whole frame is buffered, so frames that arrived together are
// handed out by successive calls without another read. A frame still incomplete after that one
// read gives nothing, and its bytes stay for the next call.
std::optional<Operation> FrameConnection::Receive() {
    try {
        if (IsOpen() && !HasFrame()) {
            ReadAvailable();
        }
        if (IsOpen() && HasFrame()) {
            ++framesReceived;
            return OperationProtocol::Read(incoming);
        }
    } catch (const MessageError&) {
        Close();
    }
    return std::nullopt;
}

bool FrameConnection::HasFrame() const {
    return incoming.BytesRemaining() >= OperationProtocol::LengthSize && OperationProtocol::CanRead(incoming);
}

void FrameConnection::ReadAvailable() {
    constexpr std::size_t ChunkSize = 16'384;
    incoming.Rewind();
    incoming.EnsureWriteSpace(ChunkSize);
    std::error_code error;
    const auto space = incoming.FreeSpace();
    incoming.ShiftWriteCursor(static_cast<int>(socket->read_some(asio::buffer(space.data(), space.size()), error)));
    // `would_block` only means that nothing has arrived yet. The end of the stream is an error
    // too, and closes the connection here.
    if (error && error != asio::error::would_block) {
        Close();
    }
}

void FrameConnection::Send(const Operation& operation) {
    if (!IsOpen() || isMuted) {
        return;
    }
    ByteBuffer frame;
    OperationProtocol::Write(frame, operation);
    if (frame.BytesRemaining() > TcpConnection::ReceiveBufferSize) {
        throw std::length_error("The frame is larger than the client's receive buffer");
    }
    Queue(frame);
    ++framesSent;
}

void FrameConnection::FallOutOfStep(int missingBytes) {
    if (!IsOpen() || isMuted) {
        return;
    }
    ByteBuffer whole;
    OperationProtocol::Write(whole, {.opCode = 4});
    ByteBuffer start;
    // Raises the length alone: with 32,768 missing bytes the prefix promises that many more, while
    // the body stays the same. `framesSent` is left as it is, but `Queue` still counts the bytes.
    start.Write(whole.PeekInt() + missingBytes);
    start.Write(whole.Unread().subspan(OperationProtocol::LengthSize));
    isOutOfStep = true;
    Queue(start);
}

void FrameConnection::Queue(const ByteBuffer& frame) {
    outgoing.Write(frame.Unread());
    // Counted when queued, not when the socket takes them, so the total includes bytes still
    // waiting in `outgoing`.
    bytesSent += frame.Unread().size();
    Flush();
}

void FrameConnection::Flush() {
    if (!IsOpen() || outgoing.BytesRemaining() == 0) {
        return;
    }
    std::error_code error;
    const auto bytes = outgoing.Unread();
    // The socket may take only a part. Of 10,000 bytes it might accept 6,000; the cursor moves by
    // those, and the other 4,000 stay first in line.
    outgoing.ShiftReadCursor(static_cast<int>(socket->write_some(asio::buffer(bytes.data(), bytes.size()), error)));
    outgoing.Rewind();
    if (error && error != asio::error::would_block) {
        Close();
    }
}

void FrameConnection::Close() {
    std::error_code ignored;
    socket->close(ignored);
}

bool FrameConnection::IsOpen() const {
    return socket->is_open();
}

struct FrameListener::Sockets {
    /// Never run: every operation is a synchronous one that does not wait.
    asio::io_context context;
    /// Bound, but never listening. It keeps the port while the acceptor is closed.
    Tcp::socket reservation{context, Tcp::v4()};
    Tcp::acceptor acceptor{context};
};

FrameListener::FrameListener() : sockets(std::make_unique<Sockets>()) {
    // Port 0 lets the system choose a free port, which `Port` then reads back from this socket.
    sockets->reservation.bind({asio::ip::address_v4::loopback(), 0});
    sockets->reservation.set_option(Tcp::socket::reuse_address(true));
    SetListening(true);
}

FrameListener::~FrameListener() = default;

std::uint16_t FrameListener::Port() const {
    return sockets->reservation.local_endpoint().port();
}

void FrameListener::SetListening(bool listening) {
    if (!listening) {
        sockets->acceptor.close();
    } else if (!sockets->acceptor.is_open()) {
        // The constructor opens, binds and listens in one go. The new acceptor starts out
        // blocking, so the mode has to be set each time.
        sockets->acceptor = Tcp::acceptor(sockets->context, sockets->reservation.local_endpoint());
        sockets->acceptor.non_blocking(true);
    }
}

std::unique_ptr<FrameConnection> FrameListener::Accept() {
    auto socket = std::make_unique<FrameConnection::Socket>(sockets->context);
    std::error_code error;
    sockets->acceptor.accept(*socket, error);
    // A closed acceptor fails here as well, so a server that is offline simply sees nobody
    // waiting.
    return error ? nullptr : std::make_unique<FrameConnection>(std::move(socket));
}

} // namespace Com::Brenmoor::Talvane::Sandbox
