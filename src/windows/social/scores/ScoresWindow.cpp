/*
 * Switches one window between six leaderboard tabs. Each tab's View method passes its button, view
 * and subtitle to Show, which marks the button, swaps the visible view and sets the title.
 * OnCreate gives the paged views the window's footer controls, which has to happen before such a
 * view is enabled and binds its paging. Tab buttons and GameWindowController go through the same
 * View methods.
 */
#include "windows/social/scores/ScoresWindow.h"

#include "runtime/AchievementManager.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/windows/GameWindowController.h"
#include "windows/social/scores/BattleReplayLeaderboardView.h"
#include "windows/social/scores/ScoresCorporationRecentView.h"
#include "windows/social/scores/ScoresStationView.h"
#include "windows/social/scores/SearchView.h"

namespace Com::Brenmoor::Talvane {

namespace Windows {
namespace {

constexpr const char* Title = "{T:Title_Leaderboard}";

// A template, because the four paged views are passed as different types and only these three
// fields matter.
template <class View>
void SharePaging(View& view, const ScoresWindow& window) {
    view.backButton = window.backButton;
    view.forwardButton = window.forwardButton;
    view.pageText = window.pageText;
}

} // namespace

void ScoresWindow::ViewStationScores() {
    Show(stationButton, stationView->Object(), "{T:Scores_SubtitleLeagues}");
}

void ScoresWindow::ViewCorporationScores() {
    Show(corporationButton, corporationView->Object(), "{T:Scores_SubtitleCorporations}");
}

void ScoresWindow::ViewBattles() {
    Show(battleButton, replayView->Object(), "{T:Scores_SubtitleBattles}");
}

void ScoresWindow::ViewSearch() {
    Show(searchButton, searchView->Object(), "{T:Scores_SubtitleSearch}");
}

void ScoresWindow::ViewRecent() {
    Show(recentButton, recentView->Object(), "{T:Scores_SubtitleRecent}");
}

void ScoresWindow::ViewBounty() {
    Show(bountyButton, bountyView->Object(), "{T:Scores_SubtitleBounty}");
}

void ScoresWindow::Highlight(const Ref<UISubmenuButton>& button) {
    for (const Ref<UISubmenuButton>& tab :
         {stationButton, corporationButton, battleButton, searchButton, recentButton, bountyButton}) {
        tab->SetHighlightOrEnabled(tab == button);
    }
    // Search and battles are the two views that get no controls from SharePaging, so the footer
    // would have nothing to page there.
    footer->SetActive(button != searchButton && button != battleButton);
}

bool ScoresWindow::ShowGoogleLeaderboard() {
    return AchievementManager::ShowLeaderboard();
}

void ScoresWindow::OnCreate() {
    views = SingleViewController(stationView, corporationView, searchView, recentView, replayView, bountyView);
    SharePaging(*stationView, *this);
    SharePaging(*corporationView, *this);
    SharePaging(*recentView, *this);
    SharePaging(*bountyView, *this);
}

void ScoresWindow::OnEnable() {
    Window::OnEnable();
    WhileEnabled(stationButton->OnClick, &ScoresWindow::ViewStationScores);
    WhileEnabled(corporationButton->OnClick, &ScoresWindow::ViewCorporationScores);
    WhileEnabled(battleButton->OnClick, &ScoresWindow::ViewBattles);
    WhileEnabled(searchButton->OnClick, &ScoresWindow::ViewSearch);
    WhileEnabled(recentButton->OnClick, &ScoresWindow::ViewRecent);
    WhileEnabled(bountyButton->OnClick, &ScoresWindow::ViewBounty);
    // The lambda drops the bool result, which a click has no use for.
    WhileEnabled(platformButton->OnClick, [] { ShowGoogleLeaderboard(); });
    platformButton->Object().SetActive(AchievementManager::HasLeaderboard());
    // Each enabling returns to the league tab, whichever tab was shown before.
    ViewStationScores();
}

// Highlight and title are set even when the view is already active, so they match the tab in
// either case.
void ScoresWindow::Show(const Ref<UISubmenuButton>& button, const SceneObject& view, const char* subtitle) {
    Highlight(button);
    // Showing the tab that is shown already leaves it as it is, without asking again.
    if (!view.IsActiveSelf()) {
        views.Show(view);
    }
    SetTitle(Title, std::string(subtitle));
}

} // namespace Windows

Ref<Windows::ScoresWindow> GameWindowController::OpenLeaderboard() {
    return LoadAndOpenWindow<Windows::ScoresWindow>();
}

void GameWindowController::OpenStationScores() {
    // OnEnable already selects this tab; the explicit call matters if the window is open on
    // another one, and otherwise changes nothing.
    OpenLeaderboard()->ViewStationScores();
}

} // namespace Com::Brenmoor::Talvane
