#pragma once

#include "net/messaging/ByteBuffer.h"

#include <functional>
#include <vector>

namespace Com::Brenmoor::Talvane {

// The battle stream's own encodings, on top of the buffer's fixed-width ones.

/// Reads an integer of one to five bytes. Only the longest form can be negative.
int ReadPackedInt(ByteBuffer& buffer);

/// Reads the length of a list. Throws when it is negative, or more than the remaining bytes could hold.
int ReadPackedCount(ByteBuffer& buffer);

/// Reads a packed count and that many items. `read` is given the buffer, and then `arguments`.
template <typename Reader, typename... Arguments>
auto ReadPackedList(ByteBuffer& buffer, Reader read, Arguments... arguments) {
    // Nothing is reserved: items are far larger in memory than on the wire, so the list grows only with real ones.
    std::vector<std::invoke_result_t<Reader, ByteBuffer&, Arguments...>> items;
    for (int left = ReadPackedCount(buffer); left > 0; --left) {
        items.push_back(std::invoke(read, buffer, arguments...));
    }
    return items;
}

} // namespace Com::Brenmoor::Talvane
