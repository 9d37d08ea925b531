#include "net/messaging/Base64.h"

#include <openssl/evp.h>

namespace Com::Brenmoor {

std::string ToBase64(std::span<const std::uint8_t> bytes) {
    // The encoder ends its output with a zero, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    return text;
}

std::string ToBase64(std::string_view text) {
    return ToBase64(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

} // namespace Com::Brenmoor
