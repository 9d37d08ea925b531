#pragma once

#include "base/Shared.h"
#include "model/ships/Ship.h"
#include "model/station/FleetInfo.h"

#include <vector>

namespace Com::Brenmoor::Talvane {

/// One fleet with its ships gathered. It is built afresh whenever it is asked for, and shares the record and the
/// ships with the fleet bay.
struct StationFleet {
    static constexpr int MaxShips = 3;
    static constexpr int DestroyedDamage = 100;

    /// The fleet's index in the fleet bay.
    int _id = 0;
    Shared<FleetInfo> info;
    /// In the fleet bay's order, not by slot.
    std::vector<Shared<Ship>> ships;

    int ShipCount() const { return static_cast<int>(ships.size()); }
    bool IsEmpty() const { return ships.empty(); }
    bool IsFull() const { return ShipCount() >= MaxShips; }

    /// The average damage of the ships in percent, rounded up.
    int Damage() const;
    bool IsDamaged() const { return Damage() != 0; }
    bool IsDestroyed() const { return Damage() == DestroyedDamage; }
    bool IsFlightReady() const { return !IsEmpty() && !IsDestroyed(); }

    /// The strength that players see.
    int RatingLevel() const;
    /// Before the station's bonus: see `Station::GetFleetRepairCost`.
    Cost GetRepairCost() const;
    /// Empty when the ship is not in this fleet.
    Shared<Ship> GetShip(int shipId) const;
};

} // namespace Com::Brenmoor::Talvane
