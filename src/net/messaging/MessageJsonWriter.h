#pragma once

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor {

/// Writes a message as JSON for people to read. Bytes become Base64 text, and a floating-point number always has a
/// point, so that `MessageJsonReader` gives it back as one.
class MessageJsonWriter {
public:
    static std::string Parse(const MessageDictionary& message, bool prettyPrint);
};

} // namespace Com::Brenmoor
