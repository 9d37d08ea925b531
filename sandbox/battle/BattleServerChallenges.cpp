// The duels that players offer one another: the station server keeps them while both sides choose their fleets, and
// this server fights them once both have.

#include "base/Format.h"
#include "base/Ranges.h"
#include "net/client/Opcode.h"
#include "sandbox/battle/BattleServer.h"
#include "sandbox/servers/Session.h"
#include "sandbox/station/Dealings.h"
#include "sandbox/wire/RecordWriters.h"
#include "sandbox/world/DemoContent.h"
#include "sandbox/world/World.h"

namespace Com::Brenmoor::Talvane::Sandbox {
namespace {

using State = PvPChallengeRequest::PvPChallengeState;

std::vector<ShipLiteInfo> LiteShipsOf(const Account& account, int fleetId) {
    std::vector<ShipLiteInfo> ships;
    const Shared<StationFleet> fleet = Found(account.station.GetFleet(fleetId));
    for (const Shared<Ship>& ship : fleet->ships) {
        ships.push_back({.hull = ship->Hull(), .strength = ship->RatingLevel()});
    }
    return ships;
}

/// A resident takes up a duel only while they play, with nothing else on hand and their fleet out of the yard until
/// the duel may end at the latest. Players choose for themselves.
void RequireFreeToDuel(const Account& commander, DateTime now) {
    if (!IsResident(commander.Id())) {
        return;
    }
    Require(!commander.timeline.BattleAt(now), "{T:Error_FleetInBattle}");
    Require(commander.timeline.IsFree(now, now + Skirmish::TimeLimit), "{T:Error_DuelNotNow}");
}

} // namespace

PvPChallengeRequest& BattleServer::Challenge(const Account& attacker, const Account& defender) {
    RequireFreeToDuel(attacker, server.Now());
    PvPChallengeRequest& duel = Offer({
        ._id = Format("duel{0}", challenges.size() + 1),
        .attacker = attacker.Id(),
        .defender = defender.Id(),
        .expireAt = server.Now() + ChallengeLifetime,
        .restrictions = FleetDispatchRestrictions{.ValidShips = {ShipCategory::Corvette, ShipCategory::Destroyer,
                                                                 ShipCategory::Battleship, ShipCategory::Titan}},
        .reward = {{"chips", 120}},
        .sectorType = SectorType::DebrisField,
    });
    Accept(duel, attacker, FleetPlan::FlownBy(attacker));
    PushChallenge(duel);
    return duel;
}

void BattleServer::HandleChallenge(Request& request) {
    const World::CodexInUse lent(world);
    std::erase_if(challenges, [&](const PvPChallengeRequest& duel) { return duel.expireAt <= server.Now(); });
    const std::string state = request.message.Required<std::string>("state");
    if (state == "create") {
        CreateChallenge(request);
    } else if (state == "accept") {
        AcceptChallenge(request);
    } else if (state == "cancel") {
        PvPChallengeRequest& duel =
            *Found(FindBy(challenges, &PvPChallengeRequest::_id, request.message.Required<std::string>("challengeId")));
        const std::string& caller = request.account.Id();
        Require(caller == duel.attacker || caller == duel.defender, "{T:Error_DuelOfOthers}");
        duel.state = State::Rejected;
        request.reply.Add("pvpChallenge", ToMessage(duel));
        std::erase_if(challenges, [&](const PvPChallengeRequest& each) { return each.state == State::Rejected; });
    } else {
        RequireValid(false);
    }
}

void BattleServer::CreateChallenge(Request& request) {
    const std::string targetId = request.message.Required<std::string>("targetId");
    Require(targetId != request.account.Id(), "{T:Error_ChallengeSelf}");
    const Account& defender = *Found(world.FindAccount(targetId));
    Require(!defender.station.fleetBay.fleets.empty(), "{T:Error_NoFleetToFight}");
    RequireFreeToDuel(defender, server.Now());
    PvPChallengeRequest& duel = Offer({
        ._id = Format("duel{0}", challenges.size() + 1),
        .attacker = request.account.Id(),
        .defender = defender.Id(),
        .expireAt = server.Now() + ChallengeLifetime,
        .restrictions = request.message.Required<FleetDispatchRestrictions>("restrictions"),
        .reward = {{"chips", 120}},
        .sectorType = request.message.Required<SectorType>("sectorType"),
    });
    request.reply.Add("challengeId", duel._id);
    if (signsIn(defender.Id())) {
        // Another player answers for themselves once the offer reaches them, now or when they next sign in while it
        // lasts; nobody fights for them while they are away.
        PushChallenge(duel);
        return;
    }
    // The residents of the demo take up a duel at once, with the fleet that they fly.
    Accept(duel, defender, FleetPlan::FlownBy(defender));
    request.reply.Add("pvpChallenge", ToMessage(duel));
}

void BattleServer::AcceptChallenge(Request& request) {
    PvPChallengeRequest& duel =
        *Found(FindBy(challenges, &PvPChallengeRequest::_id, request.message.Required<std::string>("challengeId")));
    Require(request.message.Required<int>("version") == duel.version, "{T:Error_DuelChanged}");
    Require(duel.state == State::Pending, "{T:Error_DuelOver}");
    Require(request.account.status.IsFleetAvailable(), "{T:Error_FleetAlreadyOut}");
    const int fleetId = request.message.Required<int>("fleetId");
    Require(Found(request.account.station.GetFleet(fleetId))->IsFlightReady(), "{T:Error_FleetCannotFly}");
    // The player may answer minutes after the offer, when a resident on the other side may have gone or be held.
    if (request.account.Id() == duel.attacker ? duel.defenderAccepted : duel.attackerAccepted) {
        for (const std::string& side : {duel.attacker, duel.defender}) {
            RequireFreeToDuel(*Found(world.FindAccount(side)), server.Now());
        }
        // So may a player who took it up first: their fleet must still be at hand, and they here to fly it.
        const bool isAttacker = request.account.Id() == duel.attacker;
        const Account& other = *Found(world.FindAccount(isAttacker ? duel.defender : duel.attacker));
        if (signsIn(other.Id())) {
            const Shared<StationFleet> theirs =
                other.station.GetFleet(isAttacker ? duel.defenderFleet : duel.attackerFleet);
            Require(other.status.IsFleetAvailable() && theirs && theirs->IsFlightReady() &&
                        std::ranges::any_of(station.Sessions(),
                                            [&](const Session* session) { return session->SignedIn() == &other; }),
                    "{T:Error_DuelNotNow}");
        }
    }
    Accept(duel, request.account, fleetId);
    if (duel.attackerAccepted && duel.defenderAccepted) {
        StartDuel(duel);
    }
    request.reply.Add("pvpChallenge", ToMessage(duel));
    // The other side sees the choice, or the duel begin.
    PushChallenge(duel);
}

PvPChallengeRequest& BattleServer::Offer(PvPChallengeRequest duel) {
    duel.attackerShips = LiteShipsOf(*Found(world.FindAccount(duel.attacker)), FleetPlan::OwnFleet);
    duel.defenderShips = LiteShipsOf(*Found(world.FindAccount(duel.defender)), FleetPlan::OwnFleet);
    return challenges.emplace_back(std::move(duel));
}

void BattleServer::Accept(PvPChallengeRequest& duel, const Account& account, int fleetId) {
    if (account.Id() == duel.attacker) {
        duel.attackerAccepted = true;
        duel.attackerFleet = fleetId;
        duel.attackerShips = LiteShipsOf(account, fleetId);
    } else if (account.Id() == duel.defender) {
        duel.defenderAccepted = true;
        duel.defenderFleet = fleetId;
        duel.defenderShips = LiteShipsOf(account, fleetId);
    } else {
        throw Refusal("{T:Error_DuelOfOthers}");
    }
    ++duel.version;
}

void BattleServer::PushChallenge(const PvPChallengeRequest& duel) {
    for (Session* session : station.Sessions()) {
        if (const std::string& id = session->SignedIn()->Id(); id == duel.attacker || id == duel.defender) {
            session->Push(Opcode::Challenge, {{"pvpChallenge", ToMessage(duel)}});
        }
    }
}

void BattleServer::PushOpenChallenges(Session& session) {
    const World::CodexInUse lent(world);
    const std::string& id = session.SignedIn()->Id();
    for (const PvPChallengeRequest& duel : challenges) {
        if ((id == duel.attacker || id == duel.defender) && duel.state == State::Pending &&
            duel.expireAt > server.Now()) {
            session.Push(Opcode::Challenge, {{"pvpChallenge", ToMessage(duel)}});
        }
    }
}

void BattleServer::StartDuel(PvPChallengeRequest& duel) {
    duel.state = State::Accepted;
    std::vector<FleetPlan> fleets;
    bool isTheWorlds = false;
    for (const auto& [id, fleetId, side] : {std::tuple(duel.attacker, duel.attackerFleet, BattleSide::Attacker),
                                            std::tuple(duel.defender, duel.defenderFleet, BattleSide::Defender)}) {
        const Account& account = *Found(world.FindAccount(id));
        // A resident flies the fleet that they have out, as in any other battle of theirs.
        const bool isResident = IsResident(account.Id());
        isTheWorlds |= isResident;
        FleetPlan fleet =
            isResident ? FleetPlan::OfCommander(account, side) : FleetPlan::OfPlayer(account, fleetId, side);
        // A fleet whose player is not here fights by itself.
        if (std::ranges::none_of(station.Sessions(),
                                 [&](const Session* session) { return session->SignedIn() == &account; })) {
            fleet.stationFleetId.reset();
        }
        fleets.push_back(std::move(fleet));
    }
    const Skirmish& battle = Start({.type = BattleType::PvPChallenge,
                                    .sector = duel.sectorType,
                                    .fleets = std::move(fleets),
                                    .rewards = duel.reward});
    // A resident's duel is one of their battles, recorded as the world's are: their damage, the yard, their score and
    // record, and their play, which ends with it.
    if (isTheWorlds) {
        recordedBattles.insert(battle.Id());
    }
}

} // namespace Com::Brenmoor::Talvane::Sandbox
