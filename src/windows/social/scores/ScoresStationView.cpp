/*
 * Shows league boards page by page and opens on the player's own position. OnEnable selects a
 * provisional league, then FindOwnRank waits three frames and asks for the own entry; ShowOwnRank
 * turns it into a league and a page and makes the first Reload. Later taps on the strip restart at
 * page 0. RequestScores takes the league from the strip, so the strip has to be set before a
 * Reload.
 */
#include "windows/social/scores/ScoresStationView.h"

#include "client/managers/LeagueManager.h"
#include "model/codex/CodexDefinition.h"
#include "model/station/Station.h"
#include "windows/social/scores/LeagueClassLeaderboardList.h"

#include <cmath>

namespace Com::Brenmoor::Talvane::Windows {

LeagueClass ScoresStationView::leagueClass() const {
    return leagueList->selectedLeague;
}

void ScoresStationView::OnEnable() {
    GameEventBehaviour::OnEnable();
    BindPaging();
    WhileEnabled(leagueList->LeagueSelected, &ScoresStationView::LeagueList_LeagueSelected);
    const LeagueClass own = station ? station->League() : LeagueClass::None;
    // A missing station and a station without a league both start at Bronze.
    leagueList->Select(own == LeagueClass::None ? LeagueClass::Bronze : own);
    // The first page is asked for once the own rank is known.
    findingOwnRank = StartRoutine(FindOwnRank());
}

void ScoresStationView::OnDisable() {
    // Stopping the routine keeps a view that is disabled within the three frames from still asking
    // for the own rank.
    findingOwnRank.Stop();
    ForgetRequests();
    LeaderboardPageView::OnDisable();
}

void ScoresStationView::RequestScores(int page, int pageSize, OnScores onScores) {
    LeagueManager::GetLeaguePage(
        leagueClass(), page, pageSize,
        [page, pageSize, onScores = std::move(onScores)](const std::vector<LeaderboardEntry>& entries, int total) {
            onScores(entries, page, ToPageCount(total, pageSize));
        });
}

Routine ScoresStationView::FindOwnRank() {
    for (int frame = 0; frame < 3; ++frame) {
        co_await Wait::EndOfFrame();
    }
    LeagueManager::GetSelf(IfEnabled(this, &ScoresStationView::ShowOwnRank), true);
}

void ScoresStationView::ShowOwnRank(const Shared<LeaderboardEntry>& entry) {
    PageSize = FittingPageSize();
    const int score = entry ? entry->score : 0;
    const int rank = entry ? entry->rank : 0;
    const LeagueClass league = CodexDefinition::instance->leagueDefinition.GetLeague(score);
    int page = 0;
    if (league != LeagueClass::None) {
        // This Select raises no event, so LeagueList_LeagueSelected does not run and reset the
        // page to 0.
        leagueList->Select(league);
        // Rank and page both count from zero: rank 57 at 25 rows a page gives 2.28, cut to page 2,
        // the third one.
        page = static_cast<int>(std::trunc(static_cast<double>(rank) / PageSize));
    } else {
        leagueList->Select(LeagueClass::Bronze);
    }
    currentPage = page;
    maxPages = std::max(maxPages, page);
    Reload();
}

void ScoresStationView::LeagueList_LeagueSelected(LeagueClass) {
    currentPage = 0;
    Reload();
}

} // namespace Com::Brenmoor::Talvane::Windows
