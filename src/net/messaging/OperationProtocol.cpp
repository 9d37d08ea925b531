/*
 * Packs operations into frames and reads them back. A frame holds its total length, flags and an
 * op code, then a request id and an error if the flags announce them, and last the payload, which
 * may be an LZ4 block behind its plain length. Write builds the frame in the target buffer and
 * fills in length and flags at the end. On the receiving side BytesLacking must have returned 0
 * before Read is called, as Read takes the length as given. Both directions borrow work space from
 * one shared pool.
 */
#include "net/messaging/OperationProtocol.h"

#include "base/Format.h"
#include "net/messaging/BufferPool.h"
#include "net/messaging/ByteReader.h"
#include "net/messaging/MessageBinaryReader.h"
#include "net/messaging/MessageBinaryWriter.h"

#include <lz4.h>

namespace Com::Brenmoor {
namespace {

using enum OperationProtocol::OperationFlag;
using PayloadSize = OperationProtocol::PayloadSize;

constexpr int LZ4BuffersKept = 10;

// Its buffers are created with MaxUncompressedLength, the limit that Compress and Decompress check
// against before or while they fill one.
BufferPool& LZ4Pool() {
    // Never destroyed: a network thread may still be reading a frame while the process exits.
    static auto* const pool = new BufferPool(OperationProtocol::MaxUncompressedLength, LZ4BuffersKept);
    return *pool;
}

// CompressedLZ4 is missing here because Write knows only after WritePayload whether it applies.
std::uint8_t FlagsOf(const Operation& operation) {
    return (operation.requestId != 0 ? Request : None) | (operation.error ? Error : None) |
           (operation.raw ? ProtocolBinary : ProtocolMessage);
}

/// The length and the flags are left blank until the payload is known.
void WriteStart(ByteBuffer& target, const Operation& operation) {
    // These blanks must be as wide as what WriteEnd puts over them, an int and one byte, or the
    // fields behind them would be damaged.
    target.Write(std::uint32_t{0});
    target.Write(std::uint8_t{None});
    target.Write(operation.opCode);
    // The same test sets the Request flag in FlagsOf. The two must agree, as the flag alone tells
    // Read that these bytes are there.
    if (operation.requestId != 0) {
        target.Write(operation.requestId);
    }
    if (operation.error) {
        target.Write(operation.error->code);
        target.WriteNullLengthPrefixedString(operation.error->description);
    }
}

// A message without pairs writes nothing, and ReadPayload leaves the message empty when the
// payload is.
void WritePayload(ByteBuffer& target, const Operation& operation) {
    if (operation.raw) {
        target.Write(operation.raw->Unread());
    } else if (operation.message.Count() > 0) {
        MessageBinaryWriter::Write(operation.message, target);
    }
}

/// Replaces the payload at the end of the target by its compressed form, and returns the length of the block.
int Compress(ByteBuffer& target, int payloadStart) {
    const int length = target.WriteCursor() - payloadStart;
    const int bound = LZ4_compressBound(length);
    // The bound is LZ4's worst case, slightly above the length: 1000 bytes may need 1019. Testing
    // it instead of the length ensures that the block fits the work buffer.
    if (bound > OperationProtocol::MaxUncompressedLength) {
        throw std::length_error(Format("A payload of {0} bytes is too large to send", length));
    }
    const BufferPool::Lease work = LZ4Pool().Get();
    const int blockLength = LZ4_compress_default(reinterpret_cast<const char*>(target.Raw().data() + payloadStart),
                                                 reinterpret_cast<char*>(work->Raw().data()), length, bound);
    // The source lies in the target itself, so it may be overwritten only now that the block is
    // complete.
    target.SetWriteCursor(payloadStart);
    target.Write(length);
    target.Write(*work, 0, blockLength);
    return blockLength;
}

void WriteEnd(ByteBuffer& target, int frameStart, std::uint8_t flags) {
    const int frameEnd = target.WriteCursor();
    target.SetWriteCursor(frameStart);
    // The length counts the whole frame, its own four bytes included.
    target.Write(frameEnd - frameStart);
    target.Write(flags);
    target.SetWriteCursor(frameEnd);
}

// Mirrors the error part of WriteStart: the code, a byte that is 1 if a text follows, then the
// length of the text and its bytes.
RequestError ReadError(ByteReader& input) {
    RequestError error{.code = input.Read<std::int32_t>()};
    if (input.Read<std::uint8_t>() == 1) {
        error.description = input.ReadText(input.Read<std::uint32_t>());
    }
    return error;
}

/// The length of the parts of a header that its flags announce, apart from an error's text.
int FixedHeaderLength(std::uint8_t flags) {
    constexpr int AlwaysPresent = 6;
    constexpr int RequestIdLength = 2;
    constexpr int ErrorLength = 5;
    // Six bytes are the length, the flags and the op code; an error adds its code and the byte
    // that announces a text. A request id and an error together make 6 + 2 + 5 = 13.
    return AlwaysPresent + (flags & Request ? RequestIdLength : 0) + (flags & Error ? ErrorLength : 0);
}

std::span<const std::uint8_t> Decompress(ByteReader& input, ByteBuffer& work) {
    const auto wanted = input.Read<std::uint32_t>();
    if (wanted > OperationProtocol::MaxUncompressedLength) {
        throw MessageError(Format("Invalid uncompressed length: {0}", wanted));
    }
    const int decoded = LZ4_decompress_safe(reinterpret_cast<const char*>(input.Rest().data()),
                                            reinterpret_cast<char*>(work.Raw().data()),
                                            static_cast<int>(input.Rest().size()), work.Length());
    // LZ4 reports a broken block by a negative number, which this comparison catches along with a
    // wrong length.
    if (decoded != static_cast<int>(wanted)) {
        throw MessageError(Format("Failed to decode at the correct length Wanted:{0} Decoded:{1}", wanted, decoded));
    }
    return work.Raw().first(wanted);
}

PayloadSize ReadPayload(ByteReader& input, std::uint8_t flags, Operation& operation) {
    std::span<const std::uint8_t> payload = input.Rest();
    int compressionReduction = 0;
    // Declared outside the branch because the decompressed payload points into the leased buffer
    // and is used until the end of the method.
    BufferPool::Lease work;
    if (flags & CompressedLZ4) {
        work = LZ4Pool().Get();
        payload = Decompress(input, *work);
        // The length prefix has been read by now, so it does not count, just as in Write: 5000
        // bytes from a block of 2000 give 3000 on both sides.
        compressionReduction = static_cast<int>(std::ssize(payload) - std::ssize(input.Rest()));
    }
    if (flags & ProtocolBinary) {
        operation.raw = ByteBuffer::ForReading({payload.begin(), payload.end()});
    } else if (!payload.empty()) {
        operation.message = MessageBinaryReader::Read(payload);
    }
    return {static_cast<int>(payload.size()), compressionReduction};
}

} // namespace

PayloadSize OperationProtocol::Write(ByteBuffer& target, const Operation& operation) {
    const int frameStart = target.WriteCursor();
    try {
        WriteStart(target, operation);
        const int payloadStart = target.WriteCursor();
        WritePayload(target, operation);
        PayloadSize size{.length = target.WriteCursor() - payloadStart};
        std::uint8_t flags = FlagsOf(operation);
        if (size.length >= LZ4Threshold) {
            size.compressionReduction = size.length - Compress(target, payloadStart);
            flags |= CompressedLZ4;
        }
        WriteEnd(target, frameStart, flags);
        return size;
    } catch (...) {
        // Drops the unfinished frame and keeps whatever the target held before it.
        target.SetWriteCursor(frameStart);
        throw;
    }
}

// With 3 bytes unread the answer is 1, to complete the length. With 12 unread of a frame of 20 it
// is 8, and it is 0 when the frame is complete or more follows it.
int OperationProtocol::BytesLacking(const ByteBuffer& buffer) {
    if (buffer.BytesRemaining() < LengthSize) {
        return LengthSize - buffer.BytesRemaining();
    }
    const int length = buffer.PeekInt();
    if (length < 1 || length > MaxFrameLength) {
        throw MessageError(Format("Invalid length: {0}", length));
    }
    return std::max(length - buffer.BytesRemaining(), 0);
}

Operation OperationProtocol::Read(ByteBuffer& buffer, PayloadSize* size) {
    const int length = buffer.PeekInt();
    const auto frame = ByteReader(buffer.Unread()).Take(length);
    // A frame of four bytes or fewer has no flags; it counts as None here and then fails the
    // length check.
    const std::uint8_t flags = length > LengthSize ? frame[LengthSize] : std::uint8_t{None};
    if (length < FixedHeaderLength(flags)) {
        throw MessageError(Format("Invalid length parsed: {0}", length - FixedHeaderLength(flags)));
    }

    ByteReader input(frame.subspan(LengthSize + sizeof(flags)));
    Operation operation{.opCode = input.Read<std::uint8_t>()};
    if (flags & Request) {
        operation.requestId = input.Read<std::uint16_t>();
    }
    if (flags & Error) {
        operation.error = ReadError(input);
    }
    const PayloadSize payloadSize = ReadPayload(input, flags, operation);
    if (size != nullptr) {
        *size = payloadSize;
    }
    // Moves on only after everything was read, so an exception leaves the cursor at the start of
    // the frame.
    buffer.ShiftReadCursor(length);
    return operation;
}

} // namespace Com::Brenmoor
