#pragma once

#include "base/TimeSpan.h"
#include "client/web/LeaderboardApi.h"

#include <optional>

namespace Com::Brenmoor::Talvane {

/// The leaderboard service behind two memory caches, and the queries that several windows share. When a cache answers,
/// the callback runs inside the call. Failures are never cached.
class LeaderboardApiCached {
public:
    using Entries = std::vector<LeaderboardEntry>;
    /// No scores after a failure. The total is the largest that any page has named.
    using OnCorporationRecentScoresPageRequest = std::function<void(const std::optional<Entries>& scores, int total)>;
    using OnCorporationScoresRecentSingleRequest = LeaderboardApi::OnGetLeaderboardItem;

    static constexpr TimeSpan DefaultLeaderboardTTL = TimeSpan::FromSeconds(10 * 60);
    static constexpr TimeSpan DefaultEntryTTL = TimeSpan::FromSeconds(3 * 60);

    static void GetLeaderboardList(const std::string& leaderboardId, int offset, int count,
                                   LeaderboardApi::OnGetLeaderboardList onResult, bool forceReload = false);
    static void GetLeaderboardItem(const std::string& leaderboardId, const std::string& id,
                                   LeaderboardApi::OnGetLeaderboardItem onResult, bool forceReload = false);

    static void GetCorporationRecentScoresPageRequest(int page, int pageSize,
                                                      OnCorporationRecentScoresPageRequest onResponse);
    static void GetCorporationScoresRecentSingleRequest(const std::string& id,
                                                        OnCorporationScoresRecentSingleRequest onResponse);
    /// The first fifty of the running event; nobody after a failure.
    static void GetEventLeaders(std::function<void(const Entries&)> onResponse);

    static void Clear();

    /// Score and rank as two lines of rich text, or "Unranked" without an entry.
    static std::string ToTinyDisplay(const Shared<LeaderboardEntry>& entry);
};

} // namespace Com::Brenmoor::Talvane
