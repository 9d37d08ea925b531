/*
 * Keeps the fixed table of achievements and derives from it both the map of ids and the text list
 * shown to the player. The list joins that table with the progress and unlocks recorded under the
 * vendor's ids, not under the game's names. It is built afresh for each showing, so it reflects
 * what has been reported up to then.
 */
#include "sandbox/vendors/ScriptedGameServices.h"

#include "base/Format.h"
#include "ui/text/Translation.h"

namespace Com::Brenmoor::Talvane::Sandbox {

const std::vector<ScriptedGameServices::Achievement>& ScriptedGameServices::Achievements() {
    static const std::vector<Achievement> achievements{
        {"intro", "sandbox.ach.intro", "First Command", 0},
        {"battles", "sandbox.ach.battles", "Battle Hardened", 50},
        {"fleets", "sandbox.ach.fleets", "Admiral of Five", 5},
        {"standbyFleets", "sandbox.ach.standby", "Ready Reserve", 10},
        {"corporation", "sandbox.ach.corporation", "Joined the Ranks", 0},
        {"research", "sandbox.ach.research", "Scholar of the Stars", 0},
        {"hullUpgrade", "sandbox.ach.hull", "Stronger Hull", 0},
        {"subsystem", "sandbox.ach.subsystem", "Fitted Out", 0},
        {"legendary", "sandbox.ach.legendary", "Legend Found", 0},
        {"fleetStrength", "sandbox.ach.strength", "Overwhelming Force", 0},
        {"outpostAssault", "sandbox.ach.outpost", "Outpost Breaker", 0},
        {"xenoAssault", "sandbox.ach.xeno", "Xeno Hunter", 0},
    };
    return achievements;
}

std::map<std::string, std::string, std::less<>> ScriptedGameServices::Ids() {
    std::map<std::string, std::string, std::less<>> ids{{"battleLeaderboard", LeaderboardId}};
    for (const Achievement& achievement : Achievements()) {
        // An achievement named battleLeaderboard would overwrite the leaderboard's entry, so names
        // in the table must differ from it and from each other.
        ids[achievement.name] = achievement.id;
    }
    return ids;
}

std::string ScriptedGameServices::AchievementList() const {
    std::string list;
    for (const Achievement& achievement : Achievements()) {
        // Stays in place only for an achievement without steps that has not been unlocked;
        // progress reported for such a one does not show.
        std::string state = Translation::TranslateString("{T:Vendor_Locked}");
        if (unlocked.contains(achievement.id)) {
            state = Translation::TranslateString("{T:Vendor_Unlocked}");
        } else if (achievement.steps > 0) {
            const auto done = progress.find(achievement.id);
            // Caps the count at the goal. For battles, with 50 steps, a progress of 12 gives
            // "12/50", none gives "0/50", and 60 becomes 50 and reads as unlocked, though the
            // unlocked set itself stays unchanged.
            const int steps = done == progress.end() ? 0 : std::min(done->second, achievement.steps);
            state = steps == achievement.steps ? Translation::TranslateString("{T:Vendor_Unlocked}")
                                               : Format("{0}/{1}", steps, achievement.steps);
        }
        // The line break goes before every entry but the first, so the list has none at its end.
        list += Format("{0}{1}: {2}", list.empty() ? "" : "\n", achievement.title, state);
    }
    return list;
}

void ScriptedGameServices::ShowAchievements() {
    ++timesShown;
    if (showList) {
        showList(Translation::TranslateString("{T:Vendor_Achievements}"), AchievementList());
    }
}

} // namespace Com::Brenmoor::Talvane::Sandbox
