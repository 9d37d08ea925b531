/*
 * Reads timed events and answers what phase they are in, which texts describe them and which
 * reward tier a score or rank earns. The phases share one window test, and the texts share one tag
 * builder. The tier searches rely on the order in which the tiers were received, as nothing here
 * sorts them.
 */
#include "model/events/GoalEvent.h"

#include "base/Format.h"
#include "base/Ranges.h"
#include "model/Clock.h"
#include "net/messaging/MessageDictionary.h"

#include <ranges>

namespace Com::Brenmoor::Talvane {

namespace {

// The braces and the prefix are added outside `Format`, which uses braces for its own
// placeholders. Participant, type and text follow each other without a separator.
std::string TranslationTag(const GoalEvent& event, std::string_view text) {
    return "{T:Event_" + Format("{0}{1}{2}", event.participant, event.type, text) + "}";
}

// The start belongs to the window and the end does not, so at exactly `endAt` the event has
// stopped running and its store is open, with no overlap or gap.
bool IsNowBetween(DateTime from, DateTime until) {
    const DateTime now = Clock::UtcNow();
    return from <= now && now < until;
}

} // namespace

GoalEventReward GoalEventReward::Read(const MessageDictionary& message) {
    return {
        .score = message.Required<int>("s"),
        .reward = message.Required<Inventory>("r"),
    };
}

GoalEvent GoalEvent::Read(const MessageDictionary& message) {
    return {
        ._id = message.Required<std::string>("i"),
        .participant = message.Required<GoalEventParticipant>("p"),
        .type = message.Required<GoalEventType>("t"),
        .startAt = message.Required<DateTime>("ts"),
        .endAt = message.Required<DateTime>("te"),
        .closeAt = message.Required<DateTime>("tc"),
        .scoreRewards = message.Required<std::vector<GoalEventReward>>("rs"),
        .rankRewards = message.Required<std::vector<GoalEventReward>>("rr"),
    };
}

bool GoalEvent::IsRunning() const {
    return IsNowBetween(startAt, endAt);
}

bool GoalEvent::IsStoreOpen() const {
    return IsNowBetween(endAt, closeAt);
}

std::string GoalEvent::Title() const {
    return TranslationTag(*this, "Title");
}

std::string GoalEvent::Brief() const {
    return TranslationTag(*this, "Brief");
}

std::string GoalEvent::Description() const {
    return TranslationTag(*this, "Desc");
}

// Searches from the back, so the tiers must rise in score. With tiers at 100, 500 and 1000, a
// score of 600 passes over 1000 and stops at 500; a score of 50 finds none. The pointer leads into
// this event's own list and must not outlive it.
const GoalEventReward* GoalEvent::GetScoreReward(int score) const {
    return FindIf(scoreRewards | std::views::reverse, [&](const GoalEventReward& tier) { return tier.score <= score; });
}

// Searches from the front, with tiers rising by last rank. With tiers at 1, 10 and 100, rank 7
// gets the tier of 10, and rank 101 gets null.
const GoalEventReward* GoalEvent::GetRankReward(int rank) const {
    return FindIf(rankRewards, [&](const GoalEventReward& tier) { return tier.score >= rank; });
}

std::string GoalEvent::ToString() const {
    return Format("[GoalEvent _id:{0} type:{1} startAt:{2} endAt:{3} closeAt:{4}]", _id, type, startAt, endAt, closeAt);
}

} // namespace Com::Brenmoor::Talvane
