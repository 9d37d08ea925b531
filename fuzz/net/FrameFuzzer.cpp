#include "net/messaging/OperationProtocol.h"

#include <algorithm>
#include <cstdlib>

namespace Com::Brenmoor {
namespace {

/// Whatever has been read must, once written, be read again and written to the same bytes.
void CheckRewriting(const Operation& operation) {
    ByteBuffer first;
    OperationProtocol::Write(first, operation);
    ByteBuffer copy = first;
    ByteBuffer second;
    OperationProtocol::Write(second, OperationProtocol::Read(copy));
    if (!std::ranges::equal(first.Unread(), second.Unread())) {
        std::abort();
    }
}

std::optional<Operation> NextFrame(ByteBuffer& stream) {
    try {
        return OperationProtocol::CanRead(stream) ? std::optional(OperationProtocol::Read(stream)) : std::nullopt;
    } catch (const MessageError&) {
        return std::nullopt;
    }
}

void ReadStream(ByteBuffer stream) {
    while (const std::optional<Operation> operation = NextFrame(stream)) {
        try {
            CheckRewriting(*operation);
        } catch (const std::length_error&) {
            // A little more may be received than may be sent.
        }
    }
}

} // namespace
} // namespace Com::Brenmoor

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Com::Brenmoor;
    ReadStream(ByteBuffer::ForReading({data, data + size}));

    // Once more behind a length that fits, so that most inputs reach the payload.
    ByteBuffer frame;
    frame.Write(static_cast<int>(size) + OperationProtocol::LengthSize);
    frame.Write({data, size});
    ReadStream(std::move(frame));
    return 0;
}
