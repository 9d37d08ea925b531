/*
 * Turns each report into calls on the registered back ends and, for many reports, a named event
 * for the platform's analytics. Init registers the first back end, asks after the event service
 * and waits for the services; RequestAdvertisingId then leads to TrackInit, either directly or
 * through OnAdvertisingId. Until TrackInit sets hasInit, InitWrap queues reports in pending;
 * afterwards it runs them at once. Report and CustomEvent share that queue, so a method's two
 * reports keep their order. The shared state has no lock, which is why it must stay on one thread.
 */
#include "runtime/analytics/Tracking.h"

#include "base/Format.h"
#include "base/Utf8.h"
#include "client/purchases/IAPPurchaseInfo.h"
#include "engine/scene/RunGuarded.h"
#include "model/TrackableResourceFlow.h"
#include "platform/services/AnalyticsServices.h"
#include "platform/services/VendorServices.h"
#include "runtime/CoroutineSurrigate.h"
#include "runtime/PlatformBuildSettings.h"
#include "runtime/ServicesHelper.h"
#include "runtime/StrippingLogger.h"
#include "runtime/analytics/AppEventsTracker.h"
#include "runtime/analytics/GameMetricsTracker.h"

namespace Com::Brenmoor::Talvane {
namespace {

const StrippingLogger log = StrippingLogger::Create<Tracking>();

// Read when a report is sent, not when it is made: a back end added while reports are held
// receives those too, and one added after the flush receives only what follows.
std::vector<std::unique_ptr<IGameTracker>> trackers;
// Init leaves this list alone, so reports made before Init are kept as well and go out with the
// first TrackInit.
std::vector<std::function<void()>> pending;
bool hasInit = false;
std::string advertisingId;

void InitWrap(std::function<void()> report) {
    if (hasInit) {
        report();
    } else {
        pending.push_back(std::move(report));
    }
}

/// Calls the operation on every back end, with copies of the arguments.
template <class Operation, class... Args>
void Report(Operation operation, Args... args) {
    InitWrap([=] {
        for (const auto& tracker : trackers) {
            std::invoke(operation, *tracker, args...);
        }
    });
}

/// For the platform's own analytics.
void CustomEvent(std::string name, AnalyticsParameters parameters = {}) {
    InitWrap([name = std::move(name), parameters = std::move(parameters)] {
        VendorServices::Current().usage->Send(name, parameters);
    });
}

void TrackInit() {
    log.InfoAlways("TrackInit");
    // Must come before the first Report. Otherwise the back ends' TrackInit would join the end of
    // pending and run after the held reports instead of ahead of them.
    hasInit = true;
    Report(&IGameTracker::TrackInit);
    // Taking the list out leaves pending empty, so a later TrackInit can't send these again. A
    // report made by one of them runs at once, since hasInit is already set.
    for (const auto& report : std::exchange(pending, {})) {
        RunGuarded("a held analytics report", report);
    }
    // The launch itself counts as an open, reported after the backlog.
    Tracking::TrackOpen();
}

// Adds the second back end once the service has answered, which may be before or after TrackInit.
// Without the service, the trackers stay as they are.
void OnEventServiceChecked(bool available) {
    log.InfoAlways(available ? "The event service is available" : "The event service is not available");
    if (!available) {
        return;
    }
    try {
        // Collection is switched on first: if this throws, the tracker is not added, and the error
        // goes to the back ends already registered.
        VendorServices::Current().events->SetCollectionEnabled(true);
        trackers.push_back(std::make_unique<AppEventsTracker>());
    } catch (const std::exception& error) {
        Tracking::TrackException(error);
    }
}

void CheckEventService() {
    log.InfoAlways("Checking the event service");
    try {
        VendorServices::Current().events->CheckAvailability([](bool available) {
            // The answer is moved to the main thread because OnEventServiceChecked changes
            // trackers, which reports iterate over there.
            CoroutineSurrigate::CallOnMainThread([available] { OnEventServiceChecked(available); });
        });
    } catch (const std::exception& error) {
        // Called from Init, this finds hasInit false, so the error waits in pending until
        // TrackInit.
        Tracking::TrackException(error);
    }
}

void OnAdvertisingId(const AdvertisingIdentity& identity) {
    log.InfoAlways(Format("AdvertisingId:{0} TrackingEnabled:{1} Error:{2}", identity.id, identity.trackingEnabled,
                          identity.error));
    // Stored before TrackInit, so that DeviceResettableGUID already has its answer when the back
    // ends start and the held reports go out.
    advertisingId = identity.id;
    TrackInit();
}

void RequestAdvertisingId() {
    log.InfoAlways("AwaitServicesInit.. Complete, Initing tracking.");
    // If the request is accepted, reports stay held until OnAdvertisingId is called. If it is
    // refused, no callback is counted on: TrackInit runs here and the identifier stays empty.
    if (!VendorServices::Current().usage->RequestAdvertisingId(OnAdvertisingId)) {
        log.InfoAlways("AsyncInit - Cant request");
        TrackInit();
    }
}

} // namespace

void Tracking::Init() {
    // A run that follows another in the same process reports through its own back ends, once its services answer.
    trackers.clear();
    // From here on reports are held again, until the new run reaches TrackInit.
    hasInit = false;
    advertisingId.clear();
    trackers.push_back(std::make_unique<GameMetricsTracker>());
    CheckEventService();
    log.InfoAlways("AsyncInit");
    ServicesHelper::AwaitServicesInit(RequestAdvertisingId);
}

std::optional<std::string> Tracking::DeviceResettableGUID() {
    return advertisingId.empty() ? std::nullopt : std::optional(advertisingId);
}

// The log gets the error itself, at once. The back ends get a std::runtime_error that carries only
// its text: passing `error` on would slice it to a plain std::exception and lose the message.
void Tracking::TrackException(const std::exception& error) {
    log.InfoAlways(Logger::Describe(error));
    // The original is gone by the time a held report is sent.
    Report(&IGameTracker::TrackException, std::runtime_error(error.what()));
}

void Tracking::TrackIAPInit(const std::string& reason) {
    Report(&IGameTracker::TrackIAPInit, reason);
}

void Tracking::TrackOpen() {
    Report(&IGameTracker::TrackOpen);
}

// The store and the delay become part of the event's name, so each pair of them is an event of its
// own rather than a parameter.
void Tracking::TrackReview(const std::string& delay) {
    Report(&IGameTracker::TrackReview, delay);
    CustomEvent(Format("review.{0}.{1}", PlatformBuildSettings::BuildStore(), delay));
}

void Tracking::TrackLink(const std::string& tag) {
    Report(&IGameTracker::TrackLink, tag);
    CustomEvent("link." + tag);
}

// Goes to the back ends only; no platform event is sent.
void Tracking::TrackShare(const std::string& location) {
    Report(&IGameTracker::TrackShare, location);
}

void Tracking::TrackGooglePlayGamesAchievementLink() {
    Report(&IGameTracker::TrackGooglePlayGamesAchievementLink);
    CustomEvent("gameservices.link.googleplayachievement");
}

void Tracking::TrackGooglePlayGamesLeaderboardLink() {
    Report(&IGameTracker::TrackGooglePlayGamesLeaderboardLink);
    CustomEvent("gameservices.link.googleplayleaderboard");
}

void Tracking::SetSignUp(const std::string& provider) {
    Report(&IGameTracker::SetSignUp, provider);
}

void Tracking::SetUserId(const std::string& accountId) {
    Report(&IGameTracker::SetUserId, accountId);
}

void Tracking::TrackConnectedStation() {
    Report(&IGameTracker::TrackConnectedStation);
    CustomEvent("connected.station");
}

void Tracking::Auth_LoadStatus() {
    Report(&IGameTracker::Auth_LoadStatus);
    CustomEvent("authflow.status");
}

void Tracking::Auth_NewVersion() {
    Report(&IGameTracker::Auth_NewVersion);
    CustomEvent("authflow.newversion");
}

void Tracking::Auth_PlatformAuth() {
    Report(&IGameTracker::Auth_PlatformAuth);
    CustomEvent("authflow.auth_flow_platformauth");
}

void Tracking::Auth_Offline() {
    Report(&IGameTracker::Auth_Offline);
    CustomEvent("authflow.offline");
}

void Tracking::Auth_Connect() {
    Report(&IGameTracker::Auth_Connect);
    CustomEvent("authflow.connect");
}

void Tracking::Auth_PlatformLogin(bool success) {
    Report(&IGameTracker::Auth_PlatformLogin, success);
    CustomEvent("authflow.platformlogin", {{"success", success}});
}

void Tracking::Auth_Login() {
    Report(&IGameTracker::Auth_Login);
    CustomEvent("authflow.login");
}

void Tracking::TrackRegisterClick() {
    Report(&IGameTracker::TrackRegisterClick);
    CustomEvent("authflow.register");
}

// Shares the event "account.register" with TrackRegisterValid; the success flag tells them apart,
// and only a failure carries a reason.
void Tracking::TrackRegisterInvalid(const std::string& reason) {
    Report(&IGameTracker::TrackRegisterInvalid, reason);
    CustomEvent("account.register", {{"success", false}, {"reason", reason}});
}

void Tracking::TrackRegisterValid() {
    Report(&IGameTracker::TrackRegisterValid);
    CustomEvent("account.register", {{"success", true}});
}

void Tracking::Track(const TrackableResourceFlow& resourceFlow) {
    Report(&IGameTracker::Track, resourceFlow);
}

void Tracking::TrackPurchase(const IAPPurchaseInfo& info, bool wasValid) {
    Report(&IGameTracker::TrackPurchase, info, wasValid);
}

void Tracking::TrackTutorialStart(const std::string& id) {
    Report(&IGameTracker::TrackTutorialStart, id);
    CustomEvent("tutorial.start", {{"id", id}});
}

void Tracking::TrackTutorialEnd(const std::string& id) {
    Report(&IGameTracker::TrackTutorialEnd, id);
    CustomEvent("tutorial.end", {{"id", id}});
}

// The drone is named in the event itself: "scout" gives "drone.dispatch.scout". The level is a
// fixed 0.
void Tracking::TrackDroneDispatch(const std::string& droneId) {
    Report(&IGameTracker::TrackDroneDispatch, droneId);
    CustomEvent("drone.dispatch." + droneId, {{"level", 0}});
}

void Tracking::TrackConverstaionStart() {
    Report(&IGameTracker::TrackConverstaionStart);
    CustomEvent("comms.converstion.start");
}

void Tracking::TrackMissionComplete(int id) {
    Report(&IGameTracker::TrackMissionComplete, id);
    CustomEvent("mission.complete", {{"missionId", id}});
}

void Tracking::TrackBountyAccept(const std::string& bountyId) {
    Report(&IGameTracker::TrackBountyAccept, bountyId);
    CustomEvent("bounty.accept", {{"bountyId", bountyId}});
}

void Tracking::TrackBountyComplete(const std::string& bountyId, bool wasComplete) {
    Report(&IGameTracker::TrackBountyComplete, bountyId, wasComplete);
    CustomEvent("bounty.complete", {{"bountyId", bountyId}, {"success", wasComplete}});
}

void Tracking::TrackCollectAchievement(const std::string& achievementId, int achievementLevel) {
    Report(&IGameTracker::TrackCollectAchievement, achievementId, achievementLevel);
    CustomEvent("achievement", {{"achievementId", achievementId}, {"achievementLevel", achievementLevel}});
}

void Tracking::TrackItemConsume(const std::string& itemId, int amount) {
    // Lower case makes "Iron" and "iron" count as one item, in both reports.
    const std::string id = Utf8::ToLower(itemId);
    Report(&IGameTracker::TrackItemConsume, id, amount);
    CustomEvent("item.consume", {{"item_id", id}, {"amount", amount}});
}

void Tracking::TrackCollectMission(int missionId) {
    // Back ends get the number and a padded name: 7 gives "mission_007", while 1234 keeps all its
    // digits as "mission_1234".
    Report(&IGameTracker::TrackCollectMission, missionId, Format("mission_{0:D3}", missionId));
}

} // namespace Com::Brenmoor::Talvane
