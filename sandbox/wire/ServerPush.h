#pragma once

#include "net/messaging/MessageDictionary.h"

#include <cstdint>

namespace Com::Brenmoor::Talvane::Sandbox {

/// A message that a server sends unasked.
struct ServerPush {
    std::uint8_t opCode = 0;
    MessageDictionary message;
};

} // namespace Com::Brenmoor::Talvane::Sandbox
