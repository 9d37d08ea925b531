/*
 * Runs the four tabs of the news window. Each View method passes its button and view to Show,
 * which is the one place that switches tabs, so highlight, visible view and scroll position change
 * together. SecondTick keeps the counts on the tabs current.
 */
#include "windows/social/news/NewsWindow.h"

#include "client/managers/NotificationFlags.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/input/ScrollingArea.h"
#include "ui/windows/GameWindowController.h"
#include "windows/social/news/EventListView.h"
#include "windows/social/news/NewsView.h"
#include "windows/social/news/RoadmapView.h"
#include "windows/social/self/StatsView.h"

namespace Com::Brenmoor::Talvane {

namespace Windows::News {

void NewsWindow::ViewNews() {
    Show(newsButton, newsView->Object());
}

void NewsWindow::ViewEvents() {
    Show(eventsButton, eventsView->Object());
}

void NewsWindow::ViewStats() {
    Show(statsButton, statsView->Object());
}

void NewsWindow::ViewRoadmap() {
    Show(roadmapButton, roadmapView->Object());
}

void NewsWindow::OnCreate() {
    views = SingleViewController(newsView, eventsView, statsView, roadmapView);
    // The scrolling area belongs to the window, but the news view needs it to return to the top on
    // each page.
    newsView->scrollingArea = scrollingArea;
}

void NewsWindow::OnEnable() {
    GameEventWindow::OnEnable();
    SetTitle("{T:Title_News}");
    WhileEnabled(newsButton->OnClick, &NewsWindow::ViewNews);
    WhileEnabled(eventsButton->OnClick, &NewsWindow::ViewEvents);
    WhileEnabled(statsButton->OnClick, &NewsWindow::ViewStats);
    WhileEnabled(roadmapButton->OnClick, &NewsWindow::ViewRoadmap);
    ViewNews();
    // Sets the counts at once instead of leaving them until the next tick.
    SecondTick();
}

void NewsWindow::SecondTick() {
    // News shows a plain 0 or 1, while stats shows how many achievements are completed.
    newsButton->SetPipCount(NotificationFlags::HasNewsAlert() ? 1 : 0);
    eventsButton->SetPipCount(NotificationFlags::EventActiveFlag.Count());
    roadmapButton->SetPipCount(NotificationFlags::RoadmapUpdateFlag.Count());
    statsButton->SetPipCount(StationManager::CompletedAchievements());
}

void NewsWindow::Show(const Ref<UISubmenuButton>& tab, const SceneObject& view) {
    for (const Ref<UISubmenuButton>& each : {newsButton, eventsButton, statsButton, roadmapButton}) {
        each->SetHighlightOrEnabled(each == tab);
    }
    views.Show(view);
    // The content is aligned to the newly shown view before scrolling to its top, as the views
    // differ in height.
    scrollingArea->AlignContent();
    scrollingArea->ScrollToPositionMulti(0, 0, false);
}

} // namespace Windows::News

Ref<Windows::News::NewsWindow> GameWindowController::OpenNews() {
    return LoadAndOpenWindow<Windows::News::NewsWindow>();
}

void GameWindowController::OpenLatestNews() {
    // Selects the tab explicitly, so the result does not depend on which tab the window was
    // showing.
    OpenNews()->ViewNews();
}

} // namespace Com::Brenmoor::Talvane
