#pragma once

#include "base/Utf8.h"
#include "net/messaging/MessageEntry.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace Com::Brenmoor {

/// Reads little-endian values from bytes that it does not own, and throws `MessageError` rather than pass their end.
/// A frame is parsed through one of these, so a broken frame cannot reach its neighbours in the receive buffer.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : rest(bytes) {}

    std::span<const std::uint8_t> Rest() const { return rest; }

    std::span<const std::uint8_t> Take(std::int64_t count) {
        if (count < 0 || count > std::ssize(rest)) {
            throw MessageError("A value runs past the end of its frame");
        }
        const auto bytes = rest.first(count);
        rest = rest.subspan(count);
        return bytes;
    }

    template <class T>
    T Read() {
        static_assert(std::endian::native == std::endian::little);
        T value;
        std::memcpy(&value, Take(sizeof(T)).data(), sizeof(T));
        return value;
    }

    /// Invalid UTF-8 becomes the replacement character.
    std::string ReadText(std::int64_t length) {
        const auto bytes = Take(length);
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        const bool isAscii = std::ranges::all_of(bytes, [](std::uint8_t byte) { return byte < 0x80; });
        return isAscii ? std::string(text) : Utf8::Sanitize(text);
    }

private:
    std::span<const std::uint8_t> rest;
};

} // namespace Com::Brenmoor
