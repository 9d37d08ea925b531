/*
 * Turns sixteen random bytes into hyphenated hexadecimal text, and throws when the random source
 * fails rather than return an id of zeros.
 */
#include "base/Uuid.h"

#include "base/Format.h"

#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace Com::Brenmoor {

std::string NewUuid() {
    std::array<std::uint8_t, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("The secure random source failed");
    }
    bytes[6] = (bytes[6] & 0x0F) | 0x40; // version
    bytes[8] = (bytes[8] & 0x3F) | 0x80; // variant

    std::string text;
    for (const std::uint8_t byte : bytes) {
        text += FormatValue(byte, "x2");
    }
    // The positions must rise: each already counts the hyphens before it, as 13 is 8 + 1 + 4.
    for (const std::size_t position : {8, 13, 18, 23}) {
        text.insert(position, "-");
    }
    return text;
}

} // namespace Com::Brenmoor
