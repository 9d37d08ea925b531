#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Com::Brenmoor {

/// The standard alphabet, padded, on one line.
std::string ToBase64(std::span<const std::uint8_t> bytes);
std::string ToBase64(std::string_view text);

} // namespace Com::Brenmoor
