#pragma once

#include <exception>
#include <string>

namespace Com::Brenmoor::Talvane {

struct IAPPurchaseInfo;
struct TrackableResourceFlow;

/// One analytics back end. It overrides the reports that its service collects, and so ignores the rest.
class IGameTracker {
public:
    virtual ~IGameTracker() = default;

    virtual void TrackException(const std::exception& /*error*/) {}
    virtual void TrackIAPInit(const std::string& /*reason*/) {}
    virtual void TrackInit() {}
    virtual void TrackOpen() {}
    virtual void TrackReview(const std::string& /*delay*/) {}
    virtual void TrackLink(const std::string& /*tag*/) {}
    virtual void TrackShare(const std::string& /*location*/) {}
    virtual void TrackGooglePlayGamesAchievementLink() {}
    virtual void TrackGooglePlayGamesLeaderboardLink() {}

    virtual void SetSignUp(const std::string& /*provider*/) {}
    virtual void SetUserId(const std::string& /*accountId*/) {}
    virtual void TrackConnectedStation() {}
    virtual void Auth_LoadStatus() {}
    virtual void Auth_NewVersion() {}
    virtual void Auth_PlatformAuth() {}
    virtual void Auth_Offline() {}
    virtual void Auth_Connect() {}
    virtual void Auth_PlatformLogin(bool /*success*/) {}
    virtual void Auth_Login() {}
    virtual void TrackRegisterClick() {}
    virtual void TrackRegisterInvalid(const std::string& /*reason*/) {}
    virtual void TrackRegisterValid() {}

    virtual void Track(const TrackableResourceFlow& /*resourceFlow*/) {}
    virtual void TrackPurchase(const IAPPurchaseInfo& /*info*/, bool /*wasValid*/) {}
    virtual void TrackTutorialStart(const std::string& /*id*/) {}
    virtual void TrackTutorialEnd(const std::string& /*id*/) {}
    virtual void TrackDroneDispatch(const std::string& /*droneId*/) {}
    virtual void TrackItemConsume(const std::string& /*itemId*/, int /*amount*/) {}
    virtual void TrackConverstaionStart() {}
    virtual void TrackMissionComplete(int /*id*/) {}
    virtual void TrackBountyAccept(const std::string& /*bountyId*/) {}
    virtual void TrackBountyComplete(const std::string& /*bountyId*/, bool /*wasComplete*/) {}
    virtual void TrackCollectAchievement(const std::string& /*achievementId*/, int /*achievementLevel*/) {}
    virtual void TrackCollectMission(int /*missionId*/, const std::string& /*tag*/) {}
};

} // namespace Com::Brenmoor::Talvane
