#include "net/messaging/MessageBinaryReader.h"

#include "net/messaging/ByteReader.h"

namespace Com::Brenmoor {
namespace {

/// A count is only a claim until its items have been read, so it sets aside room for no more than this.
constexpr int LargestReservation = 1024;

class Decoder {
public:
    explicit Decoder(std::span<const std::uint8_t> payload) : input(payload) {}

    MessageDictionary ReadDictionary(int depth) {
        const int count = ReadItemCount(depth);
        MessageDictionary dictionary;
        dictionary.Reserve(std::min(count, LargestReservation));
        for (int i = 0; i < count; ++i) {
            std::string key = ReadString();
            dictionary.Add(std::move(key), ReadValue(depth));
        }
        return dictionary;
    }

private:
    MessageList ReadList(int depth) {
        const int count = ReadItemCount(depth);
        std::vector<MessageEntry> items;
        items.reserve(std::min(count, LargestReservation));
        for (int i = 0; i < count; ++i) {
            items.push_back(ReadValue(depth));
        }
        return MessageList(std::move(items));
    }

    MessageEntry ReadValue(int depth) {
        switch (const auto tag = input.Read<MessageType>()) {
        case MessageType::String:
            return ReadString();
        case MessageType::ByteArray: {
            const auto bytes = input.Take(ReadCount());
            return Bytes(bytes.begin(), bytes.end());
        }
        case MessageType::Dictionary:
            return ReadDictionary(depth + 1);
        case MessageType::List:
            return ReadList(depth + 1);
        default:
            return ReadScalar(tag);
        }
    }

    MessageEntry ReadScalar(MessageType tag) {
        switch (tag) {
        case MessageType::Byte:
            return input.Read<std::uint8_t>();
        case MessageType::Short:
            return input.Read<std::int16_t>();
        case MessageType::Int:
            return input.Read<std::int32_t>();
        case MessageType::Long:
            return input.Read<std::int64_t>();
        case MessageType::Single:
            return input.Read<float>();
        case MessageType::Double:
            return input.Read<double>();
        case MessageType::BoolTrue:
            return true;
        case MessageType::BoolFalse:
            return false;
        default:
            return {};
        }
    }

    std::string ReadString() {
        switch (input.Read<MessageType>()) {
        case MessageType::Byte:
            return input.ReadText(input.Read<std::uint8_t>());
        case MessageType::Short:
            return input.ReadText(input.Read<std::int16_t>());
        default:
            return input.ReadText(input.Read<std::int32_t>());
        }
    }

    /// Any value that converts to an int is a count. No container does, so this need not recurse.
    int ReadCount() {
        const auto tag = input.Read<MessageType>();
        return tag == MessageType::Byte ? input.Read<std::uint8_t>() : ReadScalar(tag).AsInt();
    }

    int ReadItemCount(int depth) {
        if (depth > MaxMessageDepth) {
            throw MessageError("The message is nested too deeply");
        }
        const int count = ReadCount();
        if (count > std::ssize(input.Rest())) {
            throw MessageError("A count runs past the end of its frame");
        }
        return std::max(count, 0);
    }

    ByteReader input;
};

} // namespace

MessageDictionary MessageBinaryReader::Read(std::span<const std::uint8_t> payload) {
    return Decoder(payload).ReadDictionary(1);
}

} // namespace Com::Brenmoor
