#pragma once

#include "net/client/Opcode.h"
#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

/// A request whose opcode says everything.
template <Opcode opcode>
struct EmptyRequest {
    static constexpr Opcode Command = opcode;

    MessageDictionary Create() const { return {}; }
};

} // namespace Com::Brenmoor::Talvane
