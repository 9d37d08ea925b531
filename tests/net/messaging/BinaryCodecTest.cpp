#include "net/messaging/MessageBinaryReader.h"
#include "net/messaging/MessageBinaryWriter.h"
#include "support/net/Hex.h"

#include <gmock/gmock.h>

namespace Com::Brenmoor {
namespace {

/// Reads the bytes as the value of a body's only key.
MessageEntry ReadValue(const std::string& hex) {
    return MessageBinaryReader::Read(FromHex("01 01 01 01 76 " + hex)).Item("v");
}

std::string Json(const MessageEntry& value) {
    return MessageDictionary("v", value).ToJson();
}

std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) {
        repeated += text;
    }
    return repeated;
}

TEST(BinaryCodec, EachValueHasItsBytesInBothDirections) {
    const std::pair<MessageEntry, std::string> cases[] = {
        {nullptr, "00"},
        {255, "01 FF"},
        {300, "02 2C 01"},
        {32'767, "02 FF 7F"},
        {32'768, "03 00 80 00 00"},
        {40'000, "03 40 9C 00 00"},
        {-5, "03 FB FF FF FF"},
        {std::int64_t{5}, "01 05"},
        {3'000'000'000, "04 00 5E D0 B2 00 00 00 00"},
        {std::int64_t{-1}, "04 FF FF FF FF FF FF FF FF"},
        {1.5f, "05 00 00 C0 3F"},
        {0.25, "06 00 00 00 00 00 00 D0 3F"},
        {"", "07 01 00"},
        {std::string(300, 'a'), "07 02 2C 01" + Repeated(" 61", 300)},
        {Bytes{7, 8}, "08 01 02 07 08"},
        {MessageDictionary(), "09 01 00"},
        {MessageDictionary{{"a", 1}, {"s", "hi"}}, "09 01 02 01 01 61 01 01 01 01 73 07 01 02 68 69"},
        {MessageList{nullptr, true, false}, "0A 01 03 00 0C 0D"},
    };
    for (const auto& [value, hex] : cases) {
        ByteBuffer buffer;
        MessageBinaryWriter::Write(value, buffer);
        EXPECT_EQ(ToHex(buffer.Unread()), hex);
        EXPECT_EQ(Json(ReadValue(hex)), Json(value));
    }
}

TEST(BinaryCodec, ToleratesWhatOtherWritersMaySend) {
    const std::pair<std::string, MessageEntry> cases[] = {
        {"0A 01 03 0B 0E FF", MessageList{nullptr, nullptr, nullptr}},
        {"02 FF FF", -1},
        {"0A 03 FF FF FF FF", MessageList()},
        {"09 02 FF FF", MessageDictionary()},
        {"0A 0C 01 09", MessageList{9}},
        {"0A 05 00 00 C0 3F 01 09", MessageList{9}},
        {"07 63 01 00 00 00 61", "a"},
        {"07 01 02 FF 61", "\uFFFDa"},
        {"01 05 AA BB", 5},
    };
    for (const auto& [hex, value] : cases) {
        EXPECT_EQ(Json(ReadValue(hex)), Json(value)) << hex;
    }
}

TEST(BinaryCodec, RefusesABrokenBody) {
    const std::string cases[] = {
        "",
        "03 01 02",
        "0A 00",
        "07 01 05 61",
        "07 02 FF FF",
        "08 03 FF FF FF FF",
        "08 03 FF FF FF 7F",
        "0A 03 FF FF FF 7F 00",
        "09 01 02 01 01 61 00 01 01 61 00",
        Repeated("0A ", 100'000),
    };
    for (const std::string& hex : cases) {
        EXPECT_THROW(ReadValue(hex), MessageError) << hex.substr(0, 40);
    }
}

TEST(BinaryCodec, NestingEndsAtADepthOf128) {
    EXPECT_NO_THROW(ReadValue(Repeated("0A 01 01 ", 127) + "00"));
    EXPECT_THROW(ReadValue(Repeated("0A 01 01 ", 128) + "00"), MessageError);
}

} // namespace
} // namespace Com::Brenmoor
