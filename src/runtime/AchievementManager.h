#pragma once

#include <cstdint>
#include <string_view>

namespace Com::Brenmoor::Talvane {

/// Reports progress to the player's gaming account, if they are signed in to one. The game never depends on it: results
/// are ignored and failures dropped. The quoted names are the keys of `gameServicesIds` in the configuration.
class AchievementManager {
public:
    static bool CanReport();
    static void ShowAchievements();
    /// The gaming account's own screen of the "battleLeaderboard". False, showing nothing, without an account.
    static bool ShowLeaderboard();
    /// Whether there is a leaderboard screen to show.
    static bool HasLeaderboard();

    // These four do nothing for a value of 0 or less.
    static void ReportBattleScore(std::int64_t score);
    static void IncrementBattleAchievement(int steps) { RaiseProgress("battles", steps, 50); }
    static void IncrementFleetsAchievement(int steps) { RaiseProgress("fleets", steps, 5); }
    static void IncrementStandbyFleetsAchievement(int steps) { RaiseProgress("standbyFleets", steps, 10); }

    static void UnlockIntroAchievement() { Unlock("intro"); }
    static void UnlockCorporationAchievement() { Unlock("corporation"); }
    static void UnlockLegendaryAchievement() { Unlock("legendary"); }
    static void UnlockReseachAchievement() { Unlock("research"); }
    static void UnlockHullUpgradeAchievement() { Unlock("hullUpgrade"); }
    static void UnlockFleetStrengthAchievement() { Unlock("fleetStrength"); }
    static void UnlockSubsystemAchievement() { Unlock("subsystem"); }
    static void UnlockOutpostAssaultAchievement() { Unlock("outpostAssault"); }
    static void UnlockXenoAssaultAchievement() { Unlock("xenoAssault"); }

private:
    static void RaiseProgress(std::string_view achievement, int steps, int stepCap);
    static void Unlock(std::string_view achievement);
};

} // namespace Com::Brenmoor::Talvane
