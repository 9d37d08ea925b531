/*
 * Takes the message as a map from key to 64-bit count, in which `GetStat` looks up one name.
 */
#include "model/station/Stats.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

Stats Stats::Read(const MessageDictionary& message) {
    return {message.To<std::int64_t>()};
}

std::int64_t Stats::GetStat(const std::string& name) const {
    return ValueOr(name);
}

} // namespace Com::Brenmoor::Talvane
