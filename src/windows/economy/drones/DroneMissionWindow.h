#pragma once

#include "model/codex/DroneMissionDefinition.h"
#include "model/station/DroneInfo.h"
#include "ui/lists/TemplateList.h"
#include "ui/windows/GameEventWindow.h"

namespace Com::Brenmoor {
class Sprite;
} // namespace Com::Brenmoor

namespace Com::Brenmoor::Talvane {
class GenericButton;
class Picture;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Drones {

/// One mission that a drone can be sent on, and the drone bay level that it needs.
class DroneMissionItem : public Component {
public:
    Event<DroneMissionType> OnDispatchSelect;

    DroneMissionType missionType{};
    Ref<GenericButton> dispatchButton;
    Ref<BaseTextDisplay> missionLabel;
    Ref<BaseTextDisplay> descriptionLabel;
    Ref<BaseTextDisplay> levelLabel;
    Ref<Picture> iconSprite;
    std::shared_ptr<Sprite> asteroidIcon;
    std::shared_ptr<Sprite> shipIcon;
    std::shared_ptr<Sprite> distressIcon;

    void Set(const DroneMissionDefinition& mission);

protected:
    void OnEnable() override;

private:
    void DispatchButton_OnClick() { OnDispatchSelect(missionType); }
};

/// The mission rows. Each row's dispatch goes to whoever listened to the list when the row was added.
class DroneMissionItemList : public TemplateList<DroneMissionItem> {
public:
    Event<DroneMissionType> OnDispatchSelect;

protected:
    void OnItemAdded(DroneMissionItem& row) override;
    void OnItemRemoved(DroneMissionItem& row) override;

private:
    void Row_OnDispatchSelect(DroneMissionType mission) { OnDispatchSelect(mission); }
};

/// Chooses the mission of an idle drone. It closes as soon as the drone is busy.
class DroneMissionWindow : public GameEventWindow {
public:
    Ref<DroneMissionItemList> items;
    Ref<BaseTextDisplay> droneNameLabel;
    Ref<BaseTextDisplay> droneLevelLabel;

    const std::optional<DroneInfo>& droneInfo() const { return drone; }
    void Set(const DroneInfo& info);

protected:
    void OnEnable() override;
    void OnStationUpdated() override;

private:
    void Items_OnDispatchSelect(DroneMissionType mission);

    std::optional<DroneInfo> drone;
};

} // namespace Com::Brenmoor::Talvane::Windows::Drones
