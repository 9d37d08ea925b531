/*
 * Keeps one load of the player's own leaderboard entry going at a time and shares its answer among
 * the callers; other queries pass straight to `LeaderboardApiCached`. Station updates and second
 * ticks run `TryReloadSelf`, which calls `GetSelf` when the entry is out of date. `GetSelf` queues
 * the callback, and `FinishLoadingSelf` stores the entry, raises the events and then answers the
 * queue. The queue doubles as the loading flag, so a load has to end in `FinishLoadingSelf`,
 * whether it succeeds or not.
 */
#include "client/managers/LeagueManager.h"

#include "client/ClientManager.h"
#include "client/web/LeaderboardApi.h"
#include "client/web/LeaderboardApiCached.h"
#include "engine/scene/RunGuarded.h"
#include "model/station/Station.h"

#include <utility>

namespace Com::Brenmoor::Talvane {

void LeagueManager::GetSelf(OnEntry onResponse, bool useCache) {
    if (!station) {
        onResponse(nullptr);
        return;
    }
    // Read before the push, which itself makes `IsLoadingSelf` true; read afterwards, it would
    // keep the request from ever being sent. A caller that joins a running load gets that load's
    // answer, whatever its own `useCache` says.
    const bool wasLoading = IsLoadingSelf();
    pending.push_back(std::move(onResponse));
    if (wasLoading) {
        return;
    }
    if (!useCache) {
        LeaderboardApiCached::Clear();
    }
    // Stamped at the start, so the two minutes also run after a load that fails.
    lastScoreUpdate = DateTime::UtcNow();
    // The serial is copied when the request starts. If it was 4 then and is 5 when the answer
    // comes, the entry belongs to the previous account: the callers get null and `lastItem` stays
    // untouched, but the queue is still emptied.
    const auto onAnswer = [askedFor = accountSerial](const Shared<LeaderboardEntry>& entry) {
        FinishLoadingSelf(askedFor == accountSerial ? entry : nullptr);
    };
    GetScore(station->_id, onAnswer, useCache);
}

void LeagueManager::GetScore(const std::string& id, OnEntry onResponse, bool useCache) {
    LeaderboardApiCached::GetLeaderboardItem(LeaderboardApi::LeaderboardId_League, id, std::move(onResponse),
                                             !useCache);
}

void LeagueManager::GetLeaguePage(LeagueClass league, int page, int pageSize, OnPage onResponse) {
    const auto onResult = [onResponse](const auto& result) {
        if (result) {
            onResponse(result->leaderboard, result->total);
        } else {
            onResponse({}, 0);
        }
    };
    // Pages count from zero: page 2 with 25 entries a page starts at offset 50.
    LeaderboardApiCached::GetLeaderboardList(ToLeadeboardId(league), page * pageSize, pageSize, onResult, false);
}

std::string LeagueManager::ToLeadeboardId(LeagueClass league) {
    switch (league) {
    case LeagueClass::Bronze:
        return LeaderboardApi::LeaderboardId_LeagueBronze;
    case LeagueClass::Silver:
        return LeaderboardApi::LeaderboardId_LeagueSilver;
    case LeagueClass::Gold:
        return LeaderboardApi::LeaderboardId_LeagueGold;
    case LeagueClass::Platinum:
        return LeaderboardApi::LeaderboardId_LeaguePlatinum;
    case LeagueClass::Diamond:
        return LeaderboardApi::LeaderboardId_LeagueDiamond;
    default:
        return LeaderboardApi::LeaderboardId_LeagueNone;
    }
}

void LeagueManager::OnEnable() {
    GameEventBehaviour::OnEnable();
    WhileEnabled(ClientManager::HandleAccountChanged, &Forget);
}

void LeagueManager::Forget() {
    ++accountSerial;
    lastItem = nullptr;
    // The earliest time makes a load due at once, even for a station whose score is 0 and so
    // equals that of a missing entry.
    lastScoreUpdate = DateTime::MinValue();
}

bool LeagueManager::ShouldLoadSelf() {
    const int lastScore = lastItem ? lastItem->score : 0;
    return station && (lastScore != station->score || DateTime::UtcNow() - lastScoreUpdate > ScoreItemTTL);
}

void LeagueManager::TryReloadSelf() {
    if (!IsLoadingSelf() && ShouldLoadSelf()) {
        GetSelf([](const auto&) {}, false);
    }
}

void LeagueManager::FinishLoadingSelf(const Shared<LeaderboardEntry>& entry) {
    // The load still counts as under way here: a listener that asks shares this answer, where a load of its own would
    // raise the events again without end.
    if (entry) {
        RunGuarded("announcing the league entry", [&] {
            // The first entry has no predecessor, so it raises only `OnLeaderboardChanged`.
            if (const auto previous = std::exchange(lastItem, entry)) {
                OnLeaderboardRankChanged(previous, entry);
            }
            OnLeaderboardChanged(entry);
        });
    }
    // Taken first, so that a caller that asks again starts a load of its own.
    for (const OnEntry& onResponse : std::exchange(pending, {})) {
        RunGuarded("a caller waiting for the league entry", [&] { onResponse(entry); });
    }
}

} // namespace Com::Brenmoor::Talvane
