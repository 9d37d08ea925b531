/*
 * Offers one query for a range of a leaderboard and one for a single entry, both answered through
 * a callback. The constants name the leaderboards that can be passed as the first argument, and
 * calls keep no state between them.
 */
#pragma once

#include "base/Shared.h"
#include "client/web/LeaderboardEntry.h"

#include <functional>

namespace Com::Brenmoor::Talvane {

/// Reads a page or one entry from the leaderboard service. Callbacks run in a later frame, and get an empty result
/// after any failure.
class LeaderboardApi {
public:
    using OnGetLeaderboardList = std::function<void(const Shared<LeaderboardResult>&)>;
    using OnGetLeaderboardItem = std::function<void(const Shared<LeaderboardEntry>&)>;

    // These texts go into the request address and into the cache keys of LeaderboardApiCached, so
    // changing one asks for a different leaderboard.
    static constexpr const char* LeaderboardId_EventScore = "event";
    static constexpr const char* LeaderboardId_League = "league";
    static constexpr const char* LeaderboardId_LeagueNone = "league-none";
    static constexpr const char* LeaderboardId_LeagueBronze = "league-bronze";
    static constexpr const char* LeaderboardId_LeagueSilver = "league-silver";
    static constexpr const char* LeaderboardId_LeagueGold = "league-gold";
    static constexpr const char* LeaderboardId_LeaguePlatinum = "league-platinum";
    static constexpr const char* LeaderboardId_LeagueDiamond = "league-diamond";
    static constexpr const char* LeaderboardId_StationRecent = "station-recent";
    static constexpr const char* LeaderboardId_CorporationRecent = "corporation-recent";
    static constexpr const char* LeaderboardId_BountyCurrent = "bounty-current";

    // The offset counts entries, not pages: with 25 entries a page, the third page starts at 50.
    static void GetLeaderboardList(const std::string& leaderboardId, int offset, int count,
                                   OnGetLeaderboardList onResult);
    // Here id picks the entry within the leaderboard.
    static void GetLeaderboardItem(const std::string& leaderboardId, const std::string& id,
                                   OnGetLeaderboardItem onResult);
};

} // namespace Com::Brenmoor::Talvane
