#pragma once

#include "model/battles/BattleReport.h"
#include "model/station/Station.h"
#include "sandbox/battle/Skirmish.h"
#include "world/battle/BattleResult.h"

namespace Com::Brenmoor::Talvane::Sandbox {

// What a battle's ships did, as its reports and its results count it, for live battles and remembered ones alike.

/// The ships of the fleet as they fought, in the fleet's order, which is the order in which they entered.
std::vector<const Combatant*> CombatantsOf(const Skirmish& battle, const FleetPlan& fleet);
/// What the fleet's ships dealt to enemies and restored to allies.
int EffortOf(const Skirmish& battle, const FleetPlan& fleet);
/// Each ship with what it dealt, took and repaired, so that what one side gave is what the other took. The fleet's
/// contribution is its share of its side's effort.
BattleReportFleet ReportedFleet(const Skirmish& battle, const FleetPlan& fleet);
/// The score a fleet earns in a battle, by the same rule for every commander: a point for each 40 of damage dealt or
/// repaired, and 50 more for a victory.
int ScoreOf(const Skirmish& battle, const FleetPlan& fleet, bool won);
/// What the fleet of a player who gives its orders earned: its score, and, when its side won, experience for each
/// enemy ship and the battle's rewards.
BattleResult ResultOf(const Skirmish& battle, const FleetPlan& fleet);
/// The repair that a ship of the plan needs after the battle: what it came in needing, and what it lost there besides;
/// a ship destroyed there needs all. A ship that took no hit on its hull needs no more than before.
int RepairAfter(const Combatant& fought, const Ship& flown);
/// Marks on the station's ships of the fleet the repair that each now needs (`RepairAfter`). Every battle leaves its
/// fleets so, whoever flies them.
void BringHomeDamaged(const Skirmish& battle, const FleetPlan& fleet, Station& home);
/// None for a draw.
std::optional<BattleSide> LoserOf(BattleState outcome);

} // namespace Com::Brenmoor::Talvane::Sandbox
