#pragma once

#include <string>
#include <string_view>

/// Digests of a text's UTF-8 bytes, in lower-case hexadecimal.
namespace Com::Brenmoor::StringExtensions {

std::string SHA256Hash(std::string_view text);
/// For cache keys and file names only: it does not resist an attacker.
std::string MD5Hash(std::string_view text);

} // namespace Com::Brenmoor::StringExtensions
