/*
 * Runs the three-tab missions window and the GameWindowController calls that open it on a given
 * tab. Each tab has a View method that passes its button, view and titles to Show, the one place
 * where the visible tab changes. Pips on the tabs are refreshed every tick from NotificationFlags,
 * whichever tab is open.
 */
#include "windows/social/missions/MissionsWindow.h"

#include "client/managers/NotificationFlags.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/input/ScrollingArea.h"
#include "ui/windows/GameWindowController.h"
#include "windows/social/missions/DailyMissionsView.h"
#include "windows/social/missions/MissionsView.h"
#include "windows/social/self/BountyView.h"

namespace Com::Brenmoor::Talvane {

namespace Windows::News {

void MissionsWindow::ViewGoal() {
    Show(goalButton, goalView->Object(), "{T:Missions_TabGoals}", "{T:Missions_TabGoalsSubTitle}");
}

void MissionsWindow::ViewBounty() {
    Show(bountyButton, bountyView->Object(), "{T:Missions_TabHunts}", "{T:Missions_TabHuntsSubTitle}");
}

void MissionsWindow::ViewMissions() {
    Show(missionsButton, missionsView->Object(), "{T:Missions_TabMissions}", "{T:Missions_TabMissionsSubTitle}");
}

// Show can only switch between views listed here, so a new tab's view has to be added.
void MissionsWindow::OnCreate() {
    views = SingleViewController(goalView, bountyView, missionsView);
}

// Every enable starts on the goals tab. SecondTick is called directly so that the pips are right
// at once and not only after the first tick.
void MissionsWindow::OnEnable() {
    GameEventWindow::OnEnable();
    WhileEnabled(goalButton->OnClick, &MissionsWindow::ViewGoal);
    WhileEnabled(bountyButton->OnClick, &MissionsWindow::ViewBounty);
    WhileEnabled(missionsButton->OnClick, &MissionsWindow::ViewMissions);
    ViewGoal();
    SecondTick();
}

// The goals pip adds up three yes-or-no flags, so it runs from 0 to 3: a waiting drop and a
// finished major goal give 2. The missions pip is 0 or 1, and hunts have none.
void MissionsWindow::SecondTick() {
    const int dailyCount = int{NotificationFlags::HasDailyDrop()} + int{NotificationFlags::HasDailyGoalComplete()} +
                           int{NotificationFlags::HasMajorGoalComplete()};
    goalButton->SetPipCount(dailyCount);
    missionsButton->SetPipCount(NotificationFlags::HasCompletedMission() ? 1 : 0);
}

// The scroll is realigned after the new view is shown, because the views share one scrolling area
// and differ in content, and is then put back to the start.
void MissionsWindow::Show(const Ref<UISubmenuButton>& tab, const SceneObject& view, const std::string& title,
                          const std::string& subtitle) {
    for (const Ref<UISubmenuButton>& each : {goalButton, bountyButton, missionsButton}) {
        each->SetHighlightOrEnabled(each == tab);
    }
    views.Show(view);
    scrollingArea->AlignContent();
    scrollingArea->ScrollToPositionMulti(0, 0, false);
    SetTitle(title, subtitle);
}

} // namespace Windows::News

namespace {

// The window opens first and the tab is chosen second, so the choice replaces the goals tab that
// OnEnable selects. If no window comes back, nothing happens.
template <class Turn>
void OpenMissionsOn(Turn turn) {
    const Ref<Windows::News::MissionsWindow> window =
        GameWindowController::LoadAndOpenWindow<Windows::News::MissionsWindow>();
    if (window) {
        ((*window).*turn)();
    }
}

} // namespace

void GameWindowController::OpenMissions() {
    OpenMissionsOn(&Windows::News::MissionsWindow::ViewMissions);
}

void GameWindowController::OpenBountys() {
    OpenMissionsOn(&Windows::News::MissionsWindow::ViewBounty);
}

void GameWindowController::OpenDailyMissions() {
    OpenMissionsOn(&Windows::News::MissionsWindow::ViewGoal);
}

} // namespace Com::Brenmoor::Talvane
