/*
 * Works out what changed between two states of a station and passes it on, popups to
 * NotificationFlags and milestones to AchievementManager. ReportStationProgress is the entry
 * point: it runs the comparisons, which need both states, and then the reports, which read the new
 * state alone. Each step goes through Attempt, so one that throws a standard exception is logged
 * and the rest still run. The steps keep no state of their own and do not depend on each other's
 * results.
 */
#include "client/managers/StationProgress.h"

#include "base/Numbers.h"
#include "base/Shared.h"
#include "client/managers/NotificationFlags.h"
#include "client/managers/StationManager.h"
#include "model/Exp.h"
#include "model/codex/CodexDefinition.h"
#include "model/ships/Ship.h"
#include "model/station/DailyMissions.h"
#include "model/station/DroneBay.h"
#include "model/station/Station.h"
#include "model/station/Stats.h"
#include "runtime/AchievementManager.h"
#include "runtime/StrippingLogger.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane {

namespace {

const StrippingLogger log = StrippingLogger::Create<StationManager>();

/// A new player passes this score by the end of the introduction.
constexpr int IntroScore = 100;

// The loop runs over pointers to members, so one body serves the three sizes. Experience gained
// within a level raises nothing; the popup is set only when the two totals fall in different
// levels.
void CompareDrones(const Station& before, const Station& after) {
    for (const auto size : {&DroneBay::expS, &DroneBay::expM, &DroneBay::expL}) {
        const int startExp = before.droneBay.*size;
        const int endExp = after.droneBay.*size;
        if (Exp::DroneExpToLevel(startExp) != Exp::DroneExpToLevel(endExp)) {
            NotificationFlags::DroneLevelUp = {startExp, endExp, "{T:Drones_LevelUp}"};
        }
    }
}

void CompareAchievements(const Station& before, const Station& after) {
    for (const auto& achievement : CodexDefinition::instance->achievementDefinitions) {
        const AchievementStanding was = StationManager::AchievementProgress(before, achievement->_id);
        const AchievementStanding is = StationManager::AchievementProgress(after, achievement->_id);
        // Unchanged achievements are passed on too, with equal percentages. The reward comes from
        // the new state, so it belongs to the level the player is working towards now.
        NotificationFlags::AddAchievementProgress(achievement->_id, was.percent, is.percent, is.reward);
    }
}

// Only a rise within an active goal counts. When progress falls, say from 3 to 0 because the goal
// started afresh, nothing is reported.
void CompareDailyGoal(const Station& before, const Station& after) {
    const DailyMissions& was = before.dailyMissions;
    const DailyMissions& is = after.dailyMissions;
    // A goal that the codex does not know has no requirement to measure against.
    if (!was.goalActive || !is.goalActive || was.goalProgress >= is.goalProgress || !is.CurrentGoal()) {
        return;
    }
    // Both percentages use the requirement of the new state's league, which keeps them on one
    // scale even if the league changed in between. With a requirement of 20, a step from 5 to 10
    // is reported as 25 and 50.
    const int requirement = is.GetGoalRequirement(after.League());
    const auto percent = [&](int progress) { return SaturatingCast(Ratio(progress, requirement) * 100); };
    NotificationFlags::AddDailyGoalProgress(percent(was.goalProgress), percent(is.goalProgress));
}

void CompareBattles(const Station& before, const Station& after) {
    if (const auto battles = after.stats.GetStat(Stats::TotalBattles);
        battles != before.stats.GetStat(Stats::TotalBattles)) {
        // The service receives the new total and not the difference: going from 40 battles to 41
        // passes 41.
        AchievementManager::IncrementBattleAchievement(static_cast<int>(battles));
    }
    if (const auto score = after.stats.GetStat(Stats::HighestBattleScore);
        score != before.stats.GetStat(Stats::HighestBattleScore)) {
        AchievementManager::ReportBattleScore(static_cast<int>(score));
    }
}

// The rest is reported for every station, changed or not: the game services ignore what they already know.

void ReportMilestones(const Station& station) {
    // The bound itself is excluded: 100 unlocks nothing, 101 does.
    if (station.score > IntroScore) {
        AchievementManager::UnlockIntroAchievement();
    }
    if (station.corporation) {
        AchievementManager::UnlockCorporationAchievement();
    }
    if (station.stats.GetStat(Stats::ItemsCollectedLegendary) >= 1) {
        AchievementManager::UnlockLegendaryAchievement();
    }
    if (!station.research.empty()) {
        AchievementManager::UnlockReseachAchievement();
    }
}

void ReportFleetCap(const Station& station) {
    AchievementManager::IncrementFleetsAchievement(station.FleetCap());
}

// A missing codex or a hull it does not list counts as not upgraded. That way ReportShips goes on
// to its subsystem test instead of stopping at an exception.
bool HasUpgradedHull(const Shared<Ship>& ship) {
    const auto& codex = CodexDefinition::instance;
    const auto* hull = codex ? codex->shipDefinitions.Find(ship->hull) : nullptr;
    return hull && (*hull)->mark != 1;
}

void ReportShips(const Station& station) {
    AchievementManager::IncrementStandbyFleetsAchievement(station.fleetBay.HangerUsedSpace());
    const auto ships = station.fleetBay.ships.Values();
    if (std::ranges::any_of(ships, HasUpgradedHull)) {
        AchievementManager::UnlockHullUpgradeAchievement();
    }
    if (std::ranges::any_of(ships, [](const Shared<Ship>& ship) { return ship->subsystem.has_value(); })) {
        AchievementManager::UnlockSubsystemAchievement();
    }
}

// Takes any number of stations, so the same guard serves steps with two states and steps with one.
template <class Step, class... Stations>
void Attempt(Step step, const Stations&... stations) {
    try {
        step(stations...);
    } catch (const std::exception& error) {
        log.Warn(error);
    }
}

} // namespace

void ReportStationProgress(const Station& before, const Station& after) {
    // The list needs functions of one signature, which is why the two kinds of step have a loop
    // each. A new step only has to be added to the matching list.
    for (const auto compare : {CompareDrones, CompareAchievements, CompareDailyGoal, CompareBattles}) {
        Attempt(compare, before, after);
    }
    for (const auto report : {ReportMilestones, ReportFleetCap, ReportShips}) {
        Attempt(report, after);
    }
}

} // namespace Com::Brenmoor::Talvane
