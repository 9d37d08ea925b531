#pragma once

#include "client/GameEventBehaviour.h"
#include "model/station/DroneInfo.h"
#include "model/station/ProductionQueues.h"
#include "ui/windows/SingleViewController.h"
#include "windows/economy/modules/ModuleWindow.h"

namespace Com::Brenmoor::Talvane {
class GenericButton;
class ProgressBar;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Drones {

/// The level index of the station's drone bay; -1 while it is not built.
int DroneBayLevel(const Station& station);

/// One of the three drones: idle with its dispatch button, out with its countdown, or back and waiting to be recalled.
class DroneBayItem : public GameEventBehaviour {
public:
    explicit DroneBayItem(QueueType droneType) : droneType(droneType) {}

    QueueType droneType;
    Ref<GenericButton> actionButton;
    Ref<SceneObject> busyContainer;
    Ref<SceneObject> idleContainer;
    Ref<BaseTextDisplay> timeText;
    Ref<ProgressBar> progressBar;
    Ref<BaseTextDisplay> nameText;
    Ref<BaseTextDisplay> expText;
    Ref<BaseTextDisplay> missionText;
    Ref<BaseTextDisplay> levelText;
    Ref<ProgressBar> levelProgressBar;
    /// A recall is on its way.
    bool isSendingRequest = false;

    std::optional<DroneProduction> production() const;
    DroneInfo droneInfo() const;
    void Refresh();

protected:
    void OnEnable() override;
    void OnStationUpdated() override { Refresh(); }
    void SecondTick() override { Refresh(); }

private:
    void ActionButton_OnClick();
};

/// The drone bay: the three drones and their missions, and the bay's upgrade.
class DroneBayWindow : public ModuleWindow {
public:
    Ref<UISubmenuButton> dronesButton;
    Ref<SceneObject> dronesContainer;

    void ViewDrones() { ShowPage(*dronesContainer); }
    void ViewUpgrade() override;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void ShowPage(const SceneObject& page);

    SingleViewController _views;
};

} // namespace Com::Brenmoor::Talvane::Windows::Drones
