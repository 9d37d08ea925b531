/*
 * Caches player statuses by id and keeps them fresh from two sources: server pushes that reach
 * HandleData, and replies to the requests sent by GetOnlineStatus. Both paths end in Store, which
 * compares the new status with the cached one, may play the ally warning, writes the cache and
 * raises OnStatusUpdated. A corporation update starts the requests through FollowMembers, and a
 * new connection empties the cache.
 */
#include "client/managers/OnlineStatusManager.h"

#include "base/TimeSpan.h"
#include "client/ClientManager.h"
#include "client/managers/CorporationManager.h"
#include "client/managers/PlayerStatusManager.h"
#include "client/managers/StationManager.h"
#include "client/requests/SocialRequests.h"
#include "model/corporations/Corporation.h"
#include "model/social/OnlineStatus.h"
#include "model/station/Station.h"
#include "net/client/MemCache.h"
#include "runtime/sound/SoundManager.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane {

namespace {

constexpr TimeSpan StatusLifetime = TimeSpan::FromHours(1);

MemCache<Shared<OnlineStatus>> onlineCache;

// True for the step from no battleId to a battleId, so further reports from the same battle do not
// repeat the warning. A player with no cached status gives false, even if already fighting.
bool IsAllyEnteringBattle(const OnlineStatus& status) {
    const Shared<OnlineStatus> previous = onlineCache.Get(status._id);
    return previous && !previous->battleId && status.battleId && status._id != ClientManager::Username() &&
           CorporationManager::corporation;
}

void Store(const Shared<OnlineStatus>& status) {
    // This check must come before Set, which overwrites the status it compares with. A battle of
    // the player's own silences the voice, but the new status is still stored and announced.
    if (IsAllyEnteringBattle(*status) && !PlayerStatusManager::HasFleetInBattle()) {
        SoundManager::PlayVoice_AllyUnderAttack();
    }
    onlineCache.Set(status->_id, status, StatusLifetime);
    OnlineStatusManager::OnStatusUpdated();
}

void HandleData(Opcode opCode, const MessageDictionary& message, const OptionalError&) {
    if (opCode == Opcode::OnlineStatusPush) {
        Store(MakeShared<OnlineStatus>(OnlineStatus::Read(message)));
    }
}

void FollowMembers() {
    if (!CorporationManager::corporation) {
        OnlineStatusManager::ClearAll();
        return;
    }
    std::vector<std::string> ids;
    for (const CorporationMember& member : CorporationManager::corporation->members) {
        ids.push_back(member._id);
    }
    // GetOnlineStatus drops the ids that are already cached, so repeated corporation updates ask
    // just for newcomers and for members whose entry has lapsed.
    OnlineStatusManager::GetOnlineStatus(std::move(ids));
}

} // namespace

Shared<OnlineStatus> OnlineStatusManager::GetStatus(const std::string& playerId) {
    return onlineCache.Get(playerId);
}

std::vector<Shared<OnlineStatus>> OnlineStatusManager::AllStatuses() {
    return onlineCache.All();
}

void OnlineStatusManager::GetOnlineStatus(std::vector<std::string> playerIds) {
    std::erase_if(playerIds, [](const std::string& id) { return static_cast<bool>(GetStatus(id)); });
    if (playerIds.empty()) {
        return;
    }
    ClientManager::Send(OnlineStatusRequest{std::move(playerIds)}, [](const auto&, const MessageDictionary& reply,
                                                                      const OptionalError& error) {
        if (!error) {
            // Store runs once per user, so a reply with five users raises OnStatusUpdated five
            // times.
            std::ranges::for_each(reply.Required<std::vector<Shared<OnlineStatus>>>("users"), Store);
        }
    });
}

void OnlineStatusManager::ClearAll() {
    onlineCache.Clear();
}

OnlineStatusManager::Presence OnlineStatusManager::GetCorpMembersInSector(const std::string& sectorId) {
    const auto& station = StationManager::station;
    if (!CorporationManager::corporation || !station || !station->IsCorporationAccepted()) {
        return {};
    }
    Presence presence;
    for (const CorporationMember& member : CorporationManager::corporation->members) {
        // A member without a cached status is not counted. With three known members, two in this
        // sector and one of those with a battleId, the result is 2 members and 1 in battle.
        if (const auto status = GetStatus(member._id); status && status->sectorId == sectorId) {
            ++presence.members;
            presence.inBattle += status->battleId ? 1 : 0;
        }
    }
    return presence;
}

void OnlineStatusManager::OnEnable() {
    WhileEnabled(ClientManager::HandleData, &HandleData);
    WhileEnabled(ClientManager::HandleConnect, &ClearAll);
    WhileEnabled(CorporationManager::OnCorporationUpdate, &FollowMembers);
}

} // namespace Com::Brenmoor::Talvane
