/*
 * Turns blank-separated hex text into bytes and back, so that "0F a1" returns as "0F A1".
 */
#include "support/net/Hex.h"

#include <fmt/format.h>

#include <sstream>

namespace Com::Brenmoor {

Bytes FromHex(std::string_view text) {
    std::istringstream stream{std::string(text)};
    Bytes bytes;
    // Stops silently at the first token that is not hex.
    for (unsigned byte = 0; stream >> std::hex >> byte;) {
        bytes.push_back(static_cast<std::uint8_t>(byte));
    }
    return bytes;
}

std::string ToHex(std::span<const std::uint8_t> bytes) {
    return fmt::format("{:02X}", fmt::join(bytes, " "));
}

} // namespace Com::Brenmoor
