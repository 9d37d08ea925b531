#pragma once

#include "client/GameEventBehaviour.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class ShipIcon;
struct StationFleet;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Maps {

/// A fleet in brief: its name, strength and damage, and a picture for each of its three places. It follows the station.
class SmallFleetItem final : public GameEventBehaviour {
public:
    int fleet_id = 0;

    Ref<BaseTextDisplay> nameText;
    Ref<BaseTextDisplay> strengthText;
    Ref<BaseTextDisplay> repairText;
    Ref<ShipIcon> ship1;
    Ref<ShipIcon> ship2;
    Ref<ShipIcon> ship3;

    void Set(const StationFleet& fleet);

private:
    void OnStationUpdated() override;
};

} // namespace Com::Brenmoor::Talvane::Maps
