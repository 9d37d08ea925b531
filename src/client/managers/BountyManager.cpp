/*
 * Replaces the whole bounty list when an error-free station message carries a non-null one, then
 * raises OnUpdate; a login empties the list, so offers from the previous session do not linger.
 */
#include "client/managers/BountyManager.h"

#include "client/ClientManager.h"

namespace Com::Brenmoor::Talvane {

void BountyManager::OnEnable() {
    WhileEnabled(ClientManager::HandleLogin, [] { CurrentBountys.clear(); });
    WhileEnabled(ClientManager::HandleData, &BountyManager::HandleData);
}

void BountyManager::HandleData(Opcode, const MessageDictionary& data, const OptionalError& error) {
    if (!error && data.ContainsKeyNotNull("availableHunts")) {
        CurrentBountys = data.Required<std::vector<Shared<InstantHuntDefinition>>>("availableHunts");
        OnUpdate();
    }
}

} // namespace Com::Brenmoor::Talvane
