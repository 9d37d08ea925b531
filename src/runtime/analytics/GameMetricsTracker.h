/*
 * Declares the analytics back end that feeds the metrics service. Each override sends one event,
 * straight away and without keeping any state in the object. Reports that are not overridden, such
 * as TrackOpen, SetUserId and TrackException, end in the empty bodies of IGameTracker.
 */
#pragma once

#include "runtime/analytics/IGameTracker.h"

namespace Com::Brenmoor::Talvane {

/// Turns reports into the design, progression and resource events of the game analytics service.
class GameMetricsTracker final : public IGameTracker {
public:
    /// Starts the service.
    GameMetricsTracker();

    void TrackReview(const std::string& delay) override;
    void TrackLink(const std::string& tag) override;
    void TrackShare(const std::string& location) override;
    void TrackGooglePlayGamesAchievementLink() override;
    void TrackGooglePlayGamesLeaderboardLink() override;
    void TrackConnectedStation() override;
    void Auth_LoadStatus() override;
    void Auth_NewVersion() override;
    void Auth_PlatformAuth() override;
    void Auth_Offline() override;
    // The login steps take no arguments except for the platform login, whose outcome is reported
    // with it.
    void Auth_Connect() override;
    void Auth_PlatformLogin(bool success) override;
    void Auth_Login() override;
    void TrackRegisterClick() override;
    void TrackRegisterInvalid(const std::string& reason) override;
    void TrackRegisterValid() override;
    // The sign of the amount matters: below zero means spent, otherwise gained.
    void Track(const TrackableResourceFlow& resourceFlow) override;
    // Call it for rejected purchases too, with `wasValid` false.
    void TrackPurchase(const IAPPurchaseInfo& info, bool wasValid) override;
    void TrackTutorialStart(const std::string& id) override;
    // Pass the id given to TrackTutorialStart, since both are shortened in the same way.
    void TrackTutorialEnd(const std::string& id) override;
    void TrackDroneDispatch(const std::string& droneId) override;
    void TrackItemConsume(const std::string& itemId, int amount) override;
    void TrackMissionComplete(int id) override;
    void TrackBountyAccept(const std::string& bountyId) override;
    // Ends what TrackBountyAccept began, for success and failure alike.
    void TrackBountyComplete(const std::string& bountyId, bool wasComplete) override;
    void TrackCollectAchievement(const std::string& achievementId, int achievementLevel) override;
    // `missionId` is not sent.
    void TrackCollectMission(int missionId, const std::string& tag) override;
};

} // namespace Com::Brenmoor::Talvane
