#pragma once

#include "platform/services/GameServices.h"

#include <map>
#include <set>
#include <string_view>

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
    /// Counts the call, and shows the list where there is a way to show it.
    void ShowAchievements() override;
    void ShowLeaderboard(const std::string& leaderboardId) override { leaderboardsShown.push_back(leaderboardId); }

    /// What the vendor's console lists for the game: the game's name for it, the vendor's id and title, and the steps
    /// to unlock it, none for one that is simply unlocked.
    struct Achievement {
        const char* name;
        const char* id;
        const char* title;
        int steps;
    };
    static const std::vector<Achievement>& Achievements();
    static constexpr const char* LeaderboardId = "sandbox.board.battles";
    /// The game's names of the achievements and of the leaderboard, with the ids that they have here.
    static std::map<std::string, std::string, std::less<>> Ids();

    /// The vendor's list, one achievement a line, with how far the player is.
    std::string AchievementList() const;

    /// Shows a title and a list over the game, as the vendor's own screen does.
    std::function<void(const std::string& title, const std::string& list)> showList;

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
