#pragma once

#include "base/DateTime.h"
#include "base/Event.h"
#include "base/Shared.h"
#include "base/TimeSpan.h"
#include "client/GameEventBehaviour.h"
#include "client/web/LeaderboardEntry.h"
#include "model/codex/LeagueClass.h"

#include <functional>
#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// Keeps the player's own entry on the league leaderboard, and fetches pages of the leagues' boards. The entry is
/// loaded again every two minutes, and for as long as its score differs from the station's.
class LeagueManager final : public GameEventBehaviour {
public:
    /// The entry is empty after a failure.
    using OnEntry = std::function<void(const Shared<LeaderboardEntry>& entry)>;
    using OnPage = std::function<void(const std::vector<LeaderboardEntry>& entries, int total)>;

    static constexpr TimeSpan ScoreItemTTL = TimeSpan::FromMinutes(2);

    /// Raised with every entry that arrives for the player.
    static inline Event<const Shared<LeaderboardEntry>&> OnLeaderboardChanged;
    /// Raised before that when there was an entry already: the old one, then the new one.
    static inline Event<const Shared<LeaderboardEntry>&, const Shared<LeaderboardEntry>&> OnLeaderboardRankChanged;

    static bool IsLoadingSelf() { return !pending.empty(); }
    /// Calls made while a load is under way share its answer.
    static void GetSelf(OnEntry onResponse, bool useCache);
    static void GetScore(const std::string& id, OnEntry onResponse, bool useCache);
    /// A failure gives an empty page.
    static void GetLeaguePage(LeagueClass league, int page, int pageSize, OnPage onResponse);
    static std::string ToLeadeboardId(LeagueClass league);
    /// Drops the entry, and leaves a load still under way to answer its callers alone.
    static void Forget();

protected:
    void OnEnable() override;
    void OnStationUpdated() override { TryReloadSelf(); }
    void SecondTick() override { TryReloadSelf(); }

private:
    static bool ShouldLoadSelf();
    static void TryReloadSelf();
    static void FinishLoadingSelf(const Shared<LeaderboardEntry>& entry);

    static inline Shared<LeaderboardEntry> lastItem;
    static inline DateTime lastScoreUpdate;
    static inline std::vector<OnEntry> pending;
    /// Counts changes of account, so that a late answer for the previous one is recognised.
    static inline int accountSerial = 0;
};

} // namespace Com::Brenmoor::Talvane
