/*
 * Derives a ship's limits, multipliers, rating and prices from what is fitted to it. The ship
 * stores ids and fitted parts, while base values come from the codex through `Definition` at each
 * call. Nearly all derived stats pass through `GetBonuses`, which totals one effect over the hull
 * and its fittings; `GetBonusesMulti` and `GetBonus` then turn that total into a multiplier or a
 * final amount. The codex therefore has to be loaded before any of these are asked for. Only
 * `Read` and `ToMessage` manage without it.
 */
#include "model/ships/Ship.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "model/Exp.h"
#include "model/Percent.h"
#include "model/Sum.h"
#include "model/codex/CodexDefinition.h"
#include "net/messaging/MessageDictionary.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane {

namespace {

/// The effects behind a multiplier that depends on the type of damage.
struct TypedEffects {
    ShipEffect all;
    ShipEffect impact;
    ShipEffect energy;
    ShipEffect explosive;
    /// Repairs gain nothing from `all`.
    std::optional<ShipEffect> repair;
};

constexpr TypedEffects RangeEffects{
    .all = ShipEffect::RangeBoostPercent,
    .impact = ShipEffect::RangeBoostImpactPercent,
    .energy = ShipEffect::RangeBoostEnergyPercent,
    .explosive = ShipEffect::RangeBoostExplosivePercent,
    .repair = ShipEffect::BoostRepairRangePercent,
};
constexpr TypedEffects DamageEffects{
    .all = ShipEffect::DamageBoostPercent,
    .impact = ShipEffect::DamageBoostImpactPercent,
    .energy = ShipEffect::DamageBoostEnergyPercent,
    .explosive = ShipEffect::DamageBoostExplosivePercent,
    .repair = ShipEffect::BoostRepairPercent,
};
// There is no repair effect here, so `TypedMulti` gives 1 for repairs.
constexpr TypedEffects ResistEffects{
    .all = ShipEffect::ResistAllPercent,
    .impact = ShipEffect::ResistImpactPercent,
    .energy = ShipEffect::ResistEnergyPercent,
    .explosive = ShipEffect::ResistExplosivePercent,
};

float TypedMulti(const Ship& ship, DamageType type, const TypedEffects& effects) {
    const float base = ship.GetBonusesMulti(effects.all);
    // Taking off 1 makes the two boosts add up instead of compounding: 1.2 and 1.1 give 1.3, not
    // 1.32.
    const auto baseAnd = [&](ShipEffect typed) { return base + ship.GetBonusesMulti(typed) - 1; };
    switch (type) {
    case DamageType::Impact:
        return baseAnd(effects.impact);
    case DamageType::Energy:
        return baseAnd(effects.energy);
    case DamageType::Explosive:
        return baseAnd(effects.explosive);
    case DamageType::Repair:
        return effects.repair ? ship.GetBonusesMulti(*effects.repair) : 1;
    default:
        // `Xeno` has no effect of its own and gets only the general boost.
        return base;
    }
}

/// Adds up what `getValue` takes from the definition of each hardpoint.
template <typename GetValue>
auto SumHardpoints(const std::vector<std::string>& ids, GetValue getValue) {
    using Value = std::remove_cvref_t<std::invoke_result_t<GetValue, const HardpointDefinition&>>;
    return Sum(ids, [&](const std::string& id) {
        // An empty id is a free slot and adds a zero value. Other ids must have a definition, as
        // the result is dereferenced at once.
        return id.empty() ? Value{} : std::invoke(getValue, *CodexDefinition::GetHardpointDefinition(id));
    });
}

/// What is left of `wanted` after taking out one equal entry for each of `fitted`.
template <typename T>
std::vector<T> NotYetFitted(std::vector<T> wanted, const std::vector<T>& fitted) {
    // Entries are matched one for one, so duplicates count: wanted a, a, b with fitted a, c leaves
    // a, b. Fitted entries that are no longer wanted are passed over.
    for (const T& item : fitted) {
        if (const auto kept = std::ranges::find(wanted, item); kept != wanted.end()) {
            wanted.erase(kept);
        }
    }
    return wanted;
}

// A null entry becomes an empty id instead of being dropped, which keeps the later hardpoints in
// their slots.
std::string TextOrEmpty(const MessageEntry& entry) {
    return entry.AsNullable<std::string>().value_or("");
}

} // namespace

// A null hull becomes an empty string, and a missing list of cells an empty one. `ToMessage`
// writes the same keys, so a change to one needs the same change in the other.
Ship Ship::Read(const MessageDictionary& message) {
    return {
        ._id = message.Required<int>("i"),
        .hull = message.Nullable<std::string>("h").value_or(""),
        .name = message.Optional<std::string>("n"),
        .fleet = message.Required<int>("f"),
        .fleetIndex = message.Required<int>("fi"),
        .repair = message.Required<int>("r"),
        .hardpoints = message.Item("p").AsList().To(TextOrEmpty),
        .rigging = message.Optional<ShipRigging>("g"),
        .cells = message.Optional<std::vector<ShipRigging>>("c", {}),
        .subsystem = message.Optional<Subsystem>("s"),
    };
}

MessageDictionary Ship::ToMessage() const {
    MessageDictionary message{{"i", _id},         {"r", repair}, {"f", fleet},
                              {"fi", fleetIndex}, {"h", hull},   {"p", hardpoints}};
    message.AddUnlessNull("g", rigging).AddUnlessNull("s", subsystem);
    // No cells means no key, which `Read` turns back into an empty list.
    if (!cells.empty()) {
        message.Add("c", cells);
    }
    message.AddUnlessNull("n", name);
    return message;
}

// Looked up by `hull` at each call, so a new hull changes all derived values at once.
Shared<ShipDefinition> Ship::Definition() const {
    return CodexDefinition::GetShipDefinition(hull);
}

ShipHull Ship::Hull() const {
    return Definition()->hull;
}

int Ship::MaxWeaponHardpoints() const {
    return Definition()->weaponHardpoints;
}

int Ship::MaxFittingHardpoints() const {
    return Definition()->fittingHardpoints;
}

int Ship::MaxCpu() const {
    return Definition()->cpu;
}

// Only adds up the use; nothing here holds it to `MaxCpu`.
int Ship::CurrentCpu() const {
    return SumHardpoints(hardpoints, &HardpointDefinition::cpu);
}

// Totals one effect over the hull, hardpoints, rigging, cells and subsystem. Percentages from
// different sources are thus added before they become a multiplier. A new kind of fitting has to
// be added here to affect the stats.
int Ship::GetBonuses(ShipEffect type) const {
    int total = Definition()->bonuses.Get(type);
    total += SumHardpoints(hardpoints, [type](const HardpointDefinition& item) { return item.GetPassiveBonus(type); });
    total += rigging ? rigging->GetBonus(type) : 0;
    total += Sum(cells, [type](const ShipRigging& cell) { return cell.GetBonus(type); });
    total += subsystem ? subsystem->GetBonus(type) : 0;
    return total;
}

float Ship::GetBonusesMulti(ShipEffect type) const {
    return PercentMulti(GetBonuses(type));
}

// The additive bonus is applied first and so is multiplied as well: 1000 with 200 added and a
// multiplier of 1.1 gives 1320, not 1300.
int Ship::GetBonus(int amount, ShipEffect additive, ShipEffect multi) const {
    return SaturatingCast<int>(static_cast<float>(amount + GetBonuses(additive)) * GetBonusesMulti(multi));
}

int Ship::MaxHealth() const {
    return GetBonus(Definition()->health, ShipEffect::HealthBoostAdditive, ShipEffect::HealthBoostPercent);
}

int Ship::MaxShield() const {
    return GetBonus(Definition()->shield, ShipEffect::ShieldBoostAdditive, ShipEffect::ShieldBoostPercent);
}

// Unlike health and shield, this takes no bonuses.
int Ship::MaxEnergy() const {
    return Definition()->energyMax;
}

int Ship::EnergyGeneration() const {
    return GetBonus(Definition()->energyGeneration, ShipEffect::EnergyGenerationAdditive,
                    ShipEffect::EnergyGenerationPercent);
}

int Ship::ShieldGeneration() const {
    return GetBonus(Definition()->shieldGeneration, ShipEffect::ShieldGenerationAdditive,
                    ShipEffect::ShieldGenerationPercent);
}

float Ship::BattleMovementSpeed() const {
    return Definition()->battleMovementSpeed * GetBonusesMulti(ShipEffect::BattleSpeedBoostPercent);
}

// Shares its effect with the movement speed, so one boost raises both.
float Ship::BattleRotationSpeed() const {
    return Definition()->battleRotationSpeed * GetBonusesMulti(ShipEffect::BattleSpeedBoostPercent);
}

float Ship::RangeMulti(DamageType type) const {
    return TypedMulti(*this, type, RangeEffects);
}

float Ship::DamageMulti(DamageType type) const {
    return TypedMulti(*this, type, DamageEffects);
}

// A multiplier in the same form as `DamageMulti`, so it is 1 without resist bonuses, not 0.
float Ship::DamageResistence(DamageType type) const {
    return TypedMulti(*this, type, ResistEffects);
}

// The subsystem adds bonuses but no rating.
int Ship::Rating() const {
    return Definition()->rating + (rigging ? rigging->Rating() : 0) + Sum(cells, &ShipRigging::Rating) +
           SumHardpoints(hardpoints, &HardpointDefinition::rating);
}

int Ship::RatingLevel() const {
    return Exp::ShipExpToLevel(Rating());
}

// Gives its answer in two parts: the items that the new fitting uses up are added to `consume`, on
// top of what it already holds, and the price of the new hardpoints is returned. The ship itself
// stays as it is.
Cost Ship::GetCost(const std::vector<std::string>& newHardpoints, const std::optional<ShipRigging>& newRigging,
                   const std::vector<ShipRigging>& newCells, Inventory& consume) const {
    // Slots are not compared, so moving a hardpoint to another one is free.
    std::vector<std::string> added = NotYetFitted(newHardpoints, hardpoints);
    // Emptied slots show up as added empty ids, which are no items and must not reach `consume`.
    std::erase(added, "");
    for (const std::string& id : added) {
        consume.Inc(id, 1);
    }
    // Taking the rigging off, or keeping an equal one, uses up nothing.
    if (newRigging && newRigging != rigging) {
        consume.Inc(newRigging->_id, 1);
    }
    for (const ShipRigging& cell : NotYetFitted(newCells, cells)) {
        consume.Inc(cell._id, 1);
    }
    // Rigging and cells count only as items in `consume`, not in this price.
    return SumHardpoints(added, &HardpointDefinition::cost);
}

Cost Ship::GetChangeCost(const std::optional<Subsystem>& newSubsystem) const {
    // This also covers a ship that has no subsystem and gets none.
    if (newSubsystem == subsystem) {
        return {};
    }
    const SubsystemCodex& prices = *CodexDefinition::instance->subsystemCodex;
    // Replacing a subsystem costs only the equipping of the new one; the price of removal, set by
    // the hull's category, applies when none follows.
    return newSubsystem ? prices.GetEquipcost(*newSubsystem) : prices.GetUnequipCost(Definition()->category);
}

Cost Ship::GetRepairCost() const {
    const CodexDefinition& codex = *CodexDefinition::instance;
    // A hull without a repair cost adds nothing, but its hardpoints still count at their full
    // price.
    const Cost whole = CodexDefinition::GetHullRepairCost(hull).value_or(Cost{}) +
                       SumHardpoints(hardpoints, &HardpointDefinition::cost);
    // `repair` is the share that needs repairing, so a higher value costs more. At 50 percent, a
    // time multiplier of 0.5 turns a whole time of 400 into 100.
    const float damage = PercentFraction(repair);
    return {
        .time = SaturatingCast<int>(damage * codex.shipRepairTimeMulti * static_cast<float>(whole.time)),
        .items = whole.items * (codex.shipRepairCostMulti * damage),
    };
}

std::string Ship::ToString() const {
    return Format("[Ship _id:{0} fleet:{1} fleetIndex:{2} definition:{3}]", _id, fleet, fleetIndex, hull);
}

} // namespace Com::Brenmoor::Talvane
