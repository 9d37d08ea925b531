/*
 * Sends the station's commands: crafting, forging, production, drones, scrapping, achievements,
 * missions and fighter stats. Most methods hand Send a Replies handler that turns the reply into
 * an error text, rewards or both, and some add a tracking call as a follow-up. Two caches live
 * here for the whole program: scrap previews, limited in number and age, and ships by item id,
 * stored without a lifetime. ForgetStationCaches empties both, ForgetScrapPreviews only the first.
 */
#include "base/Format.h"
#include "base/Logger.h"
#include "client/ClientManager.h"
#include "client/ReplyHandlers.h"
#include "client/requests/FleetRequests.h"
#include "client/requests/MissionRequests.h"
#include "client/requests/StationRequests.h"
#include "model/ships/Ship.h"
#include "net/client/MemCache.h"
#include "runtime/analytics/Tracking.h"

namespace Com::Brenmoor::Talvane {
namespace {

constexpr int ScrapPreviewsKept = 100;
constexpr TimeSpan ScrapPreviewLifetime = TimeSpan::FromHours(1);

MemCache<ClientManager::Rewards> scrappingRewardCache(ScrapPreviewsKept);
// Filled by GetFighterStatsRequest. An entry has no lifetime and stays until ForgetStationCaches
// clears the map.
OrderedMap<std::string, Shared<Ship>> shipCache;

/// A real scrap is always sent, and what it brought then serves as the preview of the next.
template <class Request>
void Scrap(const Request& request, const std::string& scrappedId, ClientManager::OnScrapResponse callback) {
    // The count is part of the key because the rewards are for the whole batch: scrapping 5 of an
    // item called laser is kept under laser-5, apart from laser-10.
    const std::string key = scrappedId + "-" + std::to_string(request.count);
    const bool isDryRun = request.dryrun;
    // The dry run test is what keeps a real scrap from being answered out of the cache, which
    // would scrap nothing on the server.
    if (const ClientManager::Rewards preview = scrappingRewardCache.Get(key); preview && isDryRun) {
        callback(std::nullopt, true, preview);
        return;
    }
    // Serves dry runs and real scraps alike. It holds copies of the key and the flag, since the
    // request may be gone by the time the reply arrives.
    const auto onReply = [key, isDryRun, callback](const ErrorText& error, const ClientManager::Rewards& rewards) {
        // A reply without rewards is not stored, so the next preview of that batch asks the server
        // again.
        if (rewards) {
            scrappingRewardCache.Set(key, rewards, ScrapPreviewLifetime);
        }
        // The flag goes back to the caller, who can then tell a preview from rewards that were
        // really paid out.
        callback(error, isDryRun, rewards);
    };
    ClientManager::Send(request, Replies::TextAndRewards(onReply));
}

} // namespace

void ClientManager::ForgetScrapPreviews() {
    scrappingRewardCache.Clear();
}

void ClientManager::ForgetStationCaches() {
    ForgetScrapPreviews();
    shipCache.Clear();
}

void ClientManager::CraftItem(const std::string& craftingDefinitionId, ItemQuality quality, OnErrorText callback) {
    Send(CraftItemRequest{craftingDefinitionId, quality}, Replies::Text(std::move(callback)));
}

void ClientManager::CollectCrafting(OnErrorTextAndRewards callback) {
    Send(CollectCraftingRequest{}, [callback](const auto&, const MessageDictionary& reply, const OptionalError& error) {
        // The rewards are read whether or not there is an error, and the caller gets both.
        callback(ErrorTextOf(error), Replies::RewardsIn(reply));
    });
}

void ClientManager::ForgeNewItem(const std::string& forgeId, int amount, OnErrorTextAndRewards callback) {
    // The tracking lambda copies the id and the amount, because forgeId is a reference that the
    // caller may have let go before the reply comes.
    Send(ForgeItemNewRequest{forgeId, amount},
         Replies::TextAndRewards(std::move(callback), [=] { Tracking::TrackItemForge(forgeId, amount); }));
}

void ClientManager::CollectProduction(QueueType type, OnError callback) {
    Send(CollectProductionRequest{type}, Replies::Error(std::move(callback)));
}

void ClientManager::ConsumeItem(const std::string& itemId, int amount, OnErrorTextAndRewards callback) {
    Send(ConsumeItemRequest{itemId, amount},
         Replies::TextAndRewards(std::move(callback), [=] { Tracking::TrackItemConsume(itemId, amount); }));
}

void ClientManager::DispatchDrones(const std::string& droneId, DroneMissionType missionType, OnErrorText callback) {
    Send(DispatchDronesRequest{droneId, missionType},
         Replies::Text(std::move(callback), [=] { Tracking::TrackDroneDispatch(droneId); }));
}

void ClientManager::RecallDrones(const std::string& droneId, OnErrorTextAndRewards callback) {
    Send(RecallDronesRequest{droneId}, Replies::TextAndRewards(std::move(callback)));
}

void ClientManager::ScrapShip(int shipId, OnErrorTextAndRewards callback) {
    Send(ScrapShipRequest{shipId}, Replies::TextAndRewards(std::move(callback)));
}

void ClientManager::ScrapShipValue(int shipId, OnErrorTextAndRewards callback) {
    // The last argument names the reply field that holds the rewards, here scrapValue. The empty
    // braces before it fill the place where other methods pass their tracking call.
    Send(ScapShipValueRequest{shipId}, Replies::TextAndRewards(std::move(callback), {}, "scrapValue"));
}

void ClientManager::ScrapSubsystems(const Subsystem& subsystem, int count, bool isDryRun, OnScrapResponse callback) {
    // A subsystem has no plain id here, so its UniqueHex takes the part in the cache key that the
    // item id takes for items.
    Scrap(ScrapSubsystemRequest{subsystem, count, isDryRun}, subsystem.UniqueHex(), std::move(callback));
}

void ClientManager::ScrapItems(const std::string& itemId, int count, bool isDryRun, OnScrapResponse callback) {
    Scrap(ScrapItemRequest{itemId, count, isDryRun}, itemId, std::move(callback));
}

void ClientManager::EqiupFleetSlot(int fleetId, const std::string& itemId) {
    Send(EqiupFleetSlotRequest{fleetId, itemId}, Replies::Ignored());
}

void ClientManager::CollectAchievement(const std::string& achievementId, OnRewards callback) {
    Send(CollectAchievementRequest{achievementId},
         [callback](const auto&, const MessageDictionary& reply, const OptionalError& error) {
             // The tracked fields are required ones and are read from the reply alone, so this is
             // skipped for an error, whose reply need not hold them.
             if (!error) {
                 Tracking::TrackCollectAchievement(reply.Required<std::string>("achievement_id"),
                                                   reply.Required<int>("achievement_level"));
             }
             callback(Replies::RewardsIn(reply));
         });
}

void ClientManager::CollectMission(OnRewards callback) {
    // Its caller holds the screen until it hears back, so an unreadable reply still answers, with no rewards.
    Send(CollectMissionRequest{}, [callback](const auto&, const MessageDictionary& reply, const OptionalError& error) {
        // Declared outside the try so that it outlives a failure. If the rewards are read and then
        // mission_id proves unreadable, the caller still gets those rewards.
        Rewards rewards;
        try {
            rewards = Replies::RewardsIn(reply);
            // Comes after the rewards are read, so that trouble with the tracked id cannot cost
            // the player's screen its rewards.
            if (!error) {
                Tracking::TrackCollectMission(reply.Required<int>("mission_id"));
            }
        } catch (const std::exception& fault) {
            Logger::GetLogger<ClientManager>().Error(Format("An unreadable collected mission: {0}", fault.what()));
        }
        // Stands outside the try, so that an exception from the callback is not logged as an
        // unreadable mission.
        callback(rewards);
    });
}

void ClientManager::CollectDailyMissionsDrop(OnErrorTextAndRewards callback) {
    Send(DailyMissionsCollectDropRequest{}, Replies::TextAndRewards(std::move(callback)));
}

void ClientManager::CollectDailyMissionMajor(OnErrorTextAndRewards callback) {
    Send(DailyMissionsCollectMajorRequest{}, Replies::TextAndRewards(std::move(callback)));
}

void ClientManager::CollectDailyMission(OnErrorTextAndRewards callback) {
    Send(DailyMissionsCollectRequest{}, Replies::TextAndRewards(std::move(callback)));
}

void ClientManager::ClaimReward(const std::string& rewardId, OnErrorTextAndRewards callback) {
    Send(ClaimPendingRewardRequest{rewardId}, Replies::TextAndRewards(std::move(callback)));
}

void ClientManager::GetFighterStatsRequest(const std::string& itemId, Callback<Shared<Ship>> callback) {
    // A hit answers before the call returns and sends nothing, so a caller must be ready for its
    // callback to run at once.
    if (const Shared<Ship> ship = shipCache.ValueOr(itemId)) {
        callback(ship);
        return;
    }
    Send(FighterStatsRequest{itemId},
         [itemId, callback](const auto&, const MessageDictionary& reply, const OptionalError& error) {
             const auto ship = Replies::ResultOf<Shared<Ship>>(reply, error, "ship");
             // A null ship is not stored, so a failed request is tried again at the next call. The
             // callback gets null and no reason.
             if (ship) {
                 shipCache.Set(itemId, ship);
             }
             callback(ship);
         });
}

} // namespace Com::Brenmoor::Talvane
