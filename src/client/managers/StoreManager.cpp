/*
 * Requests the store list, holds the latest answer and looks stores up in it by id.
 */
#include "client/managers/StoreManager.h"

#include "base/TimeSpan.h"
#include "client/ClientManager.h"
#include "client/requests/EconomyRequests.h"
#include "model/FindShared.h"
#include "model/economy/StoreGroup.h"

namespace Com::Brenmoor::Talvane {

namespace {

constexpr TimeSpan ReloadInterval = TimeSpan::FromMinutes(15);

} // namespace

Shared<StoreGroup> StoreManager::Get(const std::string& id) {
    return FindShared(storeGroups, &StoreGroup::_id, id);
}

bool StoreManager::IsXenoStoreOpen() {
    const Shared<StoreGroup> store = GetXenoStore();
    return store && store->IsOpen();
}

void StoreManager::Reload() {
    if (!ClientManager::IsConnectedAndLoggedIn()) {
        return;
    }
    // Set when the request goes out, not when it is answered; otherwise OnUpdate would send
    // another on every frame. A failed request also waits out the interval, and the old list
    // stays.
    lastLoaded = DateTime::UtcNow();
    ClientManager::Send(StoreListRequest{},
                        [](const auto&, const MessageDictionary& reply, const OptionalError& error) {
                            if (!error) {
                                storeGroups = reply.Required<std::vector<Shared<StoreGroup>>>("storeGroups");
                                OnStoreUpdated();
                            }
                        });
}

void StoreManager::OnEnable() {
    WhileEnabled(ClientManager::HandleLogin, [] {
        // Cleared first, so that stores from an earlier login are not shown while the reply is
        // under way.
        storeGroups.clear();
        Reload();
    });
}

void StoreManager::OnUpdate() {
    // While logged out, Reload leaves the time alone, so an overdue load goes out once login is
    // complete.
    if (DateTime::UtcNow() - lastLoaded > ReloadInterval) {
        Reload();
    }
}

} // namespace Com::Brenmoor::Talvane
