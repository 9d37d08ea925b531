/*
 * Turns game reports into named events for the vendor's event service. Reports with a name of
 * their own go through Send, while the app's opening and the sign-up method have calls of their
 * own on the service. Both ways pass through Quietly, so a standard exception from the service
 * does not reach the reporting code.
 */
#include "runtime/analytics/AppEventsTracker.h"

#include "platform/services/AnalyticsServices.h"
#include "platform/services/VendorServices.h"

namespace Com::Brenmoor::Talvane {
namespace {

// Runs one call on the event service and drops what it throws. Only exceptions derived from
// std::exception are caught.
template <class Call>
void Quietly(Call call) {
    try {
        // The service is looked up inside the try block, so an exception from the lookup is
        // dropped too.
        call(*VendorServices::Current().events);
    } catch (const std::exception&) {
        // A lost event is not worth disturbing the game for.
    }
}

void Send(const std::string& name, const AnalyticsParameters& parameters = {}) {
    // Capturing by reference works because Quietly runs the call before Send returns.
    Quietly([&](EventService& events) { events.Send(name, parameters); });
}

// Flags are sent as the words "true" and "false"; reports that use them depend on this spelling.
std::string AsText(bool value) {
    return value ? "true" : "false";
}

} // namespace

void AppEventsTracker::TrackOpen() {
    Quietly([](EventService& events) { events.SendAppOpened(); });
}

void AppEventsTracker::TrackLink(const std::string& tag) {
    // The tag becomes part of the event's name: "forum" is sent as "link_forum", so each tag makes
    // a separate event.
    Send("link_" + tag);
}

void AppEventsTracker::TrackGooglePlayGamesAchievementLink() {
    // Shares its event name with the leaderboard link below; the "link" parameter tells the two
    // apart.
    Send("games_services_link", {{"link", "googleplayachievements"}});
}

void AppEventsTracker::TrackGooglePlayGamesLeaderboardLink() {
    Send("games_services_link", {{"link", "googleplayleaderboard"}});
}

void AppEventsTracker::SetSignUp(const std::string& provider) {
    Quietly([&](EventService& events) { events.SetSignUpMethod(provider); });
}

void AppEventsTracker::TrackConnectedStation() {
    Send("connected_station");
}

void AppEventsTracker::Auth_LoadStatus() {
    Send("auth_flow_status");
}

void AppEventsTracker::Auth_NewVersion() {
    Send("auth_flow_newversion");
}

void AppEventsTracker::Auth_PlatformAuth() {
    Send("auth_flow_platformauth");
}

void AppEventsTracker::Auth_Offline() {
    Send("auth_flow_offline");
}

void AppEventsTracker::Auth_Connect() {
    Send("auth_flow_connect");
}

void AppEventsTracker::Auth_PlatformLogin(bool success) {
    // Sent for both outcomes, so failed logins are found by the parameter and not by the name.
    Send("auth_flow_platformlogin", {{"success", AsText(success)}});
}

void AppEventsTracker::Auth_Login() {
    Send("auth_flow_login");
}

void AppEventsTracker::TrackRegisterClick() {
    // The click counts as a step of the login flow, whereas the result of checking the form is
    // sent under "account_register_".
    Send("auth_flow_register");
}

void AppEventsTracker::TrackRegisterInvalid(const std::string& reason) {
    Send("account_register_invalid", {{"reason", reason}});
}

void AppEventsTracker::TrackRegisterValid() {
    Send("account_register_valid");
}

void AppEventsTracker::TrackTutorialStart(const std::string& id) {
    // The same id in the start and end events is what lets the two be matched.
    Send("tutorial_start", {{"id", id}});
}

void AppEventsTracker::TrackTutorialEnd(const std::string& id) {
    Send("tutorial_end", {{"id", id}});
}

void AppEventsTracker::TrackDroneDispatch(const std::string& droneId) {
    Send("drone_dispatch", {{"droneId", droneId}});
}

void AppEventsTracker::TrackItemConsume(const std::string& itemId, int amount) {
    // The amount goes out as a number, unlike the flags, which are sent as text.
    Send("item_consume", {{"itemId", itemId}, {"amount", amount}});
}

void AppEventsTracker::TrackBountyAccept(const std::string& bountyId) {
    Send("bounty_accept", {{"bountyId", bountyId}});
}

void AppEventsTracker::TrackBountyComplete(const std::string& bountyId, bool wasComplete) {
    // Also sent for a bounty that was not completed, with "success" as "false".
    Send("bounty_complete", {{"bountyId", bountyId}, {"success", AsText(wasComplete)}});
}

void AppEventsTracker::TrackCollectAchievement(const std::string& achievementId, int achievementLevel) {
    Send("achievement", {{"achievementId", achievementId}, {"achievementLevel", achievementLevel}});
}

} // namespace Com::Brenmoor::Talvane
