#pragma once

#include <exception>
#include <optional>
#include <string>

namespace Com::Brenmoor::Talvane {

struct DeviceInfo;
struct IAPPurchaseInfo;
struct TrackableResourceFlow;

/// The one way to report what the player does. A report goes to every registered back end, and most also go to the
/// platform's own analytics. Reports made before the back ends are ready are held, and then sent once, in order. Main
/// thread only.
class Tracking {
public:
    /// Registers the back ends. They are ready once the platform's services are, or after five minutes without them.
    static void Init();

    /// Names this installation for good.
    static std::string TrackingGUID();
    static void SetTrackingGUID(const std::string& id);
    /// The advertising identifier, if the platform has given one. Never an empty text.
    static std::optional<std::string> DeviceResettableGUID();
    static DeviceInfo GetDeviceInfo();

    // The app and its services.

    static void TrackException(const std::exception& error);
    static void TrackIAPInit(const std::string& reason);
    static void TrackOpen();
    static void TrackReview(const std::string& delay);
    static void TrackLink(const std::string& tag);
    static void TrackShare(const std::string& location);
    static void TrackGooglePlayGamesAchievementLink();
    static void TrackGooglePlayGamesLeaderboardLink();

    // Signing in.

    static void SetSignUp(const std::string& provider);
    static void SetUserId(const std::string& accountId);
    static void TrackConnectedStation();
    static void Auth_LoadStatus();
    static void Auth_NewVersion();
    static void Auth_PlatformAuth();
    static void Auth_Offline();
    static void Auth_Connect();
    static void Auth_PlatformLogin(bool success);
    static void Auth_Login();
    static void TrackRegisterClick();
    static void TrackRegisterInvalid(const std::string& reason);
    static void TrackRegisterValid();

    // Playing.

    static void Track(const TrackableResourceFlow& resourceFlow);
    static void TrackPurchase(const IAPPurchaseInfo& info, bool wasValid);
    static void TrackTutorialStart(const std::string& id);
    static void TrackTutorialEnd(const std::string& id);
    static void TrackDroneDispatch(const std::string& droneId);
    static void TrackItemConsume(const std::string& itemId, int amount);
    static void TrackConverstaionStart();
    static void TrackMissionComplete(int id);
    static void TrackBountyAccept(const std::string& bountyId);
    static void TrackBountyComplete(const std::string& bountyId, bool wasComplete);
    static void TrackCollectAchievement(const std::string& achievementId, int achievementLevel);
    static void TrackCollectMission(int missionId);

    // No back end collects these two.

    static void TrackMagicCodeClick() {}
    static void TrackItemForge(const std::string& /*forgeId*/, int /*amount*/) {}
};

} // namespace Com::Brenmoor::Talvane
