#pragma once

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor {

/// Reads the JSON of a web service into a message, so that the ordinary record readers can take it. It forgives what a
/// strict parser would not: stray commas, unknown escapes, unknown words as values (null), and numbers that do not
/// parse (0). A number with a point is a double and any other a long.
class MessageJsonReader {
public:
    /// Empty unless the text starts with an object that can be read. Text after that object is ignored.
    static std::optional<MessageDictionary> Parse(std::string_view json);
};

} // namespace Com::Brenmoor
