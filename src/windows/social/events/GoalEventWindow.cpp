/*
 * Runs the window of the current goal event and the header with its timer, score and rank. The
 * window keeps one tab highlighted and one view shown, both switched together through Show. The
 * header listens for score updates while it is enabled, draws the standing it already has, and
 * then requests a new one. Both read the event from EventManager and cope with there being none.
 */
#include "windows/social/events/GoalEventWindow.h"

#include "base/Culture.h"
#include "client/managers/EventManager.h"
#include "model/events/GoalEvent.h"
#include "model/events/GoalEventEntry.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TimestampText.h"
#include "ui/windows/GameWindowController.h"
#include "windows/social/news/NewsWindow.h"
#include "windows/social/scores/LeaderboardItemDisplay.h"

namespace Com::Brenmoor::Talvane {

namespace Windows::Events {

void GoalEventWindow::ViewInfo() {
    Show(infoButton, *infoView);
}

void GoalEventWindow::ViewLeaderboard() {
    Show(leaderboardButton, *leaderboardView);
}

void GoalEventWindow::ViewContributions() {
    Show(contributionButton, *contributionView);
}

void GoalEventWindow::OnClickClose() {
    Close();
    // The events are a page of the news window.
    GameWindowController::OpenNews()->ViewEvents();
}

void GoalEventWindow::OnCreate() {
    // Has to be built before the first OnEnable, which ends in ViewInfo and so already uses it.
    views = SingleViewController(leaderboardView, infoView, contributionView);
}

void GoalEventWindow::OnEnable() {
    GameEventWindow::OnEnable();
    const Shared<GoalEvent> event = EventManager::CurrentEvent();
    SetTitle(event ? event->Title() : "{T:Title_Event}");
    WhileEnabled(infoButton->OnClick, &GoalEventWindow::ViewInfo);
    WhileEnabled(leaderboardButton->OnClick, &GoalEventWindow::ViewLeaderboard);
    WhileEnabled(contributionButton->OnClick, &GoalEventWindow::ViewContributions);
    // The window starts on the info tab each time it is enabled, whichever tab was open before.
    ViewInfo();
}

// The caller pairs the tab with its view. The tab must be one of the three buttons below, or none
// would be highlighted.
void GoalEventWindow::Show(const Ref<UISubmenuButton>& tab, const SceneObject& view) {
    for (const Ref<UISubmenuButton>& each : {infoButton, leaderboardButton, contributionButton}) {
        each->SetHighlightOrEnabled(each == tab);
    }
    views.Show(view);
}

void GoalEventHeader::OnEnable() {
    GameEventBehaviour::OnEnable();
    // Added before the early return, so that OnDisable has a handler to remove even when there is
    // no event.
    EventManager::OnScoreUpdated.Add(this, &GoalEventHeader::ShowStanding);
    // Dashes stand in until a score is known, and they replace whatever an earlier event left
    // here.
    scoreText->SetText("-");
    rankText->SetText("-");
    const Shared<GoalEvent> event = EventManager::CurrentEvent();
    if (!event) {
        return;
    }
    timerText->Set(event->endAt);
    const bool isSolo = event->participant == GoalEventParticipant::Solo;
    scoreLabel->SetText(isSolo ? "{T:Event_YourScore}" : "{T:Event_CorpScore}");
    rankLabel->SetText(isSolo ? "{T:Event_YourRank}" : "{T:Event_CorpRank}");
    ShowStanding();
    // Comes after the handler is added and the known standing is drawn, so the player sees the old
    // figures until OnScoreUpdated brings new ones.
    EventManager::ReloadSelfScore();
}

void GoalEventHeader::OnDisable() {
    EventManager::OnScoreUpdated.Remove(this, &GoalEventHeader::ShowStanding);
}

void GoalEventHeader::ShowStanding() {
    const Shared<GoalEventEntry> entry = EventManager::CurrentScore();
    if (!entry) {
        scoreText->SetText("-");
        rankText->SetText("-");
        return;
    }
    // An entry without a row has not been ranked.
    const LeaderboardItem standing = entry->score.value_or(LeaderboardItem{.rank = LeaderboardItem::NoRank});
    scoreText->SetText(DisplayFormat("{0:N0}", standing.score));
    // Ranks count from zero: rank 0 is shown as 1, followed by its movement label. A negative rank
    // means unranked and shows a dash.
    rankText->SetText(standing.rank < 0 ? "-"
                                        : Format("{0} {1}", standing.rank + 1,
                                                 LeaderboardItemDisplay::ToMovementLabel(standing.Movement())));
}

} // namespace Windows::Events

void GameWindowController::OpenEventWindow() {
    LoadAndOpenWindow<Windows::Events::GoalEventWindow>();
}

} // namespace Com::Brenmoor::Talvane
