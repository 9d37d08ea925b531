/*
 * Translates game reports into the three kinds of event that the metrics service takes. Most
 * become design events, whose ids are parts joined by colons from the general to the particular,
 * some with a number attached. Bounties become progression events, and resource flows become
 * resource events. The constructor must have run first, as it initialises the service that the
 * other methods send to.
 */
#include "runtime/analytics/GameMetricsTracker.h"

#include "base/Utf8.h"
#include "client/purchases/IAPPurchaseInfo.h"
#include "model/TrackableResourceFlow.h"
#include "platform/services/AnalyticsServices.h"
#include "platform/services/VendorServices.h"
#include "runtime/PlatformBuildSettings.h"

namespace Com::Brenmoor::Talvane {
namespace {

constexpr int StoreDimension = 1;
// Longer tutorial ids are cut, so ids that agree up to this length are reported as one tutorial.
constexpr int MaxTutorialNameLength = 16;

// Looked up at each use, so no reference to the service is kept between calls.
MetricsService& Metrics() {
    return *VendorServices::Current().metrics;
}

// Without a value the event only marks that something happened. Whole numbers passed as a value
// become floats, which are exact up to 16,777,216.
void Design(const std::string& id, std::optional<float> value = std::nullopt) {
    Metrics().SendDesign(id, value);
}

std::string TutorialName(const std::string& id) {
    return Utf8::ToLower(Utf8::Truncate(id, MaxTutorialNameLength));
}

} // namespace

GameMetricsTracker::GameMetricsTracker() {
    // Set before Initialise, so the store is already known when the service starts.
    Metrics().SetDimension(StoreDimension, PlatformBuildSettings::BuildStore());
    Metrics().Initialise();
}

void GameMetricsTracker::TrackReview(const std::string& delay) {
    // The answer is the last part of the id: "later" gives "review:later".
    Design("review:" + delay);
}

void GameMetricsTracker::TrackLink(const std::string& tag) {
    Design("link:" + tag);
}

void GameMetricsTracker::TrackShare(const std::string& location) {
    // Lowered so that spellings differing only in case count as one location.
    Design("share:" + Utf8::ToLower(location));
}

void GameMetricsTracker::TrackGooglePlayGamesAchievementLink() {
    Design("gameservices:link:googleplayachievements");
}

void GameMetricsTracker::TrackGooglePlayGamesLeaderboardLink() {
    Design("gameservices:link:googleplayleaderboard");
}

void GameMetricsTracker::TrackConnectedStation() {
    Design("connected:station");
}

void GameMetricsTracker::Auth_LoadStatus() {
    Design("authflow:status");
}

void GameMetricsTracker::Auth_NewVersion() {
    Design("authflow:newversion");
}

void GameMetricsTracker::Auth_PlatformAuth() {
    Design("authflow:auth_flow_platformauth");
}

void GameMetricsTracker::Auth_Offline() {
    Design("authflow:offline");
}

void GameMetricsTracker::Auth_Connect() {
    Design("authflow:connect");
}

void GameMetricsTracker::Auth_PlatformLogin(bool success) {
    // The outcome is part of the id, so valid and invalid logins are two separate events.
    Design(success ? "authflow:platformlogin:valid" : "authflow:platformlogin:invalid");
}

void GameMetricsTracker::Auth_Login() {
    Design("authflow:login");
}

void GameMetricsTracker::TrackRegisterClick() {
    Design("authflow:register");
}

void GameMetricsTracker::TrackRegisterInvalid(const std::string& reason) {
    // The reason goes into the id unchanged, so each distinct text makes an event of its own.
    Design("account:register:invalid:" + reason);
}

void GameMetricsTracker::TrackRegisterValid() {
    Design("account:register:valid");
}

void GameMetricsTracker::Track(const TrackableResourceFlow& resourceFlow) {
    // The sign picks the direction and the amount is sent without it: -50 becomes a sink of 50,
    // and 50 a source of 50. Zero counts as a source.
    Metrics().SendResource({
        .flow = resourceFlow.amount < 0 ? ResourceFlow::Sink : ResourceFlow::Source,
        .currency = Utf8::ToLower(EnumName(resourceFlow.currency)),
        .amount = std::abs(static_cast<float>(resourceFlow.amount)),
        .itemType = Utf8::ToLower(EnumName(resourceFlow.itemType)),
        .itemId = resourceFlow.itemId,
    });
}

void GameMetricsTracker::TrackPurchase(const IAPPurchaseInfo& info, bool wasValid) {
    // The item type is added for valid purchases only; the invalid ones share a single id.
    Design(wasValid ? "purchase:valid:" + Utf8::ToLower(info.ItemTypeShort()) : "purchase:invalid");
}

void GameMetricsTracker::TrackTutorialStart(const std::string& id) {
    Design("tutorial:start:" + TutorialName(id));
}

void GameMetricsTracker::TrackTutorialEnd(const std::string& id) {
    Design("tutorial:end:" + TutorialName(id));
}

void GameMetricsTracker::TrackDroneDispatch(const std::string& droneId) {
    Design("drone:dispatch:" + droneId);
}

void GameMetricsTracker::TrackItemConsume(const std::string& itemId, int amount) {
    // The item is part of the id and the amount is the event's value, so amounts can be summed for
    // each item.
    Design("item:consume:" + itemId, amount);
}

void GameMetricsTracker::TrackMissionComplete(int id) {
    // The mission's id travels as the value, so all missions share one event id.
    Design("mission:complete", id);
}

void GameMetricsTracker::TrackBountyAccept(const std::string& bountyId) {
    // TrackBountyComplete must use the same "bounty" and id, or the end would not belong to this
    // start.
    Metrics().SendProgression(ProgressionStatus::Start, "bounty", bountyId);
}

void GameMetricsTracker::TrackBountyComplete(const std::string& bountyId, bool wasComplete) {
    // A bounty that ends without being completed is closed as failed.
    Metrics().SendProgression(wasComplete ? ProgressionStatus::Complete : ProgressionStatus::Fail, "bounty", bountyId);
}

void GameMetricsTracker::TrackCollectAchievement(const std::string& achievementId, int achievementLevel) {
    // The level is sent as the value, so the levels of one achievement share an id.
    Design("achievement:" + Utf8::ToLower(achievementId), achievementLevel);
}

void GameMetricsTracker::TrackCollectMission(int /*missionId*/, const std::string& tag) {
    // Only the tag is reported, so missions with the same tag are counted together.
    Design("mission:" + tag);
}

} // namespace Com::Brenmoor::Talvane
