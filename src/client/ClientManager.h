#pragma once

#include "client/ErrorText.h"
#include "client/PortSelector.h"
#include "model/Inventory.h"
#include "model/codex/ItemQuality.h"
#include "model/corporations/DiplomacyRequest.h"
#include "model/corporations/MemberRank.h"
#include "model/regions/BuildingType.h"
#include "model/regions/SectorType.h"
#include "model/social/UserReportReason.h"
#include "model/station/DroneMissionType.h"
#include "model/station/QueueType.h"
#include "net/client/GameClient.h"
#include "net/client/Opcode.h"

namespace Com::Brenmoor::Talvane {

struct BattleReplayInfo;
struct CorporationDesign;
struct CorporationProfile;
struct FleetDispatchRestrictions;
struct GoalEvent;
struct GoalEventContribution;
struct GoalEventEntry;
struct PlayerProfile;
struct ReferralStatus;
struct Ship;
struct Subsystem;
struct UserNotificationsSettings;
struct WarStats;

/// The one way to the station server. It owns the session on the `GameClient` of its object, republishes that client's
/// events, keeps the game's clock in step with the server's, and offers every action that the player can take.
///
/// An action's callback runs after the managers have seen the reply, so it finds the station and the corporation up to
/// date. It may also run inside the call: when the answer is cached, or when there is no connection. A successful reply
/// that lacks what it should hold is logged and never reaches the callback. The caches outlast connections.
class ClientManager final : public Component {
public:
    /// Empty after a failure.
    using Rewards = std::optional<Inventory>;
    using Replays = std::vector<Shared<BattleReplayInfo>>;
    using ReplaysByCategory = OrderedMap<std::string, Replays>;

    template <class... Results>
    using Callback = std::function<void(const Results&...)>;
    using OnErrorText = Callback<ErrorText>;
    using OnError = Callback<OptionalError>;
    using OnRewards = Callback<Rewards>;
    using OnErrorTextAndRewards = Callback<ErrorText, Rewards>;
    using OnScrapResponse = std::function<void(const ErrorText& error, bool isDryRun, const Rewards& rewards)>;
    using OnSearch = Callback<std::vector<std::string>, OptionalError>;

    static inline Event<> HandleConnect;
    /// Just before `HandleLogin`, when it names another account than the last one did: what was kept for that account
    /// must go.
    static inline Event<> HandleAccountChanged;
    /// Before the `HandleData` of the reply that logged in.
    static inline Event<> HandleLogin;
    /// The connection has ended, or an attempt has failed. Nothing is retried from here.
    static inline Event<> HandleDisconnect;
    /// Every push, reply and failed request, before the request's own callback. A handler that throws is logged and
    /// ends alone.
    static inline Event<Opcode, const MessageDictionary&, const OptionalError&> HandleData;

    // The connection.

    static void Connect();
    static void Connect(const IpAddress& address, int port) { client->Connect(address, port); }
    static void Disconnect() { client->Disconnect(); }

    static bool IsConnected() { return client && client->IsConnected(); }
    static bool IsConnecting() { return client && client->IsConnecting(); }
    static bool IsDisconnected() { return !client || client->IsDisconnected(); }
    static bool IsConnectedAndLoggedIn() { return client && client->IsConnectedAndLoggedIn(); }
    /// The account's id; empty unless logged in.
    static std::optional<std::string> Username() { return client ? client->AccountID() : std::nullopt; }
    /// The token of the last login, with which the region and battle connections sign in.
    static std::optional<std::string> AuthToken() { return client ? client->AuthToken() : std::nullopt; }
    static DateTime ServerTime() { return client ? client->ServerTime() : DateTime::UtcNow(); }
    /// One way, in milliseconds.
    static double Ping() { return client ? client->AvgPing() : 0; }

    /// For the requests that have no action below. Without a callback, only `HandleData` sees the reply.
    template <IClientRequest T>
    static void Send(const T& request, std::type_identity_t<GameClient::Callback<T>> callback = {}) {
        client->Send(request, std::move(callback));
    }

    // The station, its items and rewards.

    static void CraftItem(const std::string& craftingDefinitionId, ItemQuality quality, OnErrorText callback);
    /// The rewards are passed on whenever the reply has any, even with an error.
    static void CollectCrafting(OnErrorTextAndRewards callback);
    static void ForgeNewItem(const std::string& forgeId, int amount, OnErrorTextAndRewards callback);
    static void CollectProduction(QueueType type, OnError callback);
    static void ConsumeItem(const std::string& itemId, int amount, OnErrorTextAndRewards callback);
    static void DispatchDrones(const std::string& droneId, DroneMissionType missionType, OnErrorText callback);
    static void RecallDrones(const std::string& droneId, OnErrorTextAndRewards callback);
    static void ScrapShip(int shipId, OnErrorTextAndRewards callback);
    static void ScrapShipValue(int shipId, OnErrorTextAndRewards callback);
    /// A dry run is answered from memory for an hour.
    static void ScrapSubsystems(const Subsystem& subsystem, int count, bool isDryRun, OnScrapResponse callback);
    static void ScrapItems(const std::string& itemId, int count, bool isDryRun, OnScrapResponse callback);
    static void EqiupFleetSlot(int fleetId, const std::string& itemId);
    static void CollectAchievement(const std::string& achievementId, OnRewards callback);
    static void CollectMission(OnRewards callback);
    static void CollectDailyMissionsDrop(OnErrorTextAndRewards callback);
    static void CollectDailyMissionMajor(OnErrorTextAndRewards callback);
    static void CollectDailyMission(OnErrorTextAndRewards callback);
    static void ClaimReward(const std::string& rewardId, OnErrorTextAndRewards callback);
    /// The ship that a fighter item launches; empty after a failure.
    static void GetFighterStatsRequest(const std::string& itemId, Callback<Shared<Ship>> callback);

    // Fleets, ships and battles.

    static void StartFleet(int fleetId, const std::string& sectorId, int warpTargetId, OnErrorText callback);
    static void RecallFleet();
    static void RequestBattle(const std::string& battleId, int fleetId, OnErrorText callback);
    static void FleetRepair(int fleetId, OnErrorText callback);
    /// Changes the local fleet at once. Does nothing without a station, or for a fleet that it does not have.
    static void ChangeFleetFormation(int fleetId, const std::vector<Vector2>& formation);
    static void ChangeFleetName(int fleetId, const std::string& fleetName, OnErrorText callback);
    static void ChangeShipFleet(int shipId, int fleetId, int fleetIndex);
    static void TransferShipToFleet(int shipId, int fleetId, OnError callback);
    static void TransferShipToHanger(int shipId, OnError callback);
    static void RenameShip(int shipId, const std::string& shipName, OnError callback);
    /// Gives the battle's id and, if it is still running, the host of its server.
    static void GetBattleStatusRequest(const std::string& battleId,
                                       Callback<std::string, std::optional<std::string>> callback);
    /// Gives the id of the new challenge.
    static void StartChallengeRequest(const std::string& targetId, const FleetDispatchRestrictions& restrictions,
                                      SectorType sectorType, Callback<ErrorText, std::optional<std::string>> callback);
    static void AcceptChallengeRequest(const std::string& challengeId, int fleetId, int version);
    static void CancelChallengeRequest(const std::string& challengeId);

    // Corporations and their outposts. The lookups give an empty result after a failure.

    /// Calls for the same id share one request, as do those of `GetWarStats`.
    static void GetCorporationProfile(const std::string& id, Callback<Shared<CorporationProfile>> onRequest);
    static void GetCorporationDesign(const std::string& id, Callback<std::optional<CorporationDesign>> onRequest);
    static void GetWarStats(const std::string& id, Callback<Shared<WarStats>> onRequest);
    static int CorporationCacheCount();
    static void ChangeCorporationDescription(const std::string& description);
    static void ChangeCorporationMessage(const std::string& message, bool sendAlert, OnErrorText callback);
    static void ChangeMemberRank(const std::string& memberId, MemberRank rank);
    static void LeaveCorporation();
    /// Calls back whatever the outcome, which shows in the corporation's record.
    static void CorporationProjectDonation(const std::string& projectId, const Inventory& donation,
                                           Callback<> callback);
    static void CorporationProjectCollection(const std::string& projectId, OnError callback);
    static void DiplomacyRequest(const std::string& targetCorpId, Talvane::DiplomacyRequest state,
                                 OnErrorText callback);
    static void CreateBuilding(const std::string& parentBuildingId, BuildingType buildingType, OnError callback);
    static void DestroyBuilding(const std::string& buildingId, OnError callback);
    static void UpgradeBuildingLevel(const std::string& buildingId, OnError callback);
    static void InstallBuildingModule(const std::string& buildingId, const std::string& moduleId, int moduleSlot,
                                      OnError callback);

    // Other players and the account.

    static void SendChat(const std::string& channelId, const std::string& message);
    static void SendMail(const std::string& username, const std::string& message, OnErrorText callback);
    /// Gives the mailbox's id back.
    static void DeleteMailbox(const std::string& mailboxId, Callback<std::string, OptionalError> callback);
    static void ReportPlayer(const std::string& playerId, UserReportReason reason,
                             const std::optional<std::string>& comment, OnErrorText callback);
    /// Changes the local block list at once, and restores it after a failure. Gives both arguments back.
    static void BlockPlayer(const std::string& playerId, bool isBlocked,
                            Callback<std::string, bool, OptionalError> callback);
    static void SearchForPlayer(const std::string& text, int limit, OnSearch callback);
    static void SearchForCorporation(const std::string& text, int limit, OnSearch callback);
    static void GetPlayerProfile(const std::string& playerId, Callback<ErrorText, Shared<PlayerProfile>> callback);
    static void ClearPlayerProfileCache(const std::string& playerId);
    /// Drops the target's cached profile once the server has taken the bounty.
    static void PlacePlayerFleetBounty(const std::string& playerId, int amount, OnErrorText callback);
    static void UpdateNotificationSettingsRequest(const UserNotificationsSettings& settings);
    static void UpdatePlayerSettingsRequest(bool callForAid, bool showReplays);
    /// An empty token is not sent.
    static void RegisterPushToken(const std::string& token, const std::string& provider);
    /// Without a callback it only refreshes the cache.
    static void GetReferralStatus(Callback<ErrorText, Shared<ReferralStatus>> callback = {});

    // Replays and goal events. A failure gives an empty result.

    static void GetTopBattles(Callback<std::optional<Replays>> onRequest);
    static void GetSingleReplay(const std::string& battleId, Callback<Shared<BattleReplayInfo>> onRequest);
    static void GetRecentReplays(const std::string& battleType, Callback<Replays> onRequest);
    static void GetRecentCorporationReplays(const std::string& corporationId, Callback<Replays> onRequest);
    static void GetRecentPlayerReplays(const std::string& playerId,
                                       Callback<std::optional<ReplaysByCategory>> onRequest);
    static void GetEventScore(Callback<Shared<GoalEventEntry>> callback);
    static void GetEventList(Callback<std::vector<Shared<GoalEvent>>> callback);
    static void ClaimEventRewards(OnRewards callback);
    /// The server answers for the player's own corporation; the id only names the answer in the cache.
    static void GetEventContributions(const std::string& corporationId,
                                      Callback<Shared<GoalEventContribution>, OptionalError> callback);

    /// Empties every cache and forgets the last account, as a fresh start of the program has them.
    static void Forget();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    static void SendRaw(Opcode opcode, MessageDictionary data, GameClient::RequestResponse response = {});
    // What each part of the actions keeps. The first two hold what the server told one account about itself alone.
    static void ForgetReferralStatus();
    static void ForgetScrapPreviews();
    static void ForgetSocialCaches();
    static void ForgetStationCaches();
    static void ForgetCorporationCaches();
    static void ForgetReplayCaches();
    static void ForgetEventCaches();

    void Client_HandleData(std::uint8_t opCode, const MessageDictionary& message, const OptionalError& error);
    void Client_HandleLogin(std::uint8_t opCode);
    void Client_HandleConnect();
    void Client_HandleDisconnect();

    static inline Ref<GameClient> client;
    static inline std::optional<PortSelector> portSelector;
    static inline std::optional<std::string> lastAccount;
};

} // namespace Com::Brenmoor::Talvane
