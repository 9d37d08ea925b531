#include "sandbox/battle/BattleServer.h"

#include "base/Format.h"
#include "base/Ranges.h"
#include "model/codex/InstantHuntDefinition.h"
#include "model/codex/ItemIds.h"
#include "sandbox/battle/Tally.h"
#include "sandbox/region/DemoRegions.h"
#include "sandbox/region/RegionService.h"
#include "sandbox/station/Dealings.h"
#include "sandbox/web/WebContent.h"
#include "sandbox/wire/RecordWriters.h"
#include "sandbox/world/DemoContent.h"
#include "sandbox/world/History.h"
#include "sandbox/world/Hunts.h"
#include "sandbox/world/World.h"

namespace Com::Brenmoor::Talvane::Sandbox {
namespace {

constexpr float AidDelay = 2;
/// The longest list of replays that one answer holds.
constexpr std::size_t ListedReplays = 20;
/// Long enough for a player to try the orders.
constexpr float InstantBattleSeconds = 120;

/// What a region battle pays each player who wins: a share of what the other side flew at its start, by the
/// strength that the battle shows each of its ships at, so that a lone scout pays less than a wing of battleships.
Inventory SpoilsOf(const BattlePlan& plan, BattleSide winners) {
    constexpr int OrePerLevel = 150;
    constexpr int PyritePerLevel = 50;
    int levels = 0;
    for (const FleetPlan& fleet : plan.fleets) {
        if (fleet.side != winners) {
            for (const Ship& ship : fleet.ships) {
                levels += fleet.buildingLevel.value_or(ship.RatingLevel());
            }
        }
    }
    return {{ItemIds::Ore, OrePerLevel * levels}, {ItemIds::Pyrite, PyritePerLevel * levels}};
}

/// The list of the world's battles that shows a region battle of that kind.
std::string_view ListedKindOf(BattleType type) {
    switch (type) {
    case BattleType::Building:
        return "outpost";
    case BattleType::RaidBoss:
        return "raidboss";
    case BattleType::PvPChallenge:
        return "pvpsolo";
    default:
        return "pvpgroup";
    }
}

const FleetPlan* FleetOf(const Skirmish& battle, const Account& player) {
    const FleetPlan* fleet = FindBy(battle.Plan().fleets, &FleetPlan::owner, player.Id());
    return fleet && fleet->stationFleetId ? fleet : nullptr;
}

/// The mission or the hunt with that id as the player is offered it now.
InstantBattleDefinition FindInstantBattle(const World& world, const Account& player, DateTime now,
                                          std::string_view id) {
    for (const Shared<InstantMissionDefinition>& mission : world.codex->instantMissions) {
        if (mission->battle._id == id) {
            return mission->battle;
        }
    }
    const MessageDictionary offer{{"hunts", HuntsOffered(world, player, now)}};
    for (const InstantHuntDefinition& hunt : offer.Required<std::vector<InstantHuntDefinition>>("hunts")) {
        if (hunt.battle._id == id) {
            return hunt.battle;
        }
    }
    throw Refusal(RequestError::InvalidParams);
}

/// The player's battle counts in the station's stats and in a daily goal that counts battles. What it earned counts
/// in a running event by the score it adds.
void Count(Account& player, const Skirmish& battle, const FleetPlan& fleet, const BattleResult& result) {
    Stats& stats = player.station.stats;
    ++stats[Stats::TotalBattles];
    ++stats[result.WasVictory() ? Stats::BattlesWon : Stats::BattlesLost];
    stats[Stats::HighestBattleScore] = std::max<std::int64_t>(stats[Stats::HighestBattleScore], result.score);

    DailyMissions& daily = player.station.dailyMissions;
    if (daily.goalActive) {
        int given = 0;
        int taken = 0;
        for (const Combatant* ship : CombatantsOf(battle, fleet)) {
            given += ship->damageGiven;
            taken += ship->damageTaken;
        }
        switch (daily.DailyMissionType()) {
        case DailyGoalType::BattleGiveDamage:
            daily.goalProgress += given;
            break;
        case DailyGoalType::BattleTakeDamage:
            daily.goalProgress += taken;
            break;
        case DailyGoalType::TotalBattles:
            ++daily.goalProgress;
            break;
        default:
            break;
        }
    }
}

/// The report that the player finds in their mail, with what their own fleet earned.
BattleReport ReportOf(const Skirmish& battle, const FleetPlan& own, const BattleResult& result) {
    const BattlePlan& plan = battle.Plan();
    BattleReport report{
        ._id = plan.id,
        .sector_id = plan.id,
        .startAt = battle.StartAt(),
        .endAt = battle.StartAt().AddSeconds(result.timeStamp),
        .attackingCorpId = plan.attackingCorpId,
        .defendingCorpId = plan.defendingCorpId,
        .type = plan.type,
        .state = result.state,
    };
    for (const FleetPlan& fleet : plan.fleets) {
        BattleReportFleet& reported = report.fleets.emplace_back(ReportedFleet(battle, fleet));
        if (&fleet == &own) {
            reported.score = result.score;
            reported.rewards = result.rewards;
            reported.exp = result.exp;
        }
    }
    return report;
}

/// The battle of a report, with the ships that the report names. The side that lost there loses here too.
BattlePlan PlanOf(const BattleReport& report) {
    BattlePlan plan{
        .id = report._id.value(),
        .type = report.type,
        .attackingCorpId = report.attackingCorpId,
        .defendingCorpId = report.defendingCorpId,
    };
    const std::optional<BattleSide> loser = LoserOf(report.state);
    for (const BattleReportFleet& reported : report.fleets) {
        FleetPlan& fleet = plan.fleets.emplace_back(FleetPlan{.owner = reported.owner, .side = reported.side});
        for (const BattleShipResult& result : reported.ships) {
            fleet.ships.push_back(*result.ship);
        }
        if (reported.side == loser) {
            fleet.firepower = 0.3F;
        }
    }
    return plan;
}

/// The report with that battle id in anyone's mail.
const BattleReport* MailedReport(const World& world, const std::string& battleId) {
    for (const Account& account : world.accounts) {
        for (const auto& [mailbox, items] : account.mail) {
            for (const MailBoxItem& item : items) {
                if (item.battleReport && item.battleReport->_id == battleId) {
                    return &*item.battleReport;
                }
            }
        }
    }
    return nullptr;
}

} // namespace

BattleServer::BattleServer(World& world, GameServer& station, GameServer& server, RegionService& regions,
                           WebContent& content)
    : world(world), station(station), server(server), regions(regions), content(content) {
    // A list's row leads a client straight to the file.
    content.prepareReplay = [this](const std::string& battleId) { RecordOnDemand(battleId); };
    regions.OnBattleJoined.Add(this, &BattleServer::JoinRegionBattle);
    station.On(Opcode::JoinBattle, std::bind_front(&BattleServer::JoinInstantBattle, this));
    station.On(Opcode::Challenge, std::bind_front(&BattleServer::HandleChallenge, this));
    station.OnLogin.Add(this, &BattleServer::PushOpenChallenges);
    station.On(Opcode::GetBattleStatus, std::bind_front(&BattleServer::GetBattleStatus, this));
    station.On(Opcode::BattleReplaysGetSingle, std::bind_front(&BattleServer::GetReplay, this));
    station.On(Opcode::BattleReplaysGetCorporation, [this](Request& request) {
        const auto corporationId = request.message.Required<std::string>("corporationId");
        const auto ofIt = [&](const BattleReplayInfo& replay) {
            return replay.attackingCorpId == corporationId || replay.defendingCorpId == corporationId;
        };
        std::vector<BattleReplayInfo> fought;
        for (const RememberedBattle& stored : this->world.battles) {
            if (ofIt(stored.replay)) {
                fought.push_back(stored.replay);
            }
        }
        std::ranges::copy_if(replays, std::back_inserter(fought), ofIt);
        // The demo's past and this run's battles come in two lists; a corporation's page reads them newest first.
        std::ranges::stable_sort(fought, std::greater(), &BattleReplayInfo::startAt);
        request.reply.Add("replays", ToMessage(fought));
        // Like the corporation's own answers, this one holds the station and the corporation whole.
        AddStationAndCorporation(request);
    });
    station.On(Opcode::BattleReplaysGetTop, std::bind_front(&BattleServer::GetTopReplays, this));
    station.On(Opcode::BattleReplaysGetRecent, std::bind_front(&BattleServer::GetRecentReplays, this));
    station.On(Opcode::BattleReplaysGetPlayer, std::bind_front(&BattleServer::GetPlayerReplays, this));

    server.On(Opcode::ObserveBattle, std::bind_front(&BattleServer::Observe, this));
    server.On(Opcode::UnobserveBattle, [this](Request& request) {
        Watch(request.session, std::nullopt);
        request.session.Push(BattleExitPush());
    });
    server.On(Opcode::CallForAid, std::bind_front(&BattleServer::CallForAid, this));
    server.OnClose.Add([this](Session& session) { observers.erase(&session); });
    AddOrders();
}

void BattleServer::AddOrders() {
    const auto onOrder = [this](Opcode opCode, auto carryOut) {
        server.On(opCode, [this, carryOut](Request& request) {
            Skirmish* battle = ObservedBy(request.session);
            Combatant* ship = battle ? battle->Find(request.message.Required<int>("ship_id")) : nullptr;
            if (ship && ship->IsAlive() && ship->entity->Owner() == request.account.Id()) {
                carryOut(*battle, *ship, request.message);
            }
        });
    };
    using Order = const MessageDictionary&;
    onOrder(Opcode::Move, [](Skirmish& battle, Combatant& ship, Order order) {
        battle.Move(ship, order.Required<Vector2>("target"));
    });
    onOrder(Opcode::Target,
            [](Skirmish& battle, Combatant& ship, Order order) { battle.Target(ship, order.Required<int>("target")); });
    onOrder(Opcode::Support, [](Skirmish& battle, Combatant& ship, Order order) {
        battle.Support(ship, order.Required<int>("target"));
    });
    onOrder(Opcode::Attack, [](Skirmish& battle, Combatant& ship, Order order) {
        battle.UseAbility(ship, order.Required<int>("hardpoint"), order.Required<int>("target"));
    });
    onOrder(Opcode::ActivateSubsystem,
            [](Skirmish& battle, Combatant& ship, Order) { battle.SwitchSubsystem(ship, true); });
    onOrder(Opcode::DeactivateSubsystem,
            [](Skirmish& battle, Combatant& ship, Order) { battle.SwitchSubsystem(ship, false); });
}

BattlePlan BattleServer::Named(BattlePlan plan) {
    if (plan.id.empty()) {
        // A client keeps replays by their ids for days, so those of different runs must differ.
        plan.id = Format("skirmish-{0}-{1}", server.Now().ToString("yyyyMMddHHmmss"), ++battlesStarted);
    }
    return plan;
}

Skirmish& BattleServer::Start(BattlePlan plan, std::optional<DateTime> from) {
    const World::CodexInUse lent(world);
    Skirmish& battle = running.emplace_back(Named(std::move(plan)), from.value_or(server.Now()));
    for (const FleetPlan& fleet : battle.Plan().fleets) {
        Engage(battle, fleet);
    }
    return battle;
}

Skirmish& BattleServer::StartClash(const Account* player) {
    const World::CodexInUse lent(world);
    return Start(BattlePlan::Clash(player));
}

Skirmish* BattleServer::Find(std::string_view battleId) {
    const auto battle = std::ranges::find(running, battleId, &Skirmish::Id);
    return battle != running.end() ? &*battle : nullptr;
}

BattleReplayInfo BattleServer::Record(BattlePlan plan, std::optional<float> seconds) {
    const World::CodexInUse lent(world);
    Skirmish battle(Named(std::move(plan)), server.Now() - Skirmish::TimeLimit);
    while (!battle.IsOver() && (!seconds || battle.Now() < *seconds)) {
        battle.Tick();
    }
    return Publish(battle);
}

void BattleServer::Pump() {
    for (Skirmish& battle : running) {
        Play(battle);
    }
    running.remove_if(std::mem_fn(&Skirmish::IsOver));
}

void BattleServer::Play(Skirmish& battle) {
    while (!battle.IsOver() && battle.NextTickAt() <= server.Now()) {
        const bool wasOpen = !battle.Result();
        Broadcast(battle, battle.Tick());
        if (wasOpen && battle.Result()) {
            KeepReplay(battle);
            AnnounceResult(battle);
        }
    }
    if (battle.IsOver()) {
        Close(battle);
    }
}

void BattleServer::Broadcast(const Skirmish& battle, const ServerPush& push) {
    for (const auto& [session, battleId] : observers) {
        if (battleId == battle.Id()) {
            session->Push(push);
        }
    }
}

void BattleServer::AnnounceResult(const Skirmish& battle) {
    // Told with the records that the result leaves, once they are kept.
    asWorldEvent([&] {
        for (const auto& [session, battleId] : observers) {
            if (const FleetPlan* fleet = battleId == battle.Id() ? FleetOf(battle, *session->SignedIn()) : nullptr) {
                session->Push(ToPush(ResultOf(battle, *fleet)));
            }
        }
        std::optional<BattleReport> recorded;
        const auto isTheWorlds = [this](const FleetPlan& fleet) {
            return fleet.IsBuilding() || (!fleet.stationFleetId && world.FindAccount(fleet.owner));
        };
        // A player's fight with the game's own raiders stays among the live battles' replays, as instant battles do.
        if (recordedBattles.contains(battle.Id()) && !std::ranges::any_of(battle.Plan().fleets, isTheWorlds)) {
            recordedBattles.erase(battle.Id());
        }
        if (recordedBattles.contains(battle.Id())) {
            recorded = RecordBattle(world, ListedKindOf(battle.Plan().type), battle);
        }
        for (const FleetPlan& fleet : battle.Plan().fleets) {
            Release(battle, fleet, recorded ? &*recorded : nullptr);
            // A resident whom the battle kept on past the end of their play stops once it is over.
            if (Account* resident = fleet.IsBuilding() ? nullptr : world.FindAccount(fleet.owner);
                resident && IsResident(resident->Id())) {
                resident->timeline.EndStay(battle.StartAt().AddSeconds(fleet.arrivesAt), server.Now());
            }
        }
        regions.EndBattle(battle.Id(), LoserOf(battle.Result()->state));
    });
    station.PushChanges();
}

void BattleServer::KeepReplay(const Skirmish& battle) {
    // The battle is decided, and its report and its row may be opened at once, so its replay is kept now, before them:
    // a replay played again from the plan would lack the players' orders, and a fleet that came late would find
    // another battle than the one it fought. A region battle is listed with the world's records, if at all.
    asWorldEvent([&] {
        if (recordedBattles.contains(battle.Id())) {
            content.replays[battle.Id()] = battle.ReplayFile();
        } else {
            Publish(battle);
        }
    });
}

void BattleServer::Close(const Skirmish& battle) {
    // The replay gains the seconds after the result, and a region battle that is not the world's is listed now.
    asWorldEvent([&] {
        const bool isListed = FindBy(replays, &BattleReplayInfo::_id, battle.Id()) != nullptr;
        if (recordedBattles.erase(battle.Id()) > 0 || isListed) {
            content.replays[battle.Id()] = battle.ReplayFile();
        } else {
            Publish(battle);
        }
    });
    Broadcast(battle, BattleExitPush());
    std::erase_if(observers, [&](const auto& observer) { return observer.second == battle.Id(); });
}

BattleReplayInfo BattleServer::Publish(const Skirmish& battle) {
    const BattlePlan& plan = battle.Plan();
    const std::optional<BattleSide> loser = battle.Result() ? LoserOf(battle.Result()->state) : std::nullopt;
    BattleReplayInfo replay{
        ._id = plan.id,
        .version = BattleRecorder::LatestProtocol.version,
        .startAt = battle.StartAt(),
        .battleType = plan.type,
        .attackingCorpId = plan.attackingCorpId,
        .defendingCorpId = plan.defendingCorpId,
    };
    for (const FleetPlan& fleet : plan.fleets) {
        // A building is its corporation's, which the row names already; the lists are of players.
        if (!fleet.IsBuilding()) {
            (fleet.side == BattleSide::Attacker ? replay.attackers : replay.defenders).push_back(fleet.owner);
        }
        // The battle's score is what its commanders earned in it, as their results and reports have it, the same as
        // the world's own battles count theirs; the game's raiders earn nothing.
        if (!fleet.IsBuilding() && (fleet.stationFleetId || world.FindAccount(fleet.owner))) {
            replay.score += ScoreOf(battle, fleet, loser && *loser != fleet.side);
        }
    }
    content.replays[plan.id] = battle.ReplayFile();
    return replays.emplace_back(std::move(replay));
}

void BattleServer::Engage(const Skirmish& battle, const FleetPlan& fleet) {
    if (Account* commander = fleet.IsBuilding() ? nullptr : world.FindAccount(fleet.owner)) {
        // Held from the moment that they warp in until the battle ends, which is when the limit ends it at the latest.
        const DateTime from = battle.StartAt().AddSeconds(fleet.arrivesAt);
        const DateTime until = battle.StartAt() + Skirmish::TimeLimit;
        commander->timeline.Book(from, until, Whereabouts::InBattle, battle.Id());
        // A resident who is attacked as they are about to stop playing stays to fight it out.
        if (IsResident(commander->Id())) {
            commander->timeline.StayUntil(from, until);
        }
    }
    if (Account* player = fleet.stationFleetId ? world.FindAccount(fleet.owner) : nullptr) {
        player->status.battleFleetStatus = BattleFleetStatus{battle.Id(), GameServer::Host, *fleet.stationFleetId,
                                                             battle.StartAt(), battle.StartAt() + Skirmish::TimeLimit};
        regions.PushStatus(*player);
    }
}

void BattleServer::Release(const Skirmish& battle, const FleetPlan& fleet, const BattleReport* recorded) {
    Account* player = fleet.stationFleetId ? world.FindAccount(fleet.owner) : nullptr;
    if (!player) {
        return;
    }
    const BattleResult result = ResultOf(battle, fleet);
    {
        // The daily goal's kind is in the codex.
        const World::CodexInUse lent(world);
        Count(*player, battle, fleet, result);
    }
    Station& home = player->station;
    home.inventory = home.inventory + result.rewards;
    // Earned as the battle ends, which its result is stamped with, a little after the moment it was decided.
    const DateTime ended = std::max(server.Now(), battle.StartAt().AddSeconds(result.timeStamp));
    AddScore(world, *player, result.score, ended, DeedOf(battle.Plan()));
    home.fleetBay.fleets.at(*fleet.stationFleetId)->exp += result.exp;
    home.missions.complete |= battle.Plan().isMission && result.WasVictory();
    // A hunt that they beat leaves their galaxy map for a while; the push that follows the result tells the client.
    if (battle.Plan().hunt && result.WasVictory()) {
        BeatHunt(*player, *battle.Plan().hunt, ended);
    }
    // Whether it goes home or stays out in a region, the fleet carries what it took until the yard repairs it. No job
    // is started for that: a job keeps a fleet busy until it is collected, and the first mission's fleet must be free
    // to take the gift destroyer.
    BringHomeDamaged(battle, fleet, home);
    if (battle.Plan().reportsByMail) {
        SendReport(*player, ReportOf(battle, fleet, result));
    } else if (recorded) {
        SendReport(*player, *recorded);
    }

    player->timeline.Book(battle.StartAt().AddSeconds(fleet.arrivesAt), std::max(battle.StartAt(), server.Now()),
                          Whereabouts::InBattle, battle.Id());
    player->status.battleFleetStatus.reset();
    if (std::optional<RegionFleetStatus>& flight = player->status.regionFleetStatus) {
        flight->action = FleetAction::Moving;
    }
    regions.PushStatus(*player);
}

void BattleServer::SendReport(Account& player, BattleReport report) {
    // The result is decided a little before the moment it is stamped with, which is the report's end; the letter
    // that brings the report is dated then, as the world's past dates its reports.
    const DateTime dated = std::max(server.Now(), report.endAt);
    const std::string mailboxId =
        player.AddMail("_battle", {.dateAdded = dated, .sender_id = "_battle", .battleReport = std::move(report)});
    // The player hears of it as of any other new mail.
    for (Session* session : station.Sessions()) {
        if (session->SignedIn() == &player) {
            session->Push(Opcode::SendMail, {{"newMail", "_battle"},
                                             {"mailboxId", mailboxId},
                                             {"mailItem", ToMessage(player.mail.At(mailboxId).back())}});
        }
    }
}

Skirmish* BattleServer::ObservedBy(Session& session) {
    const auto observer = observers.find(&session);
    return observer != observers.end() ? Find(observer->second) : nullptr;
}

void BattleServer::Watch(Session& session, const std::optional<std::string>& battleId) {
    const auto watch = [this, &session](const std::optional<std::string>& id) {
        if (id) {
            observers[&session] = *id;
        } else {
            observers.erase(&session);
        }
    };
    const auto observer = observers.find(&session);
    // A request that is refused leaves the client watching what it watched.
    session.UndoIfPutBack([watch, watched = observer != observers.end() ? std::optional(observer->second)
                                                                        : std::nullopt] { watch(watched); });
    watch(battleId);
}

void BattleServer::Observe(Request& request) {
    const Skirmish* battle = Find(request.message.Required<std::string>("battleID"));
    if (!battle) {
        request.session.Push(BattleExitPush());
        return;
    }
    Watch(request.session, battle->Id());
    request.session.Push(battle->StartPush());
}

void BattleServer::CallForAid(Request& request) {
    Skirmish* battle = ObservedBy(request.session);
    const FleetPlan* caller = battle ? FleetOf(*battle, request.account) : nullptr;
    if (!caller || battle->Result() || !battle->CallForAid(caller->side)) {
        return;
    }
    // The client shows that the call went out, and expects no answer: aid that comes warps in.
    const BattleSide side = caller->side;
    if (const Account* helper = regions.AnswerCallForAid(request.account, battle->Id(), side)) {
        const World::CodexInUse lent(world);
        FleetPlan aid = FleetPlan::OfCommander(*helper, side);
        aid.arrivesAt = battle->Now() + AidDelay;
        Engage(*battle, aid);
        battle->Join(std::move(aid));
    }
}

void BattleServer::JoinInstantBattle(Request& request) {
    const Shared<StationFleet> fleet = NamedFleet(request);
    Require(request.account.status.IsFleetAvailable(), "{T:Error_FleetAlreadyOut}");
    Require(fleet->IsFlightReady(), "{T:Error_FleetCannotFly}");
    const World::CodexInUse lent(world);
    const InstantBattleDefinition enemy =
        FindInstantBattle(world, request.account, server.Now(), request.message.Required<std::string>("battle_id"));
    BattlePlan plan = BattlePlan::Instant(request.account, fleet->_id, enemy);
    if (enemy.type == InstantBattleType::Hunt) {
        plan.hunt = enemy._id;
    }
    Start(Skirmish::Paced(std::move(plan), InstantBattleSeconds));
}

void BattleServer::JoinRegionBattle(Account& player, const BattleOverview& overview, BattleSide side,
                                    const std::optional<LiveRegion::StandTimes>& stand) {
    const RegionFleetStatus& flight = player.status.regionFleetStatus.value();
    FleetPlan own = FleetPlan::OfPlayer(player, flight.stationFleetId, side);
    if (Skirmish* battle = Find(overview._id)) {
        // A fleet that joins a battle under way is in it from its arrival, not from the battle's start.
        own.arrivesAt = battle->Now();
        battle->Join(own);
        Engage(*battle, own);
        return;
    }
    if (stand && JoinStand(overview, flight.sectorId, own, *stand)) {
        return;
    }
    BattlePlan plan{
        .id = overview._id,
        .type = overview.type,
        .fleets = {own},
        .attackingCorpId = overview.attackingCorpId,
        .defendingCorpId = overview.defendingCorpId,
    };
    recordedBattles.insert(plan.id);
    const World::CodexInUse lent(world);
    // The tutorial region promises a new commander fights that they can win.
    const bool isTraining = flight.sectorId == RegionOverview::TutorialID;
    const std::vector<const RegionEntity*> fighting = regions.Get(flight.sectorId).FleetsIn(overview._id);
    for (std::size_t index = 0; index < std::min(fighting.size(), overview.fleets.size()); ++index) {
        const BattleFleetInfo& fleet = overview.fleets[index];
        if (fleet.owner == player.Id() || !fighting[index]) {
            continue;
        }
        const RegionEntity& entity = *fighting[index];
        // What the region shows is what fights: a building at its level under its corporation, a commander with the
        // fleet that their station holds, and the game's own fleets in the hulls that they are seen in.
        if (entity.BuildingComponent) {
            plan.fleets.push_back(
                FleetPlan::OfBuilding(fleet.corporation.value_or(""), entity.BuildingComponent->level, fleet.side));
        } else if (const Account* commander = world.FindAccount(fleet.owner)) {
            plan.fleets.push_back(FleetPlan::OfCommander(*commander, fleet.side));
        } else {
            std::vector<ShipHull> hulls;
            std::ranges::transform(entity.FleetComponent.value().ships, std::back_inserter(hulls), &ShipLiteInfo::hull);
            FleetPlan raiders = FleetPlan::OfHulls(fleet.owner, fleet.side, hulls);
            plan.fleets.push_back(isTraining ? FleetPlan::Beatable(std::move(raiders)) : std::move(raiders));
        }
    }
    plan.rewards = SpoilsOf(plan, side);
    Start(std::move(plan));
}

bool BattleServer::JoinStand(const BattleOverview& overview, const std::string& regionId, FleetPlan own,
                             const LiveRegion::StandTimes& stand) {
    const std::vector<const RegionEntity*> fighting = regions.Get(regionId).FleetsIn(overview._id);
    const RegionEntity* raider = fighting.size() > 1 ? fighting[0] : nullptr;
    const Account* commander =
        fighting.size() > 1 && fighting[1] ? world.FindAccount(fighting[1]->CoreComponent.owner.value_or("")) : nullptr;
    if (!raider || !commander) {
        return false;
    }
    const World::CodexInUse lent(world);
    // The same plan from the same moment is the same battle as the region's, and its fleets, booked from its start,
    // have taken what they took in it by now.
    BattlePlan plan = StandPlan(world, *raider, *commander, overview._id, stand.from);
    plan.rewards = SpoilsOf(plan, own.side);
    recordedBattles.insert(plan.id);
    Skirmish& battle = Start(std::move(plan), stand.from);
    // Up to the present, but not as far as the tick that decided it without the player: that is theirs to change. A
    // battle left a moment short of the present plays its last ticks with the next round.
    const double decidedAt = (stand.until - stand.from).TotalSeconds() - Skirmish::ResultDelay;
    while (!battle.Result() && battle.NextTickAt() <= server.Now() && battle.Now() < decidedAt) {
        battle.Tick();
    }
    own.arrivesAt = battle.Now();
    battle.Join(own);
    Engage(battle, own);
    // One that ended all the same before the player came is told of at once, the player's fleet with it.
    if (battle.Result()) {
        KeepReplay(battle);
        AnnounceResult(battle);
    }
    return true;
}

void BattleServer::GetBattleStatus(Request& request) {
    if (Find(request.message.Required<std::string>("battleId"))) {
        request.reply.Add("hostname", GameServer::Host);
    }
}

void BattleServer::GetReplay(Request& request) {
    const auto id = request.message.Required<std::string>("replayId");
    RecordOnDemand(id);
    const RememberedBattle* remembered = FindBy(world.battles, &RememberedBattle::Id, id);
    request.reply.Add("replay",
                      ToMessage(remembered ? remembered->replay : *Found(FindBy(replays, &BattleReplayInfo::_id, id))));
}

void BattleServer::RecordOnDemand(const std::string& battleId) {
    // Played only when somebody asks, to keep the sandbox quick to start. A running battle publishes its own.
    if (content.replays.contains(battleId) || Find(battleId)) {
        return;
    }
    if (const RememberedBattle* kept = FindBy(world.battles, &RememberedBattle::Id, battleId)) {
        const World::CodexInUse lent(world);
        // Its plan plays it again as it was fought.
        Skirmish battle(kept->plan, kept->replay.startAt);
        while (!battle.IsOver()) {
            battle.Tick();
        }
        content.replays[battleId] = battle.ReplayFile();
        return;
    }
    if (const BattleReport* report = MailedReport(world, battleId)) {
        const World::CodexInUse lent(world);
        // Fought when the report says, however much later somebody first watches it.
        Skirmish battle(PlanOf(*report), report->startAt);
        while (!battle.IsOver()) {
            battle.Tick();
        }
        Publish(battle);
    }
}

void BattleServer::GetTopReplays(Request& request) {
    std::vector<BattleReplayInfo> largest;
    for (const RememberedBattle& stored : world.battles) {
        largest.push_back(stored.replay);
    }
    std::ranges::stable_sort(largest, std::greater(), &BattleReplayInfo::score);
    largest.resize(std::min(largest.size(), ListedReplays));
    request.reply.Add("replays", ToMessage(largest));
}

void BattleServer::GetRecentReplays(Request& request) {
    const auto kind = request.message.Required<std::string>("replayType");
    std::vector<BattleReplayInfo> recent;
    for (const RememberedBattle& stored : world.battles | std::views::reverse) {
        if (stored.kind == kind && recent.size() < ListedReplays) {
            recent.push_back(stored.replay);
        }
    }
    request.reply.Add("replays", ToMessage(recent));
}

/// The replays that the player fought in, remembered ones by their kind, the others by the kind of battle. A player
/// who fought none gets an empty answer.
void BattleServer::GetPlayerReplays(Request& request) {
    const auto playerId = request.message.Required<std::string>("playerId");
    std::map<std::string, MessageList> byKind;
    const auto fought = [&](const BattleReplayInfo& replay) {
        return std::ranges::count(replay.attackers, playerId) + std::ranges::count(replay.defenders, playerId) > 0;
    };
    std::vector<std::pair<std::string, const BattleReplayInfo*>> theirs;
    for (const RememberedBattle& stored : world.battles) {
        if (fought(stored.replay)) {
            theirs.emplace_back(stored.kind, &stored.replay);
        }
    }
    for (const BattleReplayInfo& replay : replays) {
        if (fought(replay)) {
            theirs.emplace_back(EnumName(replay.battleType), &replay);
        }
    }
    // Newest first, as every list of recent battles reads.
    std::ranges::stable_sort(theirs, std::greater(), [](const auto& entry) { return entry.second->startAt; });
    for (const auto& [kind, replay] : theirs) {
        byKind[kind].Add(ToMessage(*replay));
    }
    for (auto& [kind, list] : byKind) {
        request.reply.Add(kind, std::move(list));
    }
}

} // namespace Com::Brenmoor::Talvane::Sandbox
