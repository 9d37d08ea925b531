/*
 * Answers leaderboard queries from memory where possible and otherwise passes them to
 * LeaderboardApi, wrapping the callback so that a good result is stored on its way back. Lists and
 * single entries have separate caches with their own lifetimes. The corporation and event queries
 * are built on the two general ones and so share their caches.
 */
#include "client/web/LeaderboardApiCached.h"

#include "base/Culture.h"
#include "net/client/MemCache.h"

namespace Com::Brenmoor::Talvane {
namespace {

constexpr int MaxCachedItems = 50;
constexpr int EventLeaderCount = 50;

MemCache<Shared<LeaderboardResult>> listCache(MaxCachedItems);
MemCache<Shared<LeaderboardEntry>> itemCache(MaxCachedItems);
// Only ever grows: totals of 120 and then 118 leave 120. It also gives a page that fails to load a
// total to report.
int corporationRecentMaxCache = 0;

/// A callback that stores a good result before it passes any result on.
template <class T>
auto Caching(MemCache<Shared<T>>& cache, std::string key, TimeSpan life, std::function<void(const Shared<T>&)> next) {
    // Runs after the calling function has returned, so it owns its key and callback. The cache is
    // held by reference, which works because both caches live as long as the program.
    return [&cache, key = std::move(key), life, next = std::move(next)](const Shared<T>& result) {
        if (result) {
            cache.Set(key, result, life);
        }
        next(result);
    };
}

} // namespace

void LeaderboardApiCached::GetLeaderboardList(const std::string& leaderboardId, int offset, int count,
                                              LeaderboardApi::OnGetLeaderboardList onResult, bool forceReload) {
    // Offset and count belong to the key, so the same leaderboard read with another page size is
    // cached apart: "event-0-50" is not "event-0-25".
    const std::string key = Format("{0}-{1}-{2}", leaderboardId, offset, count);
    // A forced reload ignores the cached page but does not remove it. A good result then replaces
    // it, while a failure leaves it for later calls until it expires.
    if (const auto page = listCache.Get(key); page && !forceReload) {
        onResult(page);
        return;
    }
    LeaderboardApi::GetLeaderboardList(leaderboardId, offset, count,
                                       Caching(listCache, key, DefaultLeaderboardTTL, std::move(onResult)));
}

void LeaderboardApiCached::GetLeaderboardItem(const std::string& leaderboardId, const std::string& id,
                                              LeaderboardApi::OnGetLeaderboardItem onResult, bool forceReload) {
    // Not joined by a hyphen: "league" with "gold-Ann" must not be taken for "league-gold" with "Ann".
    const std::string key = leaderboardId + "/" + id;
    if (const auto entry = itemCache.Get(key); entry && !forceReload) {
        onResult(entry);
        return;
    }
    LeaderboardApi::GetLeaderboardItem(leaderboardId, id,
                                       Caching(itemCache, key, DefaultEntryTTL, std::move(onResult)));
}

// Pages count from 0: page 2 with a size of 25 asks for offset 50.
void LeaderboardApiCached::GetCorporationRecentScoresPageRequest(int page, int pageSize,
                                                                 OnCorporationRecentScoresPageRequest onResponse) {
    GetLeaderboardList(LeaderboardApi::LeaderboardId_CorporationRecent, page * pageSize, pageSize,
                       [onResponse = std::move(onResponse)](const Shared<LeaderboardResult>& result) {
                           std::optional<Entries> scores;
                           if (result) {
                               // Runs for cached pages too, where an older total cannot lower the
                               // maximum.
                               corporationRecentMaxCache = std::max(corporationRecentMaxCache, result->total);
                               scores = result->leaderboard;
                           }
                           onResponse(scores, corporationRecentMaxCache);
                       });
}

void LeaderboardApiCached::GetCorporationScoresRecentSingleRequest(const std::string& id,
                                                                   OnCorporationScoresRecentSingleRequest onResponse) {
    GetLeaderboardItem(LeaderboardApi::LeaderboardId_CorporationRecent, id, std::move(onResponse));
}

// The fixed range lets all callers share one cached list. Since a failure arrives as an empty
// list, they cannot tell it from an event without scores.
void LeaderboardApiCached::GetEventLeaders(std::function<void(const Entries&)> onResponse) {
    GetLeaderboardList(LeaderboardApi::LeaderboardId_EventScore, 0, EventLeaderCount,
                       [onResponse = std::move(onResponse)](const Shared<LeaderboardResult>& result) {
                           onResponse(result ? result->leaderboard : Entries());
                       });
}

void LeaderboardApiCached::Clear() {
    listCache.Clear();
    itemCache.Clear();
}

// Ranks are stored from 0 and shown from 1, so a stored 4 appears as 5. An entry that has not
// moved gets no movement label after its rank.
std::string LeaderboardApiCached::ToTinyDisplay(const Shared<LeaderboardEntry>& entry) {
    if (!entry) {
        // This is markup as well, so whatever shows the result must expand it in both cases.
        return "{T:Leaderboard_Unranked}";
    }
    // The label expands the markup, so the caption follows the player's language.
    return DisplayFormat("{0:N0}\n<size=80%>{{T:Leaderboard_TinyRank|rank:{1:N0}}}{2}</size>", entry->score,
                         entry->rank + 1, ToMovementLabel(entry->movement));
}

} // namespace Com::Brenmoor::Talvane
