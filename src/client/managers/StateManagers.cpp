/*
 * Builds one scene object and adds the state managers to it as components, which gives their
 * OnEnable and update methods an instance to run on.
 */
#include "client/managers/StateManagers.h"

#include "client/managers/CorporationManager.h"
#include "client/managers/EventManager.h"
#include "client/managers/FeedManager.h"
#include "client/managers/LeagueManager.h"
#include "client/managers/MailManager.h"
#include "client/managers/MarketManager.h"
#include "client/managers/NewsManager.h"
#include "client/managers/NewsTickerManager.h"
#include "client/managers/OnlineStatusManager.h"
#include "client/managers/PlayerStatusManager.h"
#include "client/managers/PvPChallengeManager.h"
#include "client/managers/RegionOverviewManager.h"
#include "client/managers/RewardManager.h"
#include "client/managers/RoadmapManager.h"
#include "client/managers/StationManager.h"
#include "client/managers/StationWatcher.h"
#include "client/managers/StoreManager.h"
#include "client/managers/UserSettingsManager.h"
#include "engine/scene/SceneObject.h"

namespace Com::Brenmoor::Talvane {

// Meant to run once: the managers subscribe shared static handlers in OnEnable, so a second set of
// instances would subscribe them again and a single message would be handled twice.
void CreateStateManagers() {
    SceneObject& managers = SceneObject::Create("Managers");
    // Managers whose state others read come before their readers here. OnlineStatusManager reads
    // the station, corporation and player status, and RegionOverviewManager reads the station and
    // player status, so both are added after those three.
    managers.Add<StationManager>();
    managers.Add<StationWatcher>();
    managers.Add<CorporationManager>();
    managers.Add<PlayerStatusManager>();
    managers.Add<OnlineStatusManager>();
    managers.Add<RegionOverviewManager>();
    managers.Add<UserSettingsManager>();
    managers.Add<FeedManager>();
    managers.Add<MailManager>();
    managers.Add<EventManager>();
    managers.Add<LeagueManager>();
    managers.Add<NewsManager>();
    managers.Add<RoadmapManager>();
    managers.Add<NewsTickerManager>();
    managers.Add<StoreManager>();
    managers.Add<MarketManager>();
    managers.Add<RewardManager>();
    managers.Add<PvPChallengeManager>();
}

} // namespace Com::Brenmoor::Talvane
