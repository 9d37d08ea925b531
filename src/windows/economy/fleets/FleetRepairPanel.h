#pragma once

#include "client/GameEventBehaviour.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class GenericButton;
class InventoryList;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Fleets {

/// The price and duration of repairing a damaged fleet. The station repairs one fleet at a time.
class FleetRepairPanel : public GameEventBehaviour {
public:
    Ref<BaseTextDisplay> timerDisplay;
    Ref<InventoryList> costList;
    Ref<GenericButton> repairButton;
    Ref<SceneObject> repairIdleContainer;
    Ref<SceneObject> repairBusyContainer;

    int fleet_id = 0;

    void Repair();

protected:
    void OnEnable() override;
    void OnStationUpdated() override;

private:
    void OnRepairResponse(const std::optional<std::string>& error);

    bool isLoading = false;
};

} // namespace Com::Brenmoor::Talvane::Windows::Fleets
