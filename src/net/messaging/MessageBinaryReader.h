#pragma once

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor {

/// Decodes what `MessageBinaryWriter` encodes. An unknown tag reads as null, a negative count as an empty container,
/// and bytes after the body are ignored. Anything else that is wrong throws `MessageError`.
class MessageBinaryReader {
public:
    /// Reads one dictionary body, which must lie within the payload.
    static MessageDictionary Read(std::span<const std::uint8_t> payload);
};

} // namespace Com::Brenmoor
