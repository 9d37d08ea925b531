#pragma once

#include "client/GameEventBehaviour.h"
#include "ui/windows/GameEventWindow.h"
#include "ui/windows/SingleViewController.h"

namespace Com::Brenmoor::Talvane {
class TimestampText;
class UISubmenuButton;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Events {

/// The current goal event, in three tabs: what it offers the player, its leaders, and what each member of the
/// corporation has added.
class GoalEventWindow final : public GameEventWindow {
public:
    Ref<UISubmenuButton> infoButton;
    Ref<UISubmenuButton> leaderboardButton;
    Ref<UISubmenuButton> contributionButton;
    Ref<SceneObject> infoView;
    Ref<SceneObject> leaderboardView;
    Ref<SceneObject> contributionView;

    void ViewInfo();
    void ViewLeaderboard();
    void ViewContributions();

    /// Leads back to the list of events; the back button only hides the window.
    void OnClickClose() override;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void Show(const Ref<UISubmenuButton>& tab, const SceneObject& view);

    SingleViewController views;
};

/// The time left, and the player's or corporation's score and rank, over every tab.
class GoalEventHeader final : public GameEventBehaviour {
public:
    Ref<TimestampText> timerText;
    Ref<BaseTextDisplay> scoreLabel;
    Ref<BaseTextDisplay> rankLabel;
    Ref<BaseTextDisplay> scoreText;
    Ref<BaseTextDisplay> rankText;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowStanding();
};

} // namespace Com::Brenmoor::Talvane::Windows::Events
