#pragma once

#include "base/Shared.h"
#include "model/Cost.h"
#include "model/ships/DamageType.h"
#include "model/ships/ShipHull.h"
#include "model/ships/ShipRigging.h"
#include "model/ships/Subsystem.h"
#include "net/messaging/MessageFwd.h"

#include <optional>
#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

struct ShipDefinition;

/// One ship: a hull and what is fitted to it. It holds only ids, and works out every number from the shared codex
/// when asked, so an id that the codex does not know makes those getters throw. A copy is independent of its source.
struct Ship {
    static constexpr int NoFleetIndex = -1;
    /// The id of a ship that a window makes only to preview a hull.
    static constexpr int PreviewId = -1;
    /// The longest name that the ship's name field takes, in UTF-16 units. The server refuses a longer one.
    static constexpr int LongestName = 24;

    int _id = PreviewId;
    /// The id of the hull's `ShipDefinition`.
    std::string hull;
    std::optional<std::string> name;
    /// The index of its fleet, or `NoFleetIndex` in the hangar.
    int fleet = NoFleetIndex;
    /// Its slot in that fleet.
    int fleetIndex = NoFleetIndex;
    /// Damage in percent: 0 is intact, 100 destroyed.
    int repair = 0;
    /// The item ids of the weapons and fittings. An empty id stands for nothing.
    std::vector<std::string> hardpoints;
    std::optional<ShipRigging> rigging;
    std::vector<ShipRigging> cells;
    std::optional<Subsystem> subsystem;

    static Ship Read(const MessageDictionary& message);
    MessageDictionary ToMessage() const;

    bool IsInFleet() const { return fleet != NoFleetIndex; }
    bool IsInHanger() const { return fleet == NoFleetIndex; }

    Shared<ShipDefinition> Definition() const;
    ShipHull Hull() const;
    int MaxWeaponHardpoints() const;
    int MaxFittingHardpoints() const;
    int MaxCpu() const;
    int CurrentCpu() const;

    /// The total of one effect over the hull and everything fitted.
    int GetBonuses(ShipEffect type) const;
    /// That total, a percentage, as a multiplier.
    float GetBonusesMulti(ShipEffect type) const;
    /// `amount` raised first by a flat bonus and then by a percentage, truncated.
    int GetBonus(int amount, ShipEffect additive, ShipEffect multi) const;

    int MaxHealth() const;
    int MaxShield() const;
    int MaxEnergy() const;
    int EnergyGeneration() const;
    int ShieldGeneration() const;
    float BattleMovementSpeed() const;
    float BattleRotationSpeed() const;
    float RangeMulti(DamageType type) const;
    float DamageMulti(DamageType type) const;
    float DamageResistence(DamageType type) const;

    int Rating() const;
    /// The strength that players see.
    int RatingLevel() const;

    /// The price of a refit, in which only new hardpoints cost anything. Adds the items it takes to `consume`.
    Cost GetCost(const std::vector<std::string>& newHardpoints, const std::optional<ShipRigging>& newRigging,
                 const std::vector<ShipRigging>& newCells, Inventory& consume) const;
    /// The price of swapping the subsystem for another, or for none.
    Cost GetChangeCost(const std::optional<Subsystem>& newSubsystem) const;
    Cost GetRepairCost() const;

    bool operator==(const Ship&) const = default;
    std::string ToString() const;
};

} // namespace Com::Brenmoor::Talvane
