#pragma once

#include "client/ErrorText.h"
#include "ui/windows/GameEventWindow.h"

namespace Com::Brenmoor::Talvane {
struct Ship;
struct ShipUpgradeDefinition;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Shipyard {

class LargeShipInfoArea;
class ShipBuildRequirementArea;

/// Turns a ship's hull into the next mark, keeping the ship. Closing it goes back to the fitting window.
class ShipUpgradeWindow : public GameEventWindow {
public:
    Ref<LargeShipInfoArea> shipArea;
    Ref<ShipBuildRequirementArea> upgradeArea;

    void SetShip(int fleetId, Shared<Ship> value);
    void Close() override;
    /// What the station needs before it may have the hull.
    void ShowRequirements();

    /// Empty for a hull that has no next mark.
    Shared<ShipUpgradeDefinition> upgradeDefinition() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildButton_OnClick();
    void OnUpgradeResponse(const OptionalError& error);

    int fleet_id = -1;
    Shared<Ship> ship;
};

} // namespace Com::Brenmoor::Talvane::Windows::Shipyard
