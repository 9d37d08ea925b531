#pragma once

#include "ui/windows/GameEventWindow.h"

namespace Com::Brenmoor::Talvane {
struct Ship;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Shipyard {

class ShipFittingBuildWindow;

/// Holds the fitting editor for one ship. It closes once the ship's fleet is busy, which is what a build does, and
/// its close leads on to the fleets, or a new player to the galaxy map.
class ShipFittingWindow : public GameEventWindow {
public:
    Ref<ShipFittingBuildWindow> idleView;
    int fleet_id = -1;

    void SetShip(int fleetId, const Ship& ship);
    void Close() override;

protected:
    void OnEnable() override;
    void OnStationUpdated() override;
};

} // namespace Com::Brenmoor::Talvane::Windows::Shipyard
