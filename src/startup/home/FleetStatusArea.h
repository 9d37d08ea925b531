#pragma once

#include "client/GameEventBehaviour.h"
#include "model/station/StationFleet.h"
#include "ui/controls/GenericButton.h"
#include "ui/render/Picture.h"
#include "ui/text/BaseTextDisplay.h"

#include <array>

namespace Com::Brenmoor::Talvane::Startup {

/// Shows the fleet that is out and what it is doing, and holds the buttons that lead from one view of the world to
/// another.
class FleetStatusArea final : public GameEventBehaviour {
public:
    struct ShipRow {
        Ref<SceneObject> container;
        Ref<BaseTextDisplay> hull;
        Ref<BaseTextDisplay> repair;
    };

    Ref<GenericButton> viewHomeButton;
    Ref<GenericButton> viewGalaxyButton;
    Ref<GenericButton> recallFleetButton;
    Ref<GenericButton> viewFleetButton;
    Ref<GenericButton> viewAttackButton;
    Ref<Picture> fleetStripe;
    Ref<SceneObject> attackWarning;
    Ref<SceneObject> warpWarning;
    Ref<SceneObject> galaxyWarning;
    Ref<SceneObject> fleetShipContainer;
    Ref<BaseTextDisplay> fleetName;
    Ref<BaseTextDisplay> fleetStrength;
    std::array<ShipRow, 3> shipRows;
    /// One of the two tells where the fleet button leads.
    Ref<Picture> iconViewFleet;
    Ref<Picture> iconViewMap;

    /// What is left of a ship with that damage in percent, in the colour of how bad it is.
    static std::string RepairTag(int repair);

protected:
    void OnEnable() override;
    void OnStationUpdated() override;
    void SecondTick() override { UpdateStatus(); }

private:
    void ShowFleet(const StationFleet& fleet);
    void UpdateStatus();
    void UpdateIcons();
};

} // namespace Com::Brenmoor::Talvane::Startup
