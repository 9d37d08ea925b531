#pragma once

#include "net/messaging/ByteBuffer.h"

#include <string_view>

namespace Com::Brenmoor::Talvane {

/// The bytes of pairs of hexadecimal digits; blanks are ignored.
Bytes FromHex(std::string_view hex);

/// One battle, written out by hand as bytes, as it is sent at a protocol version from 5 to 8.
namespace HandWrittenBattle {

/// A ship with every component, an asteroid with none, and one projectile.
Bytes Start(int version);
/// One of each of the sixteen actions, in the order of their numbers.
Bytes Batch(int version);

} // namespace HandWrittenBattle

} // namespace Com::Brenmoor::Talvane
