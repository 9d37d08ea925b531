/*
 * Sends the goal event requests and turns each reply into the object, list or rewards that the
 * callback takes. Contributions are the one result kept here, for a minute under the corporation
 * id the caller passed, in a cache the whole program shares until ForgetEventCaches empties it. A
 * cached answer runs the callback before the call returns; the others come through the handler
 * given to Send.
 */
#include "client/ClientManager.h"
#include "client/ReplyHandlers.h"
#include "client/requests/MissionRequests.h"
#include "model/events/GoalEvent.h"
#include "model/events/GoalEventContribution.h"
#include "model/events/GoalEventEntry.h"
#include "net/client/MemCache.h"

namespace Com::Brenmoor::Talvane {
namespace {

constexpr TimeSpan ContributionsLifetime = TimeSpan::FromMinutes(1);

MemCache<Shared<GoalEventContribution>> contributionsCache;

} // namespace

void ClientManager::GetEventScore(Callback<Shared<GoalEventEntry>> callback) {
    Send(GetEventScoreRequest{}, [callback](const auto&, const MessageDictionary& reply, const OptionalError& error) {
        // The error itself is not passed on, so the caller sees null without the reason.
        callback(error ? nullptr : reply.Optional<Shared<GoalEventEntry>>("eventEntry"));
    });
}

void ClientManager::GetEventList(Callback<std::vector<Shared<GoalEvent>>> callback) {
    Send(ListEventsRequest{}, [callback](const auto&, const MessageDictionary& reply, const OptionalError& error) {
        callback(Replies::ListOf<Shared<GoalEvent>>(reply, error, "goalEvents"));
    });
}

void ClientManager::ClaimEventRewards(OnRewards callback) {
    Send(ClaimEventRewardRequest{}, [callback](const auto&, const MessageDictionary& reply, const OptionalError&) {
        callback(Replies::RewardsIn(reply));
    });
}

void ClientManager::ForgetEventCaches() {
    contributionsCache.Clear();
}

void ClientManager::GetEventContributions(const std::string& corporationId,
                                          Callback<Shared<GoalEventContribution>, OptionalError> callback) {
    // An empty id is answered here too, with no error and whatever the lookup gave, and so never
    // reaches the server.
    if (const auto cached = contributionsCache.Get(corporationId); cached || corporationId.empty()) {
        callback(cached, std::nullopt);
        return;
    }
    Send(EventContributionRequest{},
         [corporationId, callback](const auto&, const MessageDictionary& reply, const OptionalError& error) {
             const auto contributions = Replies::ResultOf<Shared<GoalEventContribution>>(reply, error, "contributions");
             // A missing result is not stored, so the next call after a failure sends the request
             // again.
             if (contributions) {
                 contributionsCache.Set(corporationId, contributions, ContributionsLifetime);
             }
             callback(contributions, error);
         });
}

} // namespace Com::Brenmoor::Talvane
