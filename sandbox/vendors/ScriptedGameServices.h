#pragma once

#include "platform/services/GameServices.h"

#include <map>
#include <set>

namespace Com::Brenmoor::Talvane::Sandbox {

/// A gaming account that answers inside the call and remembers what it is told.
class ScriptedGameServices final : public GameServices {
public:
    bool IsAvailable() const override { return true; }
    void Initialise(const GameServicesOptions& given) override { options = given; }

    void SignIn(std::function<void(bool)> onComplete) override {
        isSignedIn = acceptsSignIn;
        onComplete(isSignedIn);
    }
    bool IsSignedIn() const override { return isSignedIn; }
    std::optional<std::string> UserName() const override { return isSignedIn ? std::optional(userName) : std::nullopt; }

    std::string ServerAuthCode() const override { return isSignedIn ? authCode : ""; }
    void RequestServerAuthCode(std::function<void(std::string)> onComplete) override { onComplete(ServerAuthCode()); }

    void ReportScore(const std::string& leaderboardId, std::int64_t score) override { scores[leaderboardId] = score; }
    void RaiseProgress(const std::string& achievementId, int steps) override {
        progress[achievementId] = std::max(progress[achievementId], steps);
    }
    void Unlock(const std::string& achievementId) override { unlocked.insert(achievementId); }
    void ShowAchievements() override { ++timesShown; }
    void ShowLeaderboard(const std::string& leaderboardId) override { leaderboardsShown.push_back(leaderboardId); }

    bool acceptsSignIn = true;
    bool isSignedIn = false;
    std::string userName = "Commander";
    /// The sandbox's account service takes this for the player's identity.
    std::string authCode = "sandbox-player";

    std::optional<GameServicesOptions> options;
    std::map<std::string, std::int64_t> scores;
    std::map<std::string, int> progress;
    std::set<std::string> unlocked;
    int timesShown = 0;
    std::vector<std::string> leaderboardsShown;
};

} // namespace Com::Brenmoor::Talvane::Sandbox
