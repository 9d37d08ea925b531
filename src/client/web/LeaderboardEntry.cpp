/*
 * Reads leaderboard entries and pages from messages and formats them for logs and display. A page
 * reads its entries as part of its own required fields.
 */
#include "client/web/LeaderboardEntry.h"

#include "base/Culture.h"

namespace Com::Brenmoor::Talvane {

// Movement and meta may be missing and then become 0 and an empty dictionary; the other three
// fields must be present.
LeaderboardEntry LeaderboardEntry::Read(const MessageDictionary& message) {
    return {
        ._id = message.Required<std::string>("_id"),
        .rank = message.Required<int>("rank"),
        .score = message.Required<int>("score"),
        .movement = message.Optional("movement", 0),
        .meta = message.Optional("meta", MessageDictionary()),
    };
}

std::string LeaderboardEntry::ToString() const {
    return Format("[LeaderboardEntry _id:{0} rank:{1} score:{2} movement:{3} meta:{4}]", _id, rank, score, movement,
                  meta.ToJson());
}

LeaderboardResult LeaderboardResult::Read(const MessageDictionary& message) {
    return {
        ._id = message.Required<std::string>("_id"),
        .total = message.Required<int>("total"),
        .leaderboard = message.Required<std::vector<LeaderboardEntry>>("leaderboard"),
    };
}

std::string LeaderboardResult::ToString() const {
    return Format("[LeadeboardResult _id:{0} total:{1:N0} results:{2}]", _id, total, leaderboard.size());
}

// No movement gives an empty text, so callers can append the result unconditionally. The number
// keeps its sign: -3 is styled "RankDown" and still shows its minus, while 3 is styled "RankUp".
std::string ToMovementLabel(int movement) {
    if (movement == 0) {
        return {};
    }
    return DisplayFormat("<style=\"Rank{0}\">{1:N0}</style>", movement > 0 ? "Up" : "Down", movement);
}

} // namespace Com::Brenmoor::Talvane
