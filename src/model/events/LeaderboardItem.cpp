/*
 * Turns a leaderboard row into a struct and works out how far its holder has moved.
 */
#include "model/events/LeaderboardItem.h"

#include "base/Format.h"
#include "net/messaging/MessageList.h"

namespace Com::Brenmoor::Talvane {

// Rows carry no keys, so the indexes here are the format and must match the sender's order.
LeaderboardItem LeaderboardItem::Read(const MessageList& list) {
    return {
        ._id = list.Required<std::string>(0),
        .score = list.Required<int>(1),
        .rank = list.Required<int>(2),
        .lastN = list.Required<int>(3),
        .lastO = list.Required<int>(4),
        .meta = list.Required<MessageDictionary>(5),
    };
}

// A smaller rank is better, hence earlier minus present: from 12 to 8 gives 4. With `lastO`
// unknown, `lastN` 9 and rank 12 give -3; with neither known the result is 0.
int LeaderboardItem::Movement() const {
    const int earlier = lastO != NoRank ? lastO : lastN;
    return earlier == NoRank ? 0 : earlier - rank;
}

std::string LeaderboardItem::ToString() const {
    return Format("[_id: {0} score: {1:N0} rank: {2:N0} last: {3:N0}/{4:N0} Movement: {5:N0}]", _id, score, rank, lastN,
                  lastO, Movement());
}

} // namespace Com::Brenmoor::Talvane
