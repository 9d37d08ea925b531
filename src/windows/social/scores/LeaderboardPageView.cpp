/*
 * Fills a leaderboard tab with as many rows as fit its scroll area. Reload measures the room and
 * lets the base class ask for the page; the subclass's RequestScores sends the query, and PageOf
 * turns the result into rows and a page count for the base class to show.
 */
#include "windows/social/scores/LeaderboardPageView.h"

#include "client/web/LeaderboardApiCached.h"
#include "engine/canvas/UiRect.h"
#include "ui/input/ScrollingArea.h"

namespace Com::Brenmoor::Talvane::Windows {

// The size must be set first, as the base class uses it for both the clearing and the request.
void LeaderboardPageView::Reload() {
    PageSize = FittingPageSize();
    BaseScoresView::Reload();
}

void LeaderboardPageView::OnEnable() {
    GameEventBehaviour::OnEnable();
    BindPaging();
    Reload();
}

void LeaderboardPageView::AddScoreItem(const LeaderboardEntry& row) {
    const Ref<LeaderboardItemDisplay> item = rows.Add();
    item->Set(row, isCorp);
    item->Object().SetActive(true);
    scrollArea->AlignSoon();
}

// Runs when a page is asked for and again when it arrives, so each page starts at the top.
void LeaderboardPageView::ClearScores() {
    rows.Clear(PageSize);
    scrollArea->ScrollToPosition(0, 0, false);
    scrollArea->AlignSoon();
}

// Rounds down to whole rows: room 500 and row height 60 give 8, room 40 gives 1. A template
// without height also gives 1 instead of dividing by zero.
int LeaderboardPageView::FittingPageSize() const {
    const float rowHeight = rowTemplate->Get<UiRect>()->Measure(Axis::Vertical).preferred;
    // The tab may have been shown this very frame, before the layout gave the area its size.
    UiRect& area = *scrollArea->Get<UiRect>();
    area.Rebuild();
    const float room = area.Height();
    return rowHeight > 0 ? std::max(static_cast<int>(room / rowHeight), 1) : 1;
}

// The page number travels with the answer, so the base class can drop it if the page has changed.
// With 41 entries and 8 rows a page, the count is (41 + 7) / 8 = 6.
LeaderboardApi::OnGetLeaderboardList LeaderboardPageView::PageOf(int page, int pageSize, OnScores onScores) {
    return [page, pageSize, onScores = std::move(onScores)](const Shared<LeaderboardResult>& result) {
        if (result) {
            onScores(result->leaderboard, page, ToPageCount(result->total, pageSize));
        }
    };
}

// The board is asked by entry, not by page: page 2 with 8 rows starts at entry 16.
void ScoresRecentView::RequestScores(int page, int pageSize, OnScores onScores) {
    LeaderboardApiCached::GetLeaderboardList(LeaderboardApi::LeaderboardId_StationRecent, page * pageSize, pageSize,
                                             PageOf(page, pageSize, std::move(onScores)));
}

void BountyScoresView::RequestScores(int page, int pageSize, OnScores onScores) {
    LeaderboardApiCached::GetLeaderboardList(LeaderboardApi::LeaderboardId_BountyCurrent, page * pageSize, pageSize,
                                             PageOf(page, pageSize, std::move(onScores)));
}

} // namespace Com::Brenmoor::Talvane::Windows
