#pragma once

#include "net/messaging/MessageDictionary.h"

#include <string_view>

namespace Com::Brenmoor::Talvane {

/// A valid message for the record of that name, with every key present and no two values alike.
MessageDictionary SampleMessage(std::string_view record);

/// The same with some of its values replaced.
MessageDictionary SampleMessage(std::string_view record, const MessageDictionary& changes);

} // namespace Com::Brenmoor::Talvane
