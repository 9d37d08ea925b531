/*
 * Derives a fleet's damage, rating and repair cost by summing over its ships.
 */
#include "model/station/StationFleet.h"

#include "model/Exp.h"
#include "model/FindShared.h"
#include "model/Sum.h"

namespace Com::Brenmoor::Talvane {

int StationFleet::Damage() const {
    // Guards the divisions by the ship count below.
    if (IsEmpty()) {
        return 0;
    }
    const int total = Sum(ships, &Ship::repair);
    // Damage of 1, 0 and 0 gives 1, so `IsDamaged` notices even a single scratch.
    return total / ShipCount() + (total % ShipCount() > 0 ? 1 : 0);
}

int StationFleet::RatingLevel() const {
    return Exp::ShipExpToLevel(Sum(ships, &Ship::Rating));
}

Cost StationFleet::GetRepairCost() const {
    return Sum(ships, &Ship::GetRepairCost);
}

Shared<Ship> StationFleet::GetShip(int shipId) const {
    return FindShared(ships, &Ship::_id, shipId);
}

} // namespace Com::Brenmoor::Talvane
