#pragma once

#include "base/DateTime.h"
#include "model/Clock.h"
#include "model/corporations/MemberRank.h"
#include "net/messaging/MessageFwd.h"

#include <string>

namespace Com::Brenmoor::Talvane {

/// The player's place in a corporation.
struct CorpMembership {
    /// `Guest` while the player has only applied.
    MemberRank rank{};
    DateTime dateJoined = Clock::UtcNow();
    /// The corporation's id.
    std::string _id;

    static CorpMembership Read(const MessageDictionary& message);
};

} // namespace Com::Brenmoor::Talvane
