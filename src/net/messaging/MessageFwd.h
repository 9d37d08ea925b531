#pragma once

// For the headers of records, which name the message types only in their readers and writers.
namespace Com::Brenmoor {

class MessageDictionary;
class MessageEntry;
class MessageList;

} // namespace Com::Brenmoor
