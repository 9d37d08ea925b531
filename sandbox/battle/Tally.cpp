/*
 * Turns a fought battle into reports, results and repair figures for the ships at home.
 * CombatantsOf finds a fleet's ships by side and owner, in the order they were deployed, and
 * callers pair them by index with fleet.ships, so the two orders have to agree. The battle is only
 * read; BringHomeDamaged alone writes, to the station's ships.
 */
#include "sandbox/battle/Tally.h"

namespace Com::Brenmoor::Talvane::Sandbox {

std::vector<const Combatant*> CombatantsOf(const Skirmish& battle, const FleetPlan& fleet) {
    std::vector<const Combatant*> fighting;
    for (const Combatant& ship : battle.Ships()) {
        if (ship.Core().Side == fleet.side && ship.entity->Owner() == fleet.owner) {
            fighting.push_back(&ship);
        }
    }
    return fighting;
}

int EffortOf(const Skirmish& battle, const FleetPlan& fleet) {
    int effort = 0;
    for (const Combatant* ship : CombatantsOf(battle, fleet)) {
        effort += ship->damageGiven + ship->repairGiven;
    }
    return effort;
}

int ScoreOf(const Skirmish& battle, const FleetPlan& fleet, bool won) {
    constexpr int EffortPerPoint = 40;
    constexpr int VictoryPoints = 50;
    // Whole points only: an effort of 1,999 gives 49, and a win makes that 99.
    return EffortOf(battle, fleet) / EffortPerPoint + (won ? VictoryPoints : 0);
}

BattleReportFleet ReportedFleet(const Skirmish& battle, const FleetPlan& fleet) {
    const BattlePlan& plan = battle.Plan();
    BattleReportFleet reported{
        .owner = fleet.owner,
        .side = fleet.side,
        .state = battle.HasSurvivors(fleet.owner) ? FleetState::Survived : FleetState::Destroyed,
        .corporationId = fleet.side == BattleSide::Attacker ? plan.attackingCorpId : plan.defendingCorpId,
    };
    const std::vector<const Combatant*> fighting = CombatantsOf(battle, fleet);
    // A fleet that has not warped in has no combatants, so the shorter of the two lengths ends the
    // pairing.
    for (std::size_t index = 0; index < std::min(fighting.size(), fleet.ships.size()); ++index) {
        const Combatant& ship = *fighting[index];
        reported.ships.push_back({.ship = MakeShared<Ship>(fleet.ships[index]),
                                  .damageGiven = ship.damageGiven,
                                  .damageTaken = ship.damageTaken,
                                  .repairGiven = ship.repairGiven,
                                  .destroyed = !ship.IsAlive()});
    }
    int sideEffort = 0;
    int sideFleets = 0;
    // With efforts of 300 and 100 on one side, the shares are 0.75 and 0.25. The fleet has to be
    // one of the plan's, or sideFleets could stay at zero.
    for (const FleetPlan& other : plan.fleets) {
        if (other.side == fleet.side) {
            sideEffort += EffortOf(battle, other);
            ++sideFleets;
        }
    }
    // A side that did nothing at all shares the credit evenly.
    reported.contribution = sideEffort > 0 ? Ratio(EffortOf(battle, fleet), sideEffort) : Ratio(1, sideFleets);
    return reported;
}

BattleResult ResultOf(const Skirmish& battle, const FleetPlan& fleet) {
    constexpr int ExpPerShip = 140;
    // The battle must have its result by now, since the optional is read unchecked.
    BattleResult result{
        .timeStamp = battle.Result()->timeStamp,
        .state = battle.Result()->state,
        .fleet = battle.HasSurvivors(fleet.owner) ? FleetState::Survived : FleetState::Destroyed,
        .side = fleet.side,
    };
    result.score = ScoreOf(battle, fleet, result.WasVictory());
    if (result.WasVictory()) {
        result.rewards = battle.Plan().rewards;
        for (const FleetPlan& other : battle.Plan().fleets) {
            // Goes by the plan, whether or not the ships arrived or were destroyed: six enemy
            // ships give 840.
            const int beaten = other.side != fleet.side ? static_cast<int>(other.ships.size()) : 0;
            result.exp += ExpPerShip * beaten;
        }
    }
    return result;
}

int RepairAfter(const Combatant& fought, const Ship& flown) {
    const BattleEntityCoreComponent& core = fought.Core();
    if (!fought.IsAlive()) {
        return StationFleet::DestroyedDamage;
    }
    // Unchanged health keeps the old figure as it was, untouched by rounding. The check on
    // MaxHealth guards the division below.
    if (core.MaxHealth <= 0 || core.Health == fought.healthAtArrival) {
        return flown.repair;
    }
    // In whole percent of the hull, rounded up, so that a scratch still shows. Whatever allies restored counts too,
    // but never makes a ship that lost hull come home better than it went, nor a mended one worse.
    const int lost = 100 - 100 * core.Health / core.MaxHealth;
    // A ship that set out with 20, arrived at 800 of 1000 and ended at 700 gets 30. Had allies
    // brought it up to 900 instead, it would get 10.
    const int after =
        core.Health < fought.healthAtArrival ? std::max(lost, flown.repair) : std::min(lost, flown.repair);
    // Keeps a survivor below the figure that stands for a destroyed ship.
    return std::clamp(after, 0, StationFleet::DestroyedDamage - 1);
}

void BringHomeDamaged(const Skirmish& battle, const FleetPlan& fleet, Station& home) {
    const std::vector<const Combatant*> fighting = CombatantsOf(battle, fleet);
    for (std::size_t index = 0; index < std::min(fighting.size(), fleet.ships.size()); ++index) {
        // A plan may fly ships that the station does not hold, such as a fleet made up by hand; they need nothing.
        if (const Shared<Ship> ship = home.fleetBay.ships.ValueOr(std::to_string(fleet.ships[index]._id))) {
            ship->repair = RepairAfter(*fighting[index], fleet.ships[index]);
        }
    }
}

std::optional<BattleSide> LoserOf(BattleState outcome) {
    if (outcome == BattleState::Draw) {
        return std::nullopt;
    }
    // Whatever is neither a draw nor a win for the attackers counts as their loss.
    return outcome == BattleState::AttackerWin ? BattleSide::Defender : BattleSide::Attacker;
}

} // namespace Com::Brenmoor::Talvane::Sandbox
