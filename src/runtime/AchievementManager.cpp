/*
 * Passes achievements, scores and screen requests to the current gaming account. Each such call
 * goes through IfSignedIn, which skips it without a signed-in account and swallows standard
 * exceptions, including the one for a name that has no configured id.
 */
#include "runtime/AchievementManager.h"

#include "platform/Configuration.h"
#include "platform/services/GameServices.h"
#include "platform/services/VendorServices.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane {
namespace {

GameServices& Services() {
    return *VendorServices::Current().gameServices;
}

/// Throws for a name that the configuration lacks.
const std::string& IdOf(std::string_view name) {
    return Configuration::Current().gameServicesIds.at(std::string(name));
}

// Runs the call before returning, so the lambdas may capture locals by reference.
template <class Call>
void IfSignedIn(Call call) {
    try {
        if (AchievementManager::CanReport()) {
            call();
        }
    } catch (const std::exception&) {
        // A lost report costs the player nothing in the game.
    }
}

} // namespace

bool AchievementManager::CanReport() {
    return Services().IsSignedIn();
}

void AchievementManager::ShowAchievements() {
    IfSignedIn([] { Services().ShowAchievements(); });
}

bool AchievementManager::ShowLeaderboard() {
    bool isShown = false;
    IfSignedIn([&] {
        Services().ShowLeaderboard(IdOf("battleLeaderboard"));
        // Reached only if nothing above threw, so a failed attempt still returns false.
        isShown = true;
    });
    return isShown;
}

bool AchievementManager::HasLeaderboard() {
    return CanReport() && Configuration::Current().gameServicesIds.contains("battleLeaderboard");
}

void AchievementManager::ReportBattleScore(std::int64_t score) {
    if (score > 0) {
        IfSignedIn([&] { Services().ReportScore(IdOf("battleLeaderboard"), score); });
    }
}

void AchievementManager::RaiseProgress(std::string_view achievement, int steps, int stepCap) {
    if (steps > 0) {
        // Progress stops at the cap: 73 battles with a cap of 50 are reported as 50.
        IfSignedIn([&] { Services().RaiseProgress(IdOf(achievement), std::min(steps, stepCap)); });
    }
}

void AchievementManager::Unlock(std::string_view achievement) {
    IfSignedIn([&] { Services().Unlock(IdOf(achievement)); });
}

} // namespace Com::Brenmoor::Talvane
