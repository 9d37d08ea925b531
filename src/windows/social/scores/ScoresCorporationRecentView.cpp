/*
 * Shows a paged corporation ranking together with a separate line for the player's own
 * corporation. The pages go through RequestScores, the own line through OnCorporationUpdate and
 * ShowOwnLine; these are separate requests, so neither may count on the other's answer.
 */
#include "windows/social/scores/ScoresCorporationRecentView.h"

#include "base/Culture.h"
#include "client/web/LeaderboardApiCached.h"
#include "model/corporations/Corporation.h"
#include "ui/items/CorporationIconName.h"

namespace Com::Brenmoor::Talvane::Windows {

void ScoresCorporationRecentView::OnEnable() {
    LeaderboardPageView::OnEnable();
    OnCorporationUpdate();
}

void ScoresCorporationRecentView::OnCorporationUpdate() {
    noCorporation->SetActive(!corporation);
    hasCorporation->SetActive(static_cast<bool>(corporation));
    corporationName->Set(corporation ? std::optional(corporation->_id) : std::nullopt);
    // Without a corporation there is no id to ask with, and the notice is all that shows.
    if (!corporation) {
        return;
    }
    // Dots replace the old figures until the answer comes, and stay if it brings no entry.
    scoreText->SetText("...");
    rankText->SetText("...");
    LeaderboardApiCached::GetCorporationScoresRecentSingleRequest(
        corporation->_id, IfAlive(this, &ScoresCorporationRecentView::ShowOwnLine));
}

void ScoresCorporationRecentView::RequestScores(int page, int pageSize, OnScores onScores) {
    LeaderboardApiCached::GetCorporationRecentScoresPageRequest(
        page, pageSize,
        [page, pageSize, onScores = std::move(onScores)](const std::optional<LeaderboardApiCached::Entries>& scores,
                                                         int total) {
            // Without scores onScores is not called, so the caller hears nothing about this page.
            if (scores) {
                onScores(*scores, page, ToPageCount(total, pageSize));
            }
        });
}

void ScoresCorporationRecentView::ShowOwnLine(const Shared<LeaderboardEntry>& entry) {
    if (!entry) {
        return;
    }
    scoreText->SetText(DisplayFormat("{0:N0}", entry->score));
    // Ranks count from zero, so rank 0 is shown as 1.
    rankText->SetText(
        DisplayFormat("{0:N0} {1}", entry->rank + 1, LeaderboardItemDisplay::ToMovementLabel(entry->movement)));
}

} // namespace Com::Brenmoor::Talvane::Windows
