/*
 * Decodes the battle stream's variable-length integers, whose first byte tells how many more bytes
 * follow, and checks list lengths before a caller loops over them.
 */
#include "world/battle/ByteBufferExtensions.h"

#include "base/Format.h"

#include <stdexcept>

namespace Com::Brenmoor::Talvane {

int ReadPackedInt(ByteBuffer& buffer) {
    const int first = buffer.ReadByte();
    if (first <= 240) {
        return first;
    }
    if (first <= 248) {
        // Covers 240 to 2287: the bytes 242 and 5 give 240 + 256 + 5 = 501.
        return 240 + 256 * (first - 241) + buffer.ReadByte();
    }
    if (first == 249) {
        // The one form that puts its high byte first.
        const int high = buffer.ReadByte();
        return 2288 + 256 * high + buffer.ReadByte();
    }
    if (first == 250) {
        // A separate statement, because the operands of + have no fixed order of evaluation.
        const int low = buffer.ReadUShort();
        return low + 65536 * buffer.ReadByte();
    }
    return buffer.ReadInt();
}

int ReadPackedCount(ByteBuffer& buffer) {
    const int count = ReadPackedInt(buffer);
    const int bytesLeft = buffer.Length() - buffer.ReadCursor();
    if (count < 0 || count > bytesLeft) {
        throw std::out_of_range(Format("A list of {0} items does not fit into {1} bytes", count, bytesLeft));
    }
    return count;
}

} // namespace Com::Brenmoor::Talvane
