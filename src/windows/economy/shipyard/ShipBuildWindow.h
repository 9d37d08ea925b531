#pragma once

#include "client/ErrorText.h"
#include "ui/windows/GameEventWindow.h"

namespace Com::Brenmoor::Talvane {
struct ShipPurchaseDefinition;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Shipyard {

class LargeShipInfoArea;
class ShipBuildRequirementArea;

/// Buys a bare hull for a fleet. Closing it goes back to the list of hulls.
class ShipBuildWindow : public GameEventWindow {
public:
    Ref<LargeShipInfoArea> shipArea;
    Ref<ShipBuildRequirementArea> upgradeArea;

    void SetShip(int fleetId, Shared<ShipPurchaseDefinition> definition);
    void Close() override;
    /// What the station needs before it may have the hull.
    void ShowRequirements();

    int FleetId() const { return fleet_id; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildButton_OnClick();
    void OnBuildResponse(const OptionalError& error);

    int fleet_id = -1;
    Shared<ShipPurchaseDefinition> purchaseDefinition;
};

} // namespace Com::Brenmoor::Talvane::Windows::Shipyard
