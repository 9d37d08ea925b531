#pragma once

#include "ui/windows/GameEventWindow.h"
#include "ui/windows/SingleViewController.h"

namespace Com::Brenmoor::Talvane {
class ScrollingArea;
class UISubmenuButton;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows {
class BountyView;
} // namespace Com::Brenmoor::Talvane::Windows

namespace Com::Brenmoor::Talvane::Windows::Missions {
class DailyMissionsView;
class MissionsView;
} // namespace Com::Brenmoor::Talvane::Windows::Missions

namespace Com::Brenmoor::Talvane::Windows::News {

/// The player's objectives, in three tabs: the daily rewards, the hunts on offer and the mission campaign.
class MissionsWindow final : public GameEventWindow {
public:
    Ref<UISubmenuButton> goalButton;
    Ref<UISubmenuButton> missionsButton;
    Ref<UISubmenuButton> bountyButton;
    Ref<Missions::DailyMissionsView> goalView;
    Ref<Missions::MissionsView> missionsView;
    Ref<BountyView> bountyView;
    Ref<ScrollingArea> scrollingArea;

    void ViewGoal();
    void ViewBounty();
    void ViewMissions();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void SecondTick() override;

private:
    void Show(const Ref<UISubmenuButton>& tab, const SceneObject& view, const std::string& title,
              const std::string& subtitle);

    SingleViewController views;
};

} // namespace Com::Brenmoor::Talvane::Windows::News
