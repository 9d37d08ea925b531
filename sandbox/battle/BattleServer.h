#pragma once

#include "model/battles/BattleOverview.h"
#include "model/battles/BattleReplayInfo.h"
#include "model/battles/BattleReport.h"
#include "model/battles/PvPChallengeRequest.h"
#include "sandbox/battle/Skirmish.h"
#include "sandbox/region/LiveRegion.h"
#include "sandbox/servers/GameServer.h"

#include <functional>
#include <list>
#include <set>

namespace Com::Brenmoor::Talvane::Sandbox {

class RegionService;
struct WebContent;

/// Runs the live battles for those who observe them, takes the players' orders, and publishes each battle's replay
/// when it is over. It also gives the station server its answers about battles.
///
///     const std::string id = sandbox.battles.StartClash(&ann).Id();
class BattleServer {
public:
    BattleServer(World& world, GameServer& station, GameServer& server, RegionService& regions, WebContent& content);
    BattleServer(const BattleServer&) = delete;
    BattleServer& operator=(const BattleServer&) = delete;

    /// Tells the players in it that their fleets are in battle. The skirmish is destroyed when it is over.
    Skirmish& Start(BattlePlan plan, std::optional<DateTime> from = std::nullopt);
    Skirmish& StartClash(const Account* player = nullptr);
    /// Null unless it is running.
    Skirmish* Find(std::string_view battleId);

    /// Plays the battle at once, to its end or for that many seconds, and publishes its replay.
    BattleReplayInfo Record(BattlePlan plan, std::optional<float> seconds = std::nullopt);

    /// Plays the ticks that have come due.
    void Pump();

    /// The finished live battles, oldest first. Those of the world's own past and present are in `world.battles`.
    std::vector<BattleReplayInfo> replays;

    /// Carries out one of the world's changes, as the store keeps them: the records that a region battle leaves when
    /// it ends, and the replay that it leaves once it closes. Runs it as it is unless set.
    std::function<void(const std::function<void()>&)> asWorldEvent = [](const std::function<void()>& change) {
        change();
    };

    /// How long a duel waits for both sides to choose their fleets.
    static constexpr TimeSpan ChallengeLifetime = TimeSpan::FromMinutes(5);
    /// The duels offered and not yet fought, expired or called off.
    std::vector<PvPChallengeRequest> challenges;
    /// A resident offers the player a duel, as the player would from a profile.
    PvPChallengeRequest& Challenge(const Account& attacker, const Account& defender);
    /// Whether somebody signs in as that commander, and so answers a duel offered to them for themselves. The world
    /// takes up the others' at once, as it may.
    std::function<bool(std::string_view)> signsIn = [](std::string_view) { return false; };

private:
    friend class WorldShelves;

    void AddOrders();
    void Observe(Request& request);
    /// Makes the session watch that battle, or none.
    void Watch(Session& session, const std::optional<std::string>& battleId);
    void CallForAid(Request& request);
    void JoinInstantBattle(Request& request);
    void HandleChallenge(Request& request);
    void CreateChallenge(Request& request);
    void AcceptChallenge(Request& request);
    PvPChallengeRequest& Offer(PvPChallengeRequest duel);
    void Accept(PvPChallengeRequest& duel, const Account& account, int fleetId);
    /// Tells both sides, where they are signed in.
    void PushChallenge(const PvPChallengeRequest& duel);
    /// A player who signs in hears of the duels that wait for them.
    void PushOpenChallenges(Session& session);
    void StartDuel(PvPChallengeRequest& duel);
    void JoinRegionBattle(Account& player, const BattleOverview& overview, BattleSide side,
                          const std::optional<LiveRegion::StandTimes>& stand);
    /// Plays on the battle that a raider of the region and a resident have fought since the stand began, as it was
    /// fought until now, and brings the player's fleet into it. False when either of them is no longer there.
    bool JoinStand(const BattleOverview& overview, const std::string& regionId, FleetPlan own,
                   const LiveRegion::StandTimes& stand);
    void GetBattleStatus(Request& request);
    void GetReplay(Request& request);
    void GetTopReplays(Request& request);
    void GetRecentReplays(Request& request);
    void GetPlayerReplays(Request& request);
    /// Plays a stored battle, or the one that a mailed report tells of, unless its replay is there already.
    void RecordOnDemand(const std::string& battleId);

    Skirmish* ObservedBy(Session& session);
    void Play(Skirmish& battle);
    void Broadcast(const Skirmish& battle, const ServerPush& push);
    /// The replay as it stands once the result is known, which `Close` completes.
    void KeepReplay(const Skirmish& battle);
    void AnnounceResult(const Skirmish& battle);
    void Close(const Skirmish& battle);
    BattleReplayInfo Publish(const Skirmish& battle);
    void Engage(const Skirmish& battle, const FleetPlan& fleet);
    /// A player's fleet comes home with what it earned. The report of a battle that the world recorded is mailed as
    /// it was recorded.
    void Release(const Skirmish& battle, const FleetPlan& fleet, const BattleReport* recorded);
    /// Mails the report of a battle to a player who fought it.
    void SendReport(Account& player, BattleReport report);
    BattlePlan Named(BattlePlan plan);

    World& world;
    GameServer& station;
    GameServer& server;
    RegionService& regions;
    WebContent& content;
    std::list<Skirmish> running;
    /// The id of the battle that each client observes.
    std::map<Session*, std::string> observers;
    int battlesStarted = 0;
    /// The running battles in the regions, and the duels that a resident fights. Those that a resident or a
    /// corporation's building fights in are recorded as the world's past ones are.
    std::set<std::string, std::less<>> recordedBattles;
};

} // namespace Com::Brenmoor::Talvane::Sandbox
