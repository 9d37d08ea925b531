/*
 * Declares the tabbed news window, in which each tab button pairs with one view. The template
 * binds the public references, and the View methods all switch through the private Show.
 */
#pragma once

#include "ui/windows/GameEventWindow.h"
#include "ui/windows/SingleViewController.h"

namespace Com::Brenmoor::Talvane {
class ScrollingArea;
class UISubmenuButton;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Self {
class StatsView;
} // namespace Com::Brenmoor::Talvane::Windows::Self

namespace Com::Brenmoor::Talvane::Windows::News {

class EventListView;
class NewsView;
class RoadmapView;

/// The game's news, its goal events, the player's achievements and the developers' roadmap, one tab each.
class NewsWindow : public GameEventWindow {
public:
    Ref<UISubmenuButton> newsButton;
    Ref<UISubmenuButton> eventsButton;
    Ref<UISubmenuButton> statsButton;
    Ref<UISubmenuButton> roadmapButton;
    Ref<NewsView> newsView;
    Ref<EventListView> eventsView;
    Ref<Self::StatsView> statsView;
    Ref<RoadmapView> roadmapView;
    // Shared by all tabs, so its position has to be reset on a switch. OnCreate also hands it to
    // newsView.
    Ref<ScrollingArea> scrollingArea;

    void ViewNews();
    void ViewEvents();
    void ViewStats();
    void ViewRoadmap();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void SecondTick() override;

private:
    void Show(const Ref<UISubmenuButton>& tab, const SceneObject& view);

    // Gets its views in OnCreate, which must therefore run before the first Show.
    SingleViewController views;
};

} // namespace Com::Brenmoor::Talvane::Windows::News
