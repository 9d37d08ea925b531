#pragma once

#include "net/messaging/ByteBuffer.h"

namespace Com::Brenmoor {

/// The bytes that "0F 00 a1" spells.
Bytes FromHex(std::string_view text);
/// Upper case, with a blank between the bytes.
std::string ToHex(std::span<const std::uint8_t> bytes);

} // namespace Com::Brenmoor
