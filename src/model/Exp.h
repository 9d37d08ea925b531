#pragma once

namespace Com::Brenmoor::Talvane {

/// The level curves. Drones and fleets start at level 0, ships at level 1; a negative argument counts as none.
class Exp {
public:
    static int DroneExpToLevel(int exp);
    static int DroneLevelToExp(int level);
    static int FleetExpToLevel(int exp);
    static int FleetLevelToExp(int level);
    static int ShipExpToLevel(int exp);
};

} // namespace Com::Brenmoor::Talvane
