/*
 * Resets the client's program-wide state by asking each store in turn to forget what it holds. A
 * new store of this kind needs its own call in Forget, or its contents outlive the reset.
 */
#include "client/ClientState.h"

#include "client/ClientManager.h"
#include "client/managers/LeagueManager.h"
#include "client/managers/MailNotificationCache.h"
#include "client/managers/NewsManager.h"
#include "client/managers/NotificationFlags.h"
#include "client/managers/RoadmapManager.h"
#include "client/purchases/IAPCache.h"
#include "client/web/LeaderboardApiCached.h"

namespace Com::Brenmoor::Talvane {

void ClientState::Forget() {
    ClientManager::Forget();
    LeagueManager::Forget();
    LeaderboardApiCached::Clear();
    MailNotificationCache::Forget();
    NewsManager::Forget();
    RoadmapManager::Forget();
    NotificationFlags::Forget();
    IAPCache::Forget();
}

} // namespace Com::Brenmoor::Talvane
