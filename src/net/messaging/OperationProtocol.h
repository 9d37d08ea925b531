#pragma once

#include "net/messaging/Operation.h"

namespace Com::Brenmoor {

/// Turns operations into the frames of a TCP stream and back, the same way at both ends. A frame is, little-endian:
///
///     length (4, these included) | flags (1) | opcode (1) | [request id (2)] | [error code (4), text] | payload
///
/// The payload is a message body or raw bytes. A compressed one is its full length (4) and one LZ4 block.
/// There is no state, so any number of threads may use it.
class OperationProtocol {
public:
    enum OperationFlag : std::uint8_t {
        None = 0,
        Error = 1,
        CompressedLZ4 = 2,
        ProtocolBinary = 4,
        ProtocolMessage = 8,
        Request = 64,
        Encrypted = 128,
    };

    static constexpr int LengthSize = 4;
    static constexpr int MaxFrameLength = 0xFFFFF;
    /// A payload of this size or more is compressed, even if that does not make it smaller.
    static constexpr int LZ4Threshold = 500;
    static constexpr int MaxUncompressedLength = 512'000;

    /// What a frame's payload weighed.
    struct PayloadSize {
        /// Uncompressed.
        int length = 0;
        /// The length less that of the LZ4 block; 0 for a plain payload.
        int compressionReduction = 0;
    };

    /// Appends one frame. A payload that is too large throws `std::length_error`, and nothing is appended.
    static PayloadSize Write(ByteBuffer& target, const Operation& operation);

    /// Whether a whole frame starts at the read cursor. An impossible length throws `MessageError`.
    static bool CanRead(const ByteBuffer& buffer) { return BytesLacking(buffer) == 0; }
    /// How many more bytes the frame at the read cursor needs before it is whole: 0 when it is, and only those of the
    /// length itself while that is incomplete. An impossible length throws `MessageError`.
    static int BytesLacking(const ByteBuffer& buffer);

    /// Parses the frame that `CanRead` found and moves the read cursor to its end. Throws `MessageError` for a broken
    /// frame, after which the stream cannot be trusted.
    static Operation Read(ByteBuffer& buffer, PayloadSize* size = nullptr);
};

} // namespace Com::Brenmoor
