/*
 * Reads a corporation membership from a message. The joining time is taken from there, so the
 * clock default of dateJoined isn't evaluated.
 */
#include "model/station/CorpMembership.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

CorpMembership CorpMembership::Read(const MessageDictionary& message) {
    return {
        .rank = message.Required<MemberRank>("r"),
        .dateJoined = message.Required<DateTime>("d"),
        ._id = message.Required<std::string>("i"),
    };
}

} // namespace Com::Brenmoor::Talvane
