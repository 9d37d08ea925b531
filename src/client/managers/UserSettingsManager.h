#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "model/social/UserSettings.h"

#include <string>
#include <string_view>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// Holds the settings that the server keeps for the account, and their defaults while there is no connection. Changes
/// made here are local: whoever makes one also sends it.
class UserSettingsManager final : public Component {
public:
    /// The server has sent the settings, or a player was blocked or unblocked.
    static inline Event<> OnSettingsUpdated;

    static UserNotificationsSettings& NotificationSettings() { return userSettings.notifications; }

    static bool CallForAid() { return userSettings.callForAid; }
    static void SetCallForAid(bool isOn) { userSettings.callForAid = isOn; }
    static bool ShowReplays() { return userSettings.showReplays; }
    static void SetShowReplays(bool isOn) { userSettings.showReplays = isOn; }

    static const std::vector<std::string>& BlockedUsers() { return userSettings.blockedUsers; }
    static bool IsPlayerBlocked(std::string_view playerId);
    static void SetPlayerBlocked(std::string playerId, bool isBlocked);

protected:
    void OnEnable() override;

private:
    static inline UserSettings userSettings;
};

} // namespace Com::Brenmoor::Talvane
