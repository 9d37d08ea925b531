#include "net/messaging/OperationProtocol.h"

#include "support/net/Hex.h"

#include <gmock/gmock.h>

namespace Com::Brenmoor {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

constexpr const char* EmptyFrame = " 06 00 00 00 08 07";

Operation RawOperation(Bytes payload) {
    return {.opCode = 9, .raw = ByteBuffer::ForReading(std::move(payload))};
}

TEST(OperationProtocol, EachFrameHasItsBytesInBothDirections) {
    const std::pair<Operation, const char*> cases[] = {
        {{.requestId = 2, .opCode = 3, .message = {{"a", 1}}}, "0F 00 00 00 48 03 02 00 01 01 01 01 61 01 01"},
        {{.opCode = 7}, "06 00 00 00 08 07"},
        {{.requestId = 258, .opCode = 1, .error = RequestError{105, "no"}},
         "13 00 00 00 49 01 02 01 69 00 00 00 01 02 00 00 00 6E 6F"},
        {{.opCode = 1, .error = RequestError{500}}, "0B 00 00 00 09 01 F4 01 00 00 00"},
        {RawOperation({0xAB, 0xCD}), "08 00 00 00 04 09 AB CD"},
    };
    for (const auto& [operation, hex] : cases) {
        SCOPED_TRACE(hex);
        ByteBuffer written;
        OperationProtocol::Write(written, operation);
        EXPECT_EQ(ToHex(written.Unread()), hex);

        ByteBuffer received = ByteBuffer::ForReading(FromHex(hex));
        const Operation read = OperationProtocol::Read(received);
        EXPECT_EQ(read.requestId, operation.requestId);
        EXPECT_EQ(read.opCode, operation.opCode);
        EXPECT_EQ(read.error, operation.error);
        EXPECT_EQ(read.message.ToJson(), operation.message.ToJson());
        EXPECT_EQ(read.raw ? ToHex(read.raw->Unread()) : "none", operation.raw ? "AB CD" : "none");
        EXPECT_EQ(received.BytesRemaining(), 0);
    }
}

TEST(OperationProtocol, CompressesFrom500Bytes) {
    ByteBuffer plain;
    OperationProtocol::Write(plain, RawOperation(Bytes(499, 'x')));
    EXPECT_THAT(ToHex(plain.Unread()), StartsWith("F9 01 00 00 04 09 78"));

    ByteBuffer compressed;
    const auto size = OperationProtocol::Write(compressed, RawOperation(Bytes(500, 'x')));
    EXPECT_EQ(ToHex(compressed.Unread().subspan(4, 6)), "06 09 F4 01 00 00");
    EXPECT_EQ(size.compressionReduction, 500 - (compressed.BytesRemaining() - 10));
    EXPECT_THAT(OperationProtocol::Read(compressed).raw->ReadBytes(500), testing::Each('x'));
}

TEST(OperationProtocol, ReadsABlockFromAnotherCompressor) {
    // One literal, a match of 14 at distance 1, and five more literals.
    ByteBuffer frame = ByteBuffer::ForReading(FromHex("14 00 00 00 06 09 14 00 00 00 1A 78 01 00 50 78 78 78 78 78"));
    OperationProtocol::PayloadSize size;

    EXPECT_EQ(OperationProtocol::Read(frame, &size).raw->ReadBytes(20), Bytes(20, 'x'));
    EXPECT_EQ(size.length, 20);
    EXPECT_EQ(size.compressionReduction, 10);
}

TEST(OperationProtocol, APayloadTooLargeToCompressLeavesNothingBehind) {
    ByteBuffer target;
    EXPECT_THROW(OperationProtocol::Write(target, RawOperation(Bytes(509'986))), std::length_error);
    EXPECT_EQ(target.BytesRemaining(), 0);
    EXPECT_NO_THROW(OperationProtocol::Write(target, RawOperation(Bytes(509'985))));
}

TEST(OperationProtocol, SpareBytesAfterABodyDoNotPutTheStreamOutOfStep) {
    ByteBuffer stream = ByteBuffer::ForReading(FromHex(std::string("0A 00 00 00 08 01 01 00 EE EE") + EmptyFrame));

    EXPECT_EQ(OperationProtocol::Read(stream).opCode, 1);
    ASSERT_TRUE(OperationProtocol::CanRead(stream));
    EXPECT_EQ(OperationProtocol::Read(stream).opCode, 7);
}

TEST(OperationProtocol, ABrokenFrameFailsWithoutBorrowingFromTheNext) {
    const std::pair<std::string, const char*> cases[] = {
        {"00 00 00 00", "Invalid length: 0"},
        {"00 00 10 00", "Invalid length: 1048576"},
        {"05 00 00 00 08", "Invalid length parsed: -1"},
        {"06 00 00 00 48 01", "Invalid length parsed: -2"},
        {"0B 00 00 00 08 01 01 01 01 01 61", "A value runs past"},
        {"0F 00 00 00 09 01 F4 01 00 00 01 03 00 00 00", "A value runs past"},
        {"09 00 00 00 0A 01 01 00 00", "A value runs past"},
        {"0C 00 00 00 0A 01 01 D0 07 00 10 00", "Invalid uncompressed length: 512001"},
        {"0C 00 00 00 06 01 02 00 00 00 10 78", "Failed to decode at the correct length Wanted:2 Decoded:1"},
        {"0C 00 00 00 06 01 02 00 00 00 F0 78", "Failed to decode"},
    };
    for (const auto& [hex, failure] : cases) {
        ByteBuffer stream = ByteBuffer::ForReading(FromHex(hex + EmptyFrame));
        const auto read = [&] {
            if (OperationProtocol::CanRead(stream)) {
                OperationProtocol::Read(stream);
            }
        };
        EXPECT_THAT(read, ThrowsMessage<MessageError>(StartsWith(failure))) << hex;
    }
}

} // namespace
} // namespace Com::Brenmoor
