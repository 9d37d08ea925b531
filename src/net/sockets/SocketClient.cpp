/*
 * Moves operations between a framed TCP stream and the connection's owner, and measures the delay
 * on the way. Send packs an operation into a pooled buffer; Recieved takes one whole frame at a
 * time and passes it to Dispatch. A ping exchange has three steps, ping, answer and answer to the
 * answer, and each reply echoes the time it got, so both ends can measure a round trip by their
 * own clock. Opcodes outside the exchange, save the ignored one, go to the owner's handler.
 */
#include "net/sockets/SocketClient.h"

#include "net/messaging/OperationProtocol.h"

namespace Com::Brenmoor {
namespace {

constexpr const char* BeginnerTime = "s";
constexpr const char* AnswererTime = "c";

/// The time under the key of a ping in message form, or the next one of a raw ping.
DateTime ReadTime(Operation& ping, const char* key) {
    // Each raw read moves the cursor and ignores the key, so times must be read in the order they
    // were written.
    return ping.raw ? MessageEntry(ping.raw->ReadLong()).AsDateTime() : ping.message.Required<DateTime>(key);
}

} // namespace

SocketClient::SocketClient(int id, std::shared_ptr<TcpSocket> socket, Handlers handlers)
    : TcpConnection(id, std::move(socket)),
      handlers(std::move(handlers)),
      lastPingSent(ConnectionStats::LocalTime() - TimeSpan::FromMinutes(1)) {}

void SocketClient::Send(const Operation& operation) {
    if (!IsRunning()) {
        return;
    }
    BufferPool::Lease frame = SendBuffers().Get();
    bandwidth.TXCompressionDiff += OperationProtocol::Write(*frame, operation).compressionReduction;
    // Reached only if Write did not throw, so an oversized operation is not counted.
    ++framesSent;
    SendAsync(std::move(frame));
}

void SocketClient::Ping() {
    const DateTime now = ConnectionStats::LocalTime();
    lastPingSent = now;
    Send({.opCode = static_cast<std::uint8_t>(PingOpCode::Ping), .message = {{BeginnerTime, now}}});
}

bool SocketClient::Recieved(ByteBuffer& buffer) {
    const int lacking = OperationProtocol::BytesLacking(buffer);
    bytesLacking = lacking;
    if (lacking > 0) {
        return false;
    }
    OperationProtocol::PayloadSize size;
    Operation operation = OperationProtocol::Read(buffer, &size);
    bandwidth.RXCompressionDiff += size.compressionReduction;
    Dispatch(std::move(operation));
    ++framesHandled;
    return true;
}

void SocketClient::OnDisconnect(DisconnectionReason reason) {
    handlers.onDisconnect(reason);
}

void SocketClient::Dispatch(Operation operation) {
    switch (static_cast<PingOpCode>(operation.opCode)) {
    case PingOpCode::Ignored:
        break;
    case PingOpCode::Ping:
        Answer(operation, PingOpCode::Answer, BeginnerTime, ReadTime(operation, BeginnerTime), AnswererTime);
        break;
    case PingOpCode::Answer: {
        // The sample comes first, because it reads the server's time that the reply has to echo.
        const DateTime remoteTime = TakeSample(operation, BeginnerTime, AnswererTime);
        lastPingSent = ConnectionStats::LocalTime();
        Answer(operation, PingOpCode::AnswerToAnswer, AnswererTime, remoteTime, BeginnerTime);
        break;
    }
    case PingOpCode::AnswerToAnswer:
        // The keys swap here: the server began this exchange, so the echoed time of ours is the
        // answerer's.
        TakeSample(operation, AnswererTime, BeginnerTime);
        break;
    default:
        handlers.onRequest(std::move(operation));
        break;
    }
}

/// Measures the exchange that this answer ends, and returns the server's time in it.
DateTime SocketClient::TakeSample(Operation& answer, const char* echoedKey, const char* remoteKey) {
    const DateTime sentAt = ReadTime(answer, echoedKey);
    const DateTime remoteTime = ReadTime(answer, remoteKey);
    // With a server duration of 0 the ping is half the round trip: sent at 1000 ms and received at
    // 1080 gives 80 and 40.
    stats.UpdateTime(sentAt, ConnectionStats::LocalTime(), remoteTime, 0);
    return remoteTime;
}

/// Echoes the server's time and adds ours, in the form and under the request id of the question.
void SocketClient::Answer(const Operation& question, PingOpCode opCode, const char* echoedKey, DateTime echoed,
                          const char* localKey) {
    const DateTime now = ConnectionStats::LocalTime();
    Operation answer{.requestId = question.requestId, .opCode = static_cast<std::uint8_t>(opCode)};
    if (question.raw) {
        ByteBuffer& times = answer.raw.emplace(ByteBuffer());
        times.Write(echoed.Ticks());
        times.Write(now.Ticks());
    } else {
        answer.message = {{echoedKey, echoed}, {localKey, now}};
    }
    Send(answer);
}

} // namespace Com::Brenmoor
