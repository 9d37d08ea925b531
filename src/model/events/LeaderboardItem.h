#pragma once

#include "net/messaging/MessageDictionary.h"

#include <string>

namespace Com::Brenmoor::Talvane {

/// One row of a leaderboard.
struct LeaderboardItem {
    static constexpr int NoRank = -1;

    /// A player or a corporation.
    std::string _id;
    int score = 0;
    int rank = 0;
    /// Two earlier ranks, of which `lastO` counts when both are known.
    int lastN = NoRank;
    int lastO = NoRank;
    MessageDictionary meta;

    static LeaderboardItem Read(const MessageList& list);

    /// The places climbed since the earlier rank; negative for a fall.
    int Movement() const;
    std::string ToString() const;
};

} // namespace Com::Brenmoor::Talvane
