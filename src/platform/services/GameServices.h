#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Com::Brenmoor {

struct GameServicesOptions {
    std::string clientId;
    std::vector<std::string> scopes;
    /// Whether signing in also fetches a code that our servers can exchange for the player's identity.
    bool requestServerAuthCode = false;
    bool forceCodeRefresh = false;
};

/// The player's gaming account with the device's vendor: sign-in, achievements and leaderboards. Callbacks may come
/// on any thread, also from inside the call.
class GameServices {
public:
    virtual ~GameServices() = default;

    /// False where the device has no such account at all, so that nothing offers to link one.
    virtual bool IsAvailable() const = 0;
    virtual void Initialise(const GameServicesOptions& options) = 0;

    virtual void SignIn(std::function<void(bool success)> onComplete) = 0;
    virtual bool IsSignedIn() const = 0;
    virtual std::optional<std::string> UserName() const = 0;

    /// The one-time code obtained at sign-in; empty if there is none.
    virtual std::string ServerAuthCode() const = 0;
    /// Authenticates again for a fresh code, which is empty on failure.
    virtual void RequestServerAuthCode(std::function<void(std::string code)> onComplete) = 0;

    virtual void ReportScore(const std::string& leaderboardId, std::int64_t score) = 0;
    /// Never lowers the stored progress.
    virtual void RaiseProgress(const std::string& achievementId, int steps) = 0;
    virtual void Unlock(const std::string& achievementId) = 0;
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
};

} // namespace Com::Brenmoor
