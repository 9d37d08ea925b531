#pragma once

#include "net/messaging/MessageDictionary.h"

#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// One row of a leaderboard, as the leaderboard service gives it.
struct LeaderboardEntry {
    /// The ranked station or corporation.
    std::string _id;
    /// Counted from 0.
    int rank = 0;
    int score = 0;
    /// The places gained since the previous ranking; negative when lost.
    int movement = 0;
    /// Whatever the service adds for display.
    MessageDictionary meta;

    static LeaderboardEntry Read(const MessageDictionary& message);
    std::string ToString() const;
};

/// One page of a leaderboard.
struct LeaderboardResult {
    std::string _id;
    /// The entries of the whole leaderboard.
    int total = 0;
    std::vector<LeaderboardEntry> leaderboard;

    static LeaderboardResult Read(const MessageDictionary& message);
    std::string ToString() const;
};

/// Rich text for a change of rank, styled by its direction; empty for none.
std::string ToMovementLabel(int movement);

} // namespace Com::Brenmoor::Talvane
