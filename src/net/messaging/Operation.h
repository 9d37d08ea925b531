#pragma once

#include "net/messaging/ByteBuffer.h"
#include "net/messaging/MessageDictionary.h"
#include "net/messaging/RequestError.h"

namespace Com::Brenmoor {

/// What one frame carries: a request, a reply or a push.
struct Operation {
    /// Pairs a reply with its request; 0 on a frame that is neither.
    std::uint16_t requestId = 0;
    std::uint8_t opCode = 0;
    /// Empty in a raw frame.
    MessageDictionary message;
    /// Set in a raw frame, whose payload is the buffer's unread bytes.
    std::optional<ByteBuffer> raw;
    OptionalError error;
};

/// The frames by which both ends measure the round trip and compare their clocks. "s" is the time of the side that
/// began the exchange and "c" that of the side that answered; the raw forms hold the echoed time first.
enum class PingOpCode : std::uint8_t {
    Ignored = 251,
    AnswerToAnswer = 252,
    Answer = 253,
    Ping = 254,
};

} // namespace Com::Brenmoor
