#include "net/web/StringExtensions.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace Com::Brenmoor::StringExtensions {
namespace {

std::string HexDigest(std::string_view text, const EVP_MD* algorithm) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &length, algorithm, nullptr) != 1) {
        throw std::runtime_error("The digest is not available");
    }
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + length, ""));
}

} // namespace

std::string SHA256Hash(std::string_view text) {
    return HexDigest(text, EVP_sha256());
}

std::string MD5Hash(std::string_view text) {
    return HexDigest(text, EVP_md5());
}

} // namespace Com::Brenmoor::StringExtensions
