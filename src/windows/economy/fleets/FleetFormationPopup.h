/*
 * Shows the formations as icons and sends the chosen one for the fleet id held here, so SetFleet
 * must come before a choice.
 */
#pragma once

#include "ui/windows/GameEventWindow.h"

namespace Com::Brenmoor::Talvane::Windows::Fleets {

class FleetFormationIcon;

/// Offers a fleet the six formations.
class FleetFormationPopup : public GameEventWindow {
public:
    static constexpr int FormationCount = 6;

    // Must hold at least FormationCount icons, in the order of the table.
    std::vector<Ref<FleetFormationIcon>> formations;

    void SetFleet(int fleetId) { fleet_id = fleetId; }

protected:
    void OnEnable() override;

private:
    void Choose(FleetFormationIcon& icon);

    int fleet_id = 0;
};

} // namespace Com::Brenmoor::Talvane::Windows::Fleets
