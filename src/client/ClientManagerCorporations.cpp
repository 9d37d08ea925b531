/*
 * Answers questions about corporations from memory where it can, and sends the player's
 * corporation and building actions to the server. A lookup tries local data and the cache first,
 * then joins the callers already waiting for that id, and only the first of them sends a request.
 * The reply fills the cache and is handed to every waiting caller. The actions keep no state here:
 * they send a request and leave its outcome to a reply handler, or to none. The caches and waiting
 * lists belong to the program, not to an object.
 */
#include "client/ClientManager.h"
#include "client/ReplyHandlers.h"
#include "client/managers/CorporationManager.h"
#include "client/requests/CorporationRequests.h"
#include "client/requests/MapRequests.h"
#include "engine/scene/RunGuarded.h"
#include "model/corporations/Corporation.h"
#include "model/corporations/CorporationProfile.h"
#include "model/corporations/WarStats.h"
#include "net/client/MemCache.h"
#include "runtime/sound/SoundManager.h"

#include <map>

namespace Com::Brenmoor::Talvane {
namespace {

/// The callers that wait for a record, by its id, so that one request serves them all.
template <class T>
class WaitingCallers {
public:
    /// True for the first caller, who has to send the request.
    bool Join(const std::string& id, ClientManager::Callback<Shared<T>> callback) {
        // Creates an empty list for an id that nobody waits for. If three callers ask for one id
        // before the reply, the sizes are 1, 2 and 3, so only the first gets true and sends.
        auto& callbacks = waiting[id];
        callbacks.push_back(std::move(callback));
        return callbacks.size() == 1;
    }

    /// Gives everyone what `read` returns, or nothing if it throws: no caller may be left waiting.
    void Answer(const std::string& id, const std::function<Shared<T>()>& read) {
        // The list is taken out of the map before a callback runs. A callback that asks for the
        // same id again therefore starts a new list, and does not add to the one being walked.
        const auto callers = waiting.extract(id);
        Shared<T> record;
        RunGuarded("reading the reply about " + id, [&] { record = read(); });
        for (const auto& callback : callers.mapped()) {
            RunGuarded("a caller waiting for " + id, [&] { callback(record); });
        }
    }

private:
    std::map<std::string, std::vector<ClientManager::Callback<Shared<T>>>> waiting;
};

constexpr int ProfilesKept = 100;
constexpr TimeSpan ProfileLifetime = TimeSpan::FromMinutes(15);
constexpr int WarsKept = 50;
constexpr TimeSpan WarStatsLifetime = TimeSpan::FromMinutes(10);

MemCache<Shared<CorporationProfile>> corporationCache(ProfilesKept);
WaitingCallers<CorporationProfile> corporationProfileRequestCallbacks;
MemCache<Shared<WarStats>> warStatsCache(WarsKept);
WaitingCallers<WarStats> warStatsRequestCallbacks;

/// The game's own corporations have no profile on the server.
std::optional<CorporationDesign> NpcDesign(std::string_view id) {
    // Colours are packed as 0xRRGGBB, so `Red` fills the highest of the three bytes and `Blue` the
    // lowest.
    enum : int {
        Black = 0x000000,
        Blue = 0x0000FF,
        Grey = 0x808080,
        Red = 0xFF0000,
        Yellow = 0xFFEB04,
        White = 0xFFFFFF
    };
    static const OrderedMap<std::string, CorporationDesign> designs{
        {"_VX Security", {Blue, White}},    {"_Night Raven", {Red, Blue}}, {"_Red Sun", {Red, Black}},
        {"_Titan Mining", {Grey, White}},   {"_Xeno", {Red, Yellow}},      {"_Vortec Inc", {White, Black}},
        {"_Jupiter Trading", {Red, Black}},
    };
    // The id must match a key exactly, with its leading underscore; any other id gives an empty
    // result and is treated as a player corporation.
    const CorporationDesign* design = designs.Find(id);
    return design ? std::optional(*design) : std::nullopt;
}

Shared<CorporationProfile> TakeProfile(const MessageDictionary& reply) {
    const auto profile = reply.Optional<Shared<CorporationProfile>>("profile");
    // The profile is stored under the id it carries itself, not the one that was asked for. One
    // without an id still reaches the callers but is not cached.
    if (profile && profile->_id) {
        corporationCache.Set(*profile->_id, profile, ProfileLifetime);
    }
    return profile;
}

} // namespace

void ClientManager::GetCorporationProfile(const std::string& id, Callback<Shared<CorporationProfile>> onRequest) {
    // The player's own corporation is built afresh from the local record on each call, so it shows
    // local changes at once and never comes from the cache.
    if (const Shared<Corporation> own = CorporationManager::corporation; own && own->_id == id) {
        onRequest(MakeShared<CorporationProfile>(CorporationProfile::From(*own)));
    } else if (const Shared<CorporationProfile> cached = corporationCache.Get(id)) {
        onRequest(cached);
    } else if (corporationProfileRequestCallbacks.Join(id, std::move(onRequest))) {
        // The id is captured by value because the reply can arrive after the caller's string is
        // gone. The error is ignored: a reply without a profile already gives the callers an empty
        // result.
        Send(CorporationGetRequest{id}, [id](const auto&, const MessageDictionary& reply, const OptionalError&) {
            corporationProfileRequestCallbacks.Answer(id, [&] { return TakeProfile(reply); });
        });
    }
}

void ClientManager::GetCorporationDesign(const std::string& id, Callback<std::optional<CorporationDesign>> onRequest) {
    if (const std::optional<CorporationDesign> design = NpcDesign(id)) {
        onRequest(design);
        return;
    }
    // Going through the profile lookup shares its cache and its waiting list, so a design and a
    // profile wanted for the same id cost one request.
    GetCorporationProfile(id, [onRequest](const Shared<CorporationProfile>& profile) {
        onRequest(profile ? std::optional(profile->design) : std::nullopt);
    });
}

void ClientManager::GetWarStats(const std::string& id, Callback<Shared<WarStats>> onRequest) {
    if (const Shared<WarStats> cached = warStatsCache.Get(id)) {
        onRequest(cached);
    } else if (warStatsRequestCallbacks.Join(id, std::move(onRequest))) {
        Send(GetWarStatsRequest{id}, [id](const auto&, const MessageDictionary& reply, const OptionalError& error) {
            warStatsRequestCallbacks.Answer(id, [&] {
                // If this throws, nothing is cached and `Answer` hands out an empty record, so a
                // later call sends a new request.
                const auto stats = Replies::ResultOf<Shared<WarStats>>(reply, error, "warStats");
                warStatsCache.Set(id, stats, WarStatsLifetime);
                return stats;
            });
        });
    }
}

// Reached through `Forget`; a login under another account does not call it, since
// `Client_HandleLogin` drops only the referral status and the scrap previews.
void ClientManager::ForgetCorporationCaches() {
    corporationCache.Clear();
    corporationProfileRequestCallbacks = {};
    warStatsCache.Clear();
    warStatsRequestCallbacks = {};
}

int ClientManager::CorporationCacheCount() {
    // Counts the profiles only, not the war stats.
    return corporationCache.Count();
}

void ClientManager::ChangeCorporationDescription(const std::string& description) {
    // Sent without a callback, as are the rank change and the leaving below, so the caller is not
    // told the outcome.
    Send(CorporationChangeDescriptionRequest{description});
}

void ClientManager::ChangeCorporationMessage(const std::string& message, bool sendAlert, OnErrorText callback) {
    Send(CorporationChangeMessageRequest{message, sendAlert}, Replies::Text(std::move(callback)));
}

void ClientManager::ChangeMemberRank(const std::string& memberId, MemberRank rank) {
    Send(CorporationChangeRankRequest{memberId, rank});
}

void ClientManager::LeaveCorporation() {
    Send(CorporationLeaveRequest{});
}

void ClientManager::CorporationProjectDonation(const std::string& projectId, const Inventory& donation,
                                               Callback<> callback) {
    // Accepts whatever the reply handler is given and drops it, error included. The callback is
    // called unchecked, so it must not be empty: an empty `std::function` throws.
    Send(CorporationDonateRequest{projectId, donation}, [callback](const auto&...) { callback(); });
}

void ClientManager::CorporationProjectCollection(const std::string& projectId, OnError callback) {
    Send(CorporationCompleteProjectRequest{projectId},
         Replies::Error(std::move(callback), SoundManager::PlayVoice_Corporation_ProjectComplete));
}

// Inside the class the plain name `DiplomacyRequest` means this method, so the parameter's type
// has to be written with its namespace.
void ClientManager::DiplomacyRequest(const std::string& targetCorpId, Talvane::DiplomacyRequest state,
                                     OnErrorText callback) {
    Send(CorporationDiplomacyRequest{targetCorpId, state}, Replies::Text(std::move(callback)));
}

void ClientManager::CreateBuilding(const std::string& parentBuildingId, BuildingType buildingType, OnError callback) {
    Send(CreateBuildingRequest{parentBuildingId, buildingType},
         Replies::Error(std::move(callback), SoundManager::PlayVoice_Corporation_ProjectStarted));
}

void ClientManager::DestroyBuilding(const std::string& buildingId, OnError callback) {
    Send(DestroyBuildingRequest{buildingId}, Replies::Error(std::move(callback)));
}

void ClientManager::UpgradeBuildingLevel(const std::string& buildingId, OnError callback) {
    Send(UpgradeBuildingLevelRequest{buildingId},
         Replies::Error(std::move(callback), SoundManager::PlayVoice_Corporation_ProjectStarted));
}

void ClientManager::InstallBuildingModule(const std::string& buildingId, const std::string& moduleId, int moduleSlot,
                                          OnError callback) {
    Send(InstallBuildingModuleRequest{buildingId, moduleId, moduleSlot},
         Replies::Error(std::move(callback), SoundManager::PlayVoice_Corporation_ProjectStarted));
}

} // namespace Com::Brenmoor::Talvane
