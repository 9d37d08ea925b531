/*
 * Fetches battle replays and keeps the answers in memory, so that reopened screens need not ask
 * the server each time. The top list has a single slot with its own timestamp, the lists by battle
 * type and by corporation share one keyed cache through GetRecent, and the lists by player have
 * another. A cache hit runs the callback before the call returns. A single replay is always
 * requested anew, and ForgetReplayCaches empties everything kept here.
 */
#include "client/ClientManager.h"
#include "client/ReplyHandlers.h"
#include "client/requests/ReplayRequests.h"
#include "model/battles/BattleReplayInfo.h"
#include "net/client/MemCache.h"

namespace Com::Brenmoor::Talvane {
namespace {

using Replays = ClientManager::Replays;

constexpr TimeSpan TopLifetime = TimeSpan::FromMinutes(10);
constexpr TimeSpan RecentLifetime = TimeSpan::FromMinutes(2);
constexpr TimeSpan CorporationLifetime = TimeSpan::FromMinutes(1);
constexpr TimeSpan PlayerLifetime = TimeSpan::FromMinutes(5);
constexpr TimeSpan NoPlayerReplaysLifetime = TimeSpan::FromMinutes(2);

std::optional<Replays> topReplayCache;
// Starts at the default date, so the first call finds the slot expired, which does no harm as it
// is still empty.
DateTime lastTopReplayLoad;
MemCache<Replays> recentReplayCache;
MemCache<std::optional<ClientManager::ReplaysByCategory>> recentPlayerReplayCache;

/// The empty list of a failure is kept like any other, so a screen that reloads does not hammer the server.
template <class Request>
void GetRecent(const Request& request, const std::string& key, TimeSpan lifetime,
               ClientManager::Callback<Replays> onRequest) {
    // Find returns an optional, so a kept empty list counts as a hit and differs from having no
    // entry.
    if (const std::optional<Replays> cached = recentReplayCache.Find(key)) {
        onRequest(*cached);
        return;
    }
    // Captures by copy, because the key and the callback are references that may be gone when the
    // reply arrives.
    ClientManager::Send(request, [=](const auto&, const MessageDictionary& reply, const OptionalError& error) {
        const Replays replays = Replies::ListOf<Shared<BattleReplayInfo>>(reply, error, "replays");
        recentReplayCache.Set(key, replays, lifetime);
        onRequest(replays);
    });
}

} // namespace

void ClientManager::GetTopBattles(Callback<std::optional<Replays>> onRequest) {
    // The slot expires only past ten minutes: a list asked for at 12:00 is still served at 12:10
    // exactly, and dropped after that.
    if (DateTime::UtcNow() - lastTopReplayLoad > TopLifetime) {
        topReplayCache.reset();
    }
    if (const std::optional<Replays> cached = topReplayCache) {
        onRequest(cached);
        return;
    }
    // The lifetime runs from the sending of the request and not from the reply. The slot stays
    // empty in between, so a second call during the wait sends its own request.
    lastTopReplayLoad = DateTime::UtcNow();
    Send(BattleReplaysGetTopRequest{},
         [onRequest](const auto&, const MessageDictionary& reply, const OptionalError& error) {
             const auto replays = Replies::ResultOf<Replays>(reply, error, "replays");
             // An absent result leaves the slot empty, so the next call asks again whatever the
             // timestamp says.
             topReplayCache = replays;
             onRequest(replays);
         });
}

void ClientManager::ForgetReplayCaches() {
    topReplayCache.reset();
    // Goes back to the default date together with the slot, which restores the state of a fresh
    // start.
    lastTopReplayLoad = {};
    recentReplayCache.Clear();
    recentPlayerReplayCache.Clear();
}

void ClientManager::GetSingleReplay(const std::string& battleId, Callback<Shared<BattleReplayInfo>> onRequest) {
    Send(BattleReplaysGetSingleRequest{battleId},
         [onRequest](const auto&, const MessageDictionary& reply, const OptionalError& error) {
             onRequest(Replies::ResultOf<Shared<BattleReplayInfo>>(reply, error, "replay"));
         });
}

void ClientManager::GetRecentReplays(const std::string& battleType, Callback<Replays> onRequest) {
    GetRecent(BattleReplaysGetRecentRequest{battleType}, battleType, RecentLifetime, std::move(onRequest));
}

void ClientManager::GetRecentCorporationReplays(const std::string& corporationId, Callback<Replays> onRequest) {
    // The prefix keeps corporation ids apart from the battle types, which are bare keys in the
    // same cache: id 42 becomes _corporation_42.
    GetRecent(BattleReplaysGetCorporationRequest{corporationId}, "_corporation_" + corporationId, CorporationLifetime,
              std::move(onRequest));
}

void ClientManager::GetRecentPlayerReplays(const std::string& playerId,
                                           Callback<std::optional<ReplaysByCategory>> onRequest) {
    const std::string key = "_player_" + playerId;
    if (const std::optional<ReplaysByCategory> cached = recentPlayerReplayCache.Get(key)) {
        onRequest(cached);
        return;
    }
    Send(BattleReplaysGetPlayerRequest{playerId},
         [key, onRequest](const auto&, const MessageDictionary& reply, const OptionalError& error) {
             // Every key of the reply names a category. An empty result in the cache reads as a miss.
             const auto categories = error || reply.Count() == 0 ? std::nullopt : std::optional(reply.To<Replays>());
             recentPlayerReplayCache.Set(key, categories, categories ? PlayerLifetime : NoPlayerReplaysLifetime);
             onRequest(categories);
         });
}

} // namespace Com::Brenmoor::Talvane
