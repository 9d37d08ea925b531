#pragma once

#include "client/GameEventBehaviour.h"
#include "model/station/StationBonus.h"
#include "ui/windows/SingleViewController.h"
#include "windows/economy/modules/ModuleWindow.h"

namespace Com::Brenmoor::Talvane::Windows {

/// Keeps the label on its object showing the station's total of one bonus.
class ControlCenterBonusItem : public GameEventBehaviour {
public:
    explicit ControlCenterBonusItem(StationBonus bonusType) : bonusType(bonusType) {}

protected:
    void OnEnable() override;
    void OnStationUpdated() override;

private:
    StationBonus bonusType;
};

/// The control centre: what all the modules together give the station, and its own upgrade.
class ControlCenterWindow : public ModuleWindow {
public:
    Ref<UISubmenuButton> overviewButton;
    Ref<SceneObject> overviewContainer;

    void ViewOverview() { ShowPage(*overviewContainer); }
    void ViewUpgrade() override;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void ShowPage(const SceneObject& page);

    SingleViewController views;
};

} // namespace Com::Brenmoor::Talvane::Windows
