/*
 * Keeps one copy of the account's settings, replaced whole by any error-free message that carries
 * them and reset to defaults on disconnect.
 */
#include "client/managers/UserSettingsManager.h"

#include "client/ClientManager.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane {

bool UserSettingsManager::IsPlayerBlocked(std::string_view playerId) {
    return std::ranges::find(BlockedUsers(), playerId) != BlockedUsers().end();
}

void UserSettingsManager::SetPlayerBlocked(std::string playerId, bool isBlocked) {
    if (!isBlocked) {
        std::erase(userSettings.blockedUsers, playerId);
    } else if (!IsPlayerBlocked(playerId)) {
        // Added only if absent, so the list gains no duplicates from here. The event below is
        // raised even when the call changed nothing.
        userSettings.blockedUsers.push_back(std::move(playerId));
    }
    OnSettingsUpdated();
}

void UserSettingsManager::OnEnable() {
    WhileEnabled(ClientManager::HandleData, [](Opcode, const MessageDictionary& message, const OptionalError& error) {
        if (!error && message.ContainsKey("userSettings")) {
            userSettings = message.Required<UserSettings>("userSettings");
            OnSettingsUpdated();
        }
    });
    WhileEnabled(ClientManager::HandleDisconnect, [] { userSettings = {}; });
}

} // namespace Com::Brenmoor::Talvane
