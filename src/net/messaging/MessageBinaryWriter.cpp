#include "net/messaging/MessageBinaryWriter.h"

#include <utility>

namespace Com::Brenmoor {
namespace {

void WriteTag(MessageType tag, ByteBuffer& buffer) {
    buffer.Write(static_cast<std::uint8_t>(tag));
}

template <class T>
void WriteTagged(MessageType tag, T value, ByteBuffer& buffer) {
    WriteTag(tag, buffer);
    buffer.Write(value);
}

void WriteInt(std::int32_t value, ByteBuffer& buffer) {
    if (std::in_range<std::uint8_t>(value)) {
        WriteTagged(MessageType::Byte, static_cast<std::uint8_t>(value), buffer);
    } else if (value >= 0 && std::in_range<std::int16_t>(value)) {
        WriteTagged(MessageType::Short, static_cast<std::int16_t>(value), buffer);
    } else {
        WriteTagged(MessageType::Int, value, buffer);
    }
}

void WriteLong(std::int64_t value, ByteBuffer& buffer) {
    if (value >= 0 && std::in_range<std::int32_t>(value)) {
        WriteInt(static_cast<std::int32_t>(value), buffer);
    } else {
        WriteTagged(MessageType::Long, value, buffer);
    }
}

void WriteCount(std::size_t count, ByteBuffer& buffer) {
    WriteInt(static_cast<std::int32_t>(count), buffer);
}

} // namespace

void MessageBinaryWriter::Write(const MessageDictionary& message, ByteBuffer& buffer) {
    WriteInt(message.Count(), buffer);
    for (const auto& [key, value] : message) {
        WriteUnfixed(key, buffer);
        Write(value, buffer);
    }
}

void MessageBinaryWriter::Write(const MessageEntry& entry, ByteBuffer& buffer) {
    switch (const MessageType type = entry.Type()) {
    case MessageType::Int:
        WriteInt(entry.AsInt(), buffer);
        break;
    case MessageType::Long:
        WriteLong(entry.AsLong(), buffer);
        break;
    case MessageType::Single:
        WriteTagged(type, entry.AsSingle(), buffer);
        break;
    case MessageType::Double:
        WriteTagged(type, entry.AsDouble(), buffer);
        break;
    case MessageType::String:
        WriteTag(type, buffer);
        WriteUnfixed(entry.Text(), buffer);
        break;
    case MessageType::ByteArray:
        WriteTag(type, buffer);
        WriteCount(entry.AsByteArray().size(), buffer);
        buffer.Write(entry.AsByteArray());
        break;
    case MessageType::Dictionary:
        WriteTag(type, buffer);
        Write(entry.AsDictionary(), buffer);
        break;
    case MessageType::List:
        WriteTag(type, buffer);
        WriteInt(entry.AsList().Count(), buffer);
        for (const MessageEntry& item : entry.AsList()) {
            Write(item, buffer);
        }
        break;
    default:
        // Null and the booleans are nothing but their tag.
        WriteTag(type, buffer);
        break;
    }
}

void MessageBinaryWriter::WriteUnfixed(std::string_view text, ByteBuffer& buffer) {
    WriteCount(text.size(), buffer);
    buffer.WriteString(text);
}

} // namespace Com::Brenmoor
