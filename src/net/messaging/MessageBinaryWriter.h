#pragma once

#include "net/messaging/ByteBuffer.h"
#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor {

/// Encodes a message for the wire. Every value starts with its `MessageType` as a tag; integers, counts and lengths
/// take the smallest of four widths, and keys are strings without a tag.
class MessageBinaryWriter {
public:
    /// Appends a dictionary body: the count and the pairs, with no tag before them.
    static void Write(const MessageDictionary& message, ByteBuffer& buffer);
    /// Appends one tagged value.
    static void Write(const MessageEntry& entry, ByteBuffer& buffer);
    /// Appends the length and the bytes of a text, with no tag before them.
    static void WriteUnfixed(std::string_view text, ByteBuffer& buffer);
};

} // namespace Com::Brenmoor
