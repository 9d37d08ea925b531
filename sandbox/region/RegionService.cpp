#include "sandbox/region/RegionService.h"

#include "base/ScopedFlag.h"
#include "net/client/Opcode.h"
#include "sandbox/battle/Skirmish.h"
#include "sandbox/battle/Tally.h"
#include "sandbox/region/Commanders.h"
#include "sandbox/region/DemoRegions.h"
#include "sandbox/servers/GameServer.h"
#include "sandbox/station/Dealings.h"
#include "sandbox/wire/RecordWriters.h"
#include "sandbox/world/DemoContent.h"
#include "sandbox/world/History.h"
#include "sandbox/world/World.h"

namespace Com::Brenmoor::Talvane::Sandbox {
namespace {

using Activity = RegionEntityAnimationType;

/// Fleets arrive clear of the landmark that they have asked for.
constexpr Vector2 LandmarkClearance{-22, -12};
/// Farther than any region reaches.
constexpr float Horizon = 10'000;

bool CanBeWorked(const RegionEntity& target, Activity activity) {
    return (activity == Activity::Mining && target.ResourceComponent) ||
           (activity == Activity::Salvaging && target.SalvageComponent) ||
           (activity == Activity::Bombardment && target.ShieldComponent);
}

const RegionOverview* OverviewOf(const World& world, const std::string& regionId) {
    const auto found = std::ranges::find(world.regions, regionId, &RegionOverview::_id);
    return found == world.regions.end() ? nullptr : &*found;
}

} // namespace

RegionService::RegionService(World& world, GameServer& station, GameServer& server)
    : world(world), station(station), server(server) {
    const auto work = [this](Activity activity, FleetAction action) {
        return [this, activity, action](Request& request) { Work(request, activity, action); };
    };
    station.On(Opcode::FleetStart, std::bind_front(&RegionService::StartFleet, this));
    station.On(Opcode::FleetEnd, [this](Request& request) { Recall(request.account); });
    server.OnLogin.Add(this, &RegionService::SendSnapshot);
    server.On(RegionOpcode::Move, std::bind_front(&RegionService::Move, this));
    server.On(RegionOpcode::Mine, work(Activity::Mining, FleetAction::Mining));
    server.On(RegionOpcode::Salvage, work(Activity::Salvaging, FleetAction::Salvaging));
    server.On(RegionOpcode::BombardTarget, work(Activity::Bombardment, FleetAction::Bombarding));
    server.On(RegionOpcode::StartBattle, std::bind_front(&RegionService::StartBattle, this));
    server.On(RegionOpcode::JoinBattle, std::bind_front(&RegionService::JoinBattle, this));
    server.On(RegionOpcode::FleetJump, std::bind_front(&RegionService::Jump, this));
}

LiveRegion& RegionService::Get(const std::string& regionId) {
    const RegionOverview& overview = *Found(OverviewOf(world, regionId));
    LiveRegion& region = Place(regionId);
    if (!made.contains(regionId)) {
        const World::CodexInUse lent(world);
        {
            const ScopedFlag populating(isPopulating);
            Populate(region, world, overview);
            // It goes on from the moment that it was made.
            region.Advance();
        }
        made.insert(regionId);
    } else if (!IsWatched(regionId) && region.HasWorkDue()) {
        // Nobody has watched it since it was last asked for. What it catches up on, and what its commanders gain by
        // it, is one change of the world.
        asWorldEvent([&] { CatchUp(region, regionId); });
        // A fleet that warped out of it in the meantime is home, or wherever it went, before the region follows the
        // records again, which would bring it back.
        RunSchedule();
    }
    Follow(region, regionId);
    return region;
}

void RegionService::ClearAllBut(const std::string& regionId, const std::string& owner) {
    LiveRegion& region = Get(regionId);
    for (Account& commander : world.accounts) {
        const std::optional<RegionFleetStatus>& out = commander.status.regionFleetStatus;
        if (commander.Id() != owner && out && out->sectorId == regionId) {
            commander.status.regionFleetStatus.reset();
        }
    }
    arranged.insert(regionId);
    region.ClearAllBut(owner);
}

std::vector<std::pair<std::string, const LiveRegion*>> RegionService::Kept() const {
    std::vector<std::pair<std::string, const LiveRegion*>> kept;
    for (const std::string& regionId : made) {
        kept.emplace_back(regionId, &regions.at(regionId));
    }
    return kept;
}

void RegionService::Restore(const std::string& regionId, std::unique_ptr<LiveRegion> kept) {
    LiveRegion& region = Place(regionId);
    if (kept) {
        region.Replace(std::move(*kept));
        made.insert(regionId);
    } else {
        // It comes to life afresh when it is next asked for.
        region.Replace(LiveRegion(server));
        made.erase(regionId);
    }
}

LiveRegion& RegionService::Place(const std::string& regionId) {
    const auto [entry, isNew] = regions.try_emplace(regionId, server);
    LiveRegion& region = entry->second;
    if (isNew) {
        region.OnPush.Add([this, regionId](const ServerPush& push) { Broadcast(regionId, push); });
        region.OnGathered.Add(this, &RegionService::Credit);
        region.OnWorkDone.Add(this, &RegionService::Rest);
        region.OnDuty.Add(this, &RegionService::TakeDuty);
        region.OnHeld.Add(this, &RegionService::Hold);
        region.OnFoughtOut.Add(
            [this, &region](const std::string& battleId, DateTime from) { RecordStand(region, battleId, from); });
    }
    return region;
}

LiveRegion& RegionService::Launch(Account& account, int fleetId, const std::string& regionId,
                                  std::optional<Vector2> position) {
    const World::CodexInUse lent(world);
    LiveRegion& region = Get(regionId);
    // Whatever fleet the commander had here before is the one that arrives anew.
    if (const RegionEntity* before = region.FindByOwner(account.Id())) {
        region.Remove(before->Id(), RemoveEntityReason::Warp);
    }
    const Vector2 arrival = position.value_or(region.hub);
    account.status.regionFleetStatus = {GameServer::Host, regionId, fleetId, FleetAction::Moving, arrival};
    region.Add(PlayerFleet(account, fleetId, arrival), AddEntityReason::Warp);
    PushStatus(account);
    return region;
}

void RegionService::Recall(Account& account) {
    WarpOut(account, [this, &account] {
        account.status.regionFleetStatus.reset();
        PushStatus(account);
    });
}

void RegionService::EndBattle(const std::string& battleId, std::optional<BattleSide> loser) {
    for (auto& [regionId, region] : regions) {
        std::vector<Account*> pilots;
        for (const RegionEntity* fleet : region.FleetsIn(battleId)) {
            pilots.push_back(fleet ? PilotOf(*fleet) : nullptr);
        }
        for (const int id : region.EndBattle(battleId, loser)) {
            if (Account* pilot = PilotOf(*region.Find(id))) {
                Recall(*pilot);
            } else {
                region.Destroy(id);
            }
        }
        // Those who held their ground fly on with what they have left, and a player is told so by the battle server;
        // a fleet that lost every ship goes home, though its side won.
        for (Account* pilot : pilots) {
            const RegionFleetStatus* flight = pilot ? &pilot->status.regionFleetStatus.value() : nullptr;
            if (!flight || flight->action == FleetAction::WarpOut) {
                continue;
            }
            const Shared<StationFleet> fleet = pilot->station.GetFleet(flight->stationFleetId);
            if (std::ranges::none_of(fleet->ships, [](const Shared<Ship>& ship) { return FleetPlan::Flies(*ship); })) {
                Recall(*pilot);
                continue;
            }
            region.ShowFleet(region.FindByOwner(pilot->Id())->Id(), PlayerFleet(*pilot, flight->stationFleetId, {}));
            if (flight->action == FleetAction::Attacking) {
                SetAction(*pilot, FleetAction::Moving);
            }
        }
    }
}

Account* RegionService::AnswerCallForAid(const Account& caller, const std::string& battleId, BattleSide side) {
    const std::optional<RegionFleetStatus>& status = caller.status.regionFleetStatus;
    LiveRegion* region = status ? &Get(status->sectorId) : nullptr;
    const RegionTotem* battle = region ? region->FindBattle(battleId) : nullptr;
    if (!battle) {
        return nullptr;
    }
    const Vector2 scene = battle->CoreComponent.position;
    region->CallForAid(battleId, side);
    const DateTime now = server.Now();

    const Corporation* own = world.FindCorporation(caller.station.CorporationIDAccepted().value_or(""));
    const auto isFriend = [own](const Account& other) {
        const std::optional<std::string> theirs = other.station.CorporationIDAccepted();
        return own && theirs && (*theirs == own->_id || own->DiplomaticState(*theirs) == DiplomacyState::Alliance);
    };
    Account* helper = nullptr;
    const RegionEntity* helperFleet = nullptr;
    for (Account& other : world.accounts) {
        const std::optional<RegionFleetStatus>& out = other.status.regionFleetStatus;
        const RegionEntity* fleet = region->FindByOwner(other.Id());
        // A player who is signed in gives their own fleet its orders. A resident answers only while they play with
        // nothing else on hand until the battle may end at the latest, whatever their fleet in space still shows: the
        // battle holds them for as long as it lasts.
        const bool isFree = out && out->sectorId == status->sectorId && out->action != FleetAction::WarpOut && fleet &&
                            fleet->BattleComponent && !fleet->BattleComponent->IsInBattle() && !IsSignedIn(other) &&
                            (!IsResident(other.Id()) || other.timeline.IsFree(now, now + Skirmish::TimeLimit));
        if (&other == &caller || !isFree || !isFriend(other) || !other.settings.callForAid) {
            continue;
        }
        const auto distance = [&](const RegionEntity& entity) { return glm::distance(entity.Position(), scene); };
        if (!helperFleet || distance(*fleet) < distance(*helperFleet)) {
            helper = &other;
            helperFleet = fleet;
        }
    }
    if (helper) {
        region->JoinBattle(helperFleet->Id(), battleId, side);
        SetAction(*helper, FleetAction::Attacking);
    }
    return helper;
}

void RegionService::RunSchedule() {
    while (!schedule.empty() && schedule.begin()->first <= server.Now()) {
        asWorldEvent(schedule.extract(schedule.begin()).mapped());
    }
}

void RegionService::Advance() {
    RunSchedule();
    // Only the regions that a player watches go on, a moment at a time; the others catch up when they are asked for.
    // Every round of work and every arrival is a change of the world, the residents' as much as the players'. Those
    // that fall due within a moment are one change, each carried out at its own time, so that a watched region costs
    // a transaction a moment at most rather than one a frame.
    const auto isWatched = [this](const auto& entry) { return made.contains(entry.first) && IsWatched(entry.first); };
    if (server.Now() >= nextMoment && std::ranges::any_of(regions, [&](const auto& entry) {
            return isWatched(entry) && entry.second.HasWorkDue();
        })) {
        nextMoment = server.Now().AddSeconds(MomentSeconds);
        asWorldEvent([&] {
            for (auto& [regionId, region] : regions) {
                if (made.contains(regionId) && IsWatched(regionId)) {
                    // Those whose records have left it since the last moment do no more work there.
                    Follow(region, regionId, Following::Leavers);
                    region.Advance();
                }
            }
        });
    }
    for (auto& entry : regions) {
        if (isWatched(entry)) {
            Follow(entry.second, entry.first);
        }
    }
}

bool RegionService::IsWatched(const std::string& regionId) const {
    return std::ranges::any_of(world.accounts, [&](const Account& account) {
        const std::optional<RegionFleetStatus>& out = account.status.regionFleetStatus;
        return out && out->sectorId == regionId && StandingOf(account.Id()) == 0;
    });
}

RegionService::Moves RegionService::MovesOf(const LiveRegion& region, const std::string& regionId) const {
    Moves moves;
    for (const auto& [id, fleet] : region.Entities()) {
        const Account* owner =
            fleet.FleetComponent ? world.FindAccount(fleet.CoreComponent.owner.value_or("")) : nullptr;
        if (!owner) {
            continue;
        }
        const std::optional<RegionFleetStatus>& out = owner->status.regionFleetStatus;
        // A bounty is the station's, placed or collected wherever that happens, and shows on a fleet that is leaving
        // too.
        if (owner->station.fleetBounty != (fleet.BountyComponent ? fleet.BountyComponent->amount : 0)) {
            moves.bounties.emplace_back(id, owner->station.fleetBounty);
        }
        if (out && out->sectorId == regionId) {
            continue;
        }
        // Their fleet is elsewhere by now, or home: it leaves whatever it was doing here.
        const bool isPlayers = StandingOf(owner->Id()) == 0;
        const bool isLeaving =
            fleet.AnimationComponent && fleet.AnimationComponent->animation == RegionEntityAnimationType::Warping;
        if (!isLeaving || isPlayers) {
            moves.departures.emplace_back(id, isPlayers);
        }
    }
    if (arranged.contains(regionId)) {
        return moves;
    }
    for (Account& commander : world.accounts) {
        const std::optional<RegionFleetStatus>& out = commander.status.regionFleetStatus;
        const Shared<StationFleet> fleet = out ? commander.station.GetFleet(out->stationFleetId) : nullptr;
        if (out && out->sectorId == regionId && StandingOf(commander.Id()) > 0 && !region.FindByOwner(commander.Id()) &&
            fleet && !fleet->IsEmpty() && !IsWarpingOut(commander.Id())) {
            moves.arrivals.push_back(&commander);
        }
    }
    return moves;
}

std::pair<LiveRegion*, int> RegionService::ShownElsewhere(const std::string& owner, const std::string& regionId) {
    for (const std::string& other : made) {
        LiveRegion& there = regions.at(other);
        const RegionEntity* fleet = other == regionId ? nullptr : there.FindByOwner(owner);
        if (fleet) {
            return {&there, fleet->Id()};
        }
    }
    return {nullptr, 0};
}

bool RegionService::IsWarpingOut(const std::string& owner) const {
    return std::ranges::any_of(made, [&](const std::string& other) {
        const LiveRegion& there = regions.at(other);
        const RegionEntity* fleet = there.FindByOwner(owner);
        const std::optional<DateTime> gone = fleet ? there.DepartsAt(fleet->Id()) : std::nullopt;
        return gone && *gone > server.Now();
    });
}

void RegionService::Follow(LiveRegion& region, const std::string& regionId, Following whom) {
    if (isFollowing) {
        return;
    }
    const ScopedFlag following(isFollowing);
    // Looking costs little and is done on every frame of a watched region; changing is a change of the world, which
    // costs a transaction and holds what the region's watchers are told until it is kept.
    Moves moves = MovesOf(region, regionId);
    if (whom == Following::Leavers) {
        moves.arrivals.clear();
    }
    if (moves.IsEmpty()) {
        return;
    }
    asWorldEvent([&] { Carry(region, regionId, moves); });
}

void RegionService::CatchUp(LiveRegion& region, const std::string& regionId) {
    if (isFollowing) {
        region.Advance();
        return;
    }
    const ScopedFlag following(isFollowing);
    // Those whose records have left the region since it last caught up leave it at the moment that their timelines
    // say, and work there until then; those who came arrive at theirs. The others are gone before it catches up, and
    // work no more there, or come once it has.
    const DateTime now = server.Now();
    const std::optional<DateTime> since = region.CaughtUpTo();
    Moves moves = MovesOf(region, regionId);
    Moves before{.bounties = std::move(moves.bounties)};
    // By the commander whom each concerns.
    std::multimap<DateTime, std::pair<std::string, Moves>> timed;
    for (const auto& departure : moves.departures) {
        const Account* owner = world.FindAccount(region.Find(departure.first)->CoreComponent.owner.value_or(""));
        const std::optional<DateTime> at = since && !departure.second && owner && IsResident(owner->Id())
                                               ? LeavesAt(world, *owner, *since, now)
                                               : std::nullopt;
        if (at) {
            timed.emplace(*at, std::pair(owner->Id(), Moves{.departures = {departure}}));
            leaving.insert(owner->Id());
        } else {
            before.departures.push_back(departure);
        }
    }
    for (Account* commander : moves.arrivals) {
        if (const std::optional<DateTime> at = since ? ComesAt(world, *commander, *since, now) : std::nullopt) {
            timed.emplace(*at, std::pair(commander->Id(), Moves{.arrivals = {commander}}));
        }
    }
    try {
        Carry(region, regionId, before);
        for (const auto& [at, move] : timed) {
            region.Advance(at, [&] {
                leaving.erase(move.first);
                Carry(region, regionId, move.second);
            });
        }
        region.Advance();
    } catch (...) {
        leaving.clear();
        throw;
    }
    leaving.clear();
}

void RegionService::Carry(LiveRegion& region, const std::string& regionId, const Moves& moves) {
    for (const auto& [id, amount] : moves.bounties) {
        region.ShowBounty(id, amount);
    }
    for (const auto& [id, isPlayers] : moves.departures) {
        // One whose leaving waited for its moment may have gone by then, or be on its way.
        const RegionEntity* fleet = region.Find(id);
        if (!fleet || (!isPlayers && region.DepartsAt(id))) {
            continue;
        }
        // Ending one fleet's battle frees the others that fought in it.
        if (const std::optional<std::string> battleId =
                fleet->BattleComponent ? fleet->BattleComponent->battleId : std::nullopt) {
            region.EndBattle(*battleId, std::nullopt);
        }
        if (isPlayers) {
            // A player's fleet that was out when the servers stopped is home again, even one that was warping out.
            region.Remove(id);
        } else {
            region.WarpAway(id);
        }
    }
    const World::CodexInUse lent(world);
    for (Account* commander : moves.arrivals) {
        // One fleet is in one place: it arrives here once it has left where it was.
        if (const auto [there, id] = ShownElsewhere(commander->Id(), regionId); there) {
            if (!there->DepartsAt(id)) {
                there->WarpAway(id);
                continue;
            }
            there->Advance();
        }
        AddCommander(region, world, *commander, AddEntityReason::Warp);
    }
}

void RegionService::Hold(const RegionEntity& fleet, const std::string& battleId, DateTime from, DateTime until) {
    // The battle server books those who fight the battles that it plays. One whose record has already left the
    // region, as when their time of play ended it, is booked no longer than it lasted.
    if (Account* pilot = world.FindAccount(fleet.CoreComponent.owner.value_or(""));
        pilot && StandingOf(pilot->Id()) > 0) {
        const auto booked = std::ranges::find(pilot->timeline.Bookings(), battleId, &Timeline::Booking::ref);
        pilot->timeline.Book(booked == pilot->timeline.Bookings().end() ? from : booked->from, until,
                             Whereabouts::InBattle, battleId);
    }
}

void RegionService::RecordStand(LiveRegion& region, const std::string& battleId, DateTime from) {
    // The raider attacked, and the commander stood; either may be gone already, and then the region ends it.
    const std::vector<const RegionEntity*> sides = region.FleetsIn(battleId);
    const RegionEntity* raider = sides.size() == 2 ? sides.front() : nullptr;
    Account* commander = sides.size() == 2 && sides.back() ? PilotOf(*sides.back()) : nullptr;
    if (!raider || !commander) {
        return;
    }
    const World::CodexInUse lent(world);
    const std::unique_ptr<Skirmish> fought = FightStand(world, *raider, *commander, battleId, from);
    RecordBattle(world, "pvpgroup", *fought);
    EndBattle(battleId, LoserOf(fought->Result()->state));
}

void RegionService::TakeDuty(const RegionEntity& fleet) {
    if (Account* pilot = PilotOf(fleet); pilot && StandingOf(pilot->Id()) > 0 && IsWhereRecorded(*pilot, fleet)) {
        RegionFleetStatus& status = *pilot->status.regionFleetStatus;
        const auto animation =
            fleet.AnimationComponent ? std::optional(fleet.AnimationComponent->animation) : std::nullopt;
        status.action = animation == RegionEntityAnimationType::Mining ? FleetAction::Mining : FleetAction::Moving;
        status.position = fleet.Position();
    }
}

RegionService::Flight RegionService::FlightOf(const Account& account) {
    const std::optional<RegionFleetStatus>& status = account.status.regionFleetStatus;
    Require(status && status->action != FleetAction::WarpOut, "{T:Error_FleetNoOrders}");
    LiveRegion& region = Get(status->sectorId);
    // A watched region goes on a moment at a time: what fell due in it before the order comes first, as part of the
    // order's change, so that the order finds the fleet as its time has brought it and takes no round of work away.
    if (region.HasWorkDue()) {
        asWorldEvent([&] { region.Advance(); });
    }
    const RegionEntity& fleet = *Found(region.FindByOwner(account.Id()));
    Require(!fleet.BattleComponent->IsInBattle(), "{T:Error_FleetInBattle}");
    return {region, fleet.Id()};
}

std::optional<Vector2> RegionService::ArrivalAt(const std::string& regionId, int landmarkId) const {
    const std::vector<RegionOverviewItem>& items = Found(OverviewOf(world, regionId))->items;
    const auto landmark = std::ranges::find(items, landmarkId, &RegionOverviewItem::id);
    return landmark == items.end() ? std::nullopt : std::optional(landmark->position + LandmarkClearance);
}

void RegionService::SendSnapshot(Session& session) {
    if (const std::optional<RegionFleetStatus>& status = session.SignedIn()->status.regionFleetStatus) {
        for (ServerPush& push : Get(status->sectorId).Snapshot()) {
            session.Push(std::move(push));
        }
    }
}

void RegionService::Broadcast(const std::string& regionId, const ServerPush& push) const {
    if (isPopulating) {
        return;
    }
    for (Session* session : server.Sessions()) {
        const std::optional<RegionFleetStatus>& status = session->SignedIn()->status.regionFleetStatus;
        if (status && status->sectorId == regionId) {
            session->Push(push);
        }
    }
}

void RegionService::PushStatus(const Account& account) const {
    for (Session* session : station.Sessions()) {
        if (session->SignedIn() == &account) {
            session->Push(Opcode::PlayerStatusPush, ToMessage(account.status));
        }
    }
}

void RegionService::SetAction(Account& account, FleetAction action) {
    RegionFleetStatus& status = account.status.regionFleetStatus.value();
    const LiveRegion& region = Get(status.sectorId);
    status.action = action;
    status.position = region.PositionOf(region.FindByOwner(account.Id())->Id());
    PushStatus(account);
}

bool RegionService::IsSignedIn(const Account& account) const {
    return std::ranges::any_of(station.Sessions(),
                               [&](const Session* session) { return session->SignedIn() == &account; });
}

Account* RegionService::PilotOf(const RegionEntity& fleet) const {
    Account* account = world.FindAccount(fleet.CoreComponent.owner.value_or(""));
    return account && account->status.regionFleetStatus ? account : nullptr;
}

void RegionService::Credit(const RegionEntity& fleet, const std::string& itemId, int amount) {
    // What a fleet works in a region that its commander's record has left is nobody's, but for what it worked there
    // before they left, as the region catches up.
    Account* pilot = PilotOf(fleet);
    if (pilot && !IsWhereRecorded(*pilot, fleet)) {
        pilot = nullptr;
    }
    if (const std::string owner = fleet.CoreComponent.owner.value_or(""); !pilot && leaving.contains(owner)) {
        pilot = world.FindAccount(owner);
    }
    if (pilot) {
        asWorldEvent([&] { pilot->station.inventory.Inc(itemId, amount); });
        // Commanders of the world mine too, and nobody need hear of it.
        if (IsSignedIn(*pilot)) {
            station.PushChanges();
        }
    }
}

bool RegionService::IsWhereRecorded(const Account& pilot, const RegionEntity& fleet) const {
    const std::optional<RegionFleetStatus>& out = pilot.status.regionFleetStatus;
    const auto region = out ? regions.find(out->sectorId) : regions.end();
    return region != regions.end() && region->second.Find(fleet.Id()) == &fleet;
}

void RegionService::Rest(const RegionEntity& fleet) {
    // A fleet that finishes its work in a region that its record has already left, while the region catches up, is
    // followed out of it afterwards and tells the record nothing.
    if (Account* pilot = PilotOf(fleet); pilot && IsWhereRecorded(*pilot, fleet)) {
        asWorldEvent([&] { SetAction(*pilot, FleetAction::Moving); });
    }
}

void RegionService::WarpOut(Account& account, std::function<void()> then) {
    const Flight flight = FlightOf(account);
    // A region that is catching up has the fleet leave at that moment of its past, with no duty after, and takes it
    // out itself then; what follows waits at most for the next round.
    flight.region.WarpAway(flight.id);
    SetAction(account, FleetAction::WarpOut);
    schedule.emplace(*flight.region.DepartsAt(flight.id), [flight, then = std::move(then)] {
        if (flight.region.Find(flight.id)) {
            flight.region.Remove(flight.id, RemoveEntityReason::Warp);
        }
        then();
    });
}

void RegionService::StartFleet(Request& request) {
    const Shared<StationFleet> fleet = NamedFleet(request);
    const auto regionId = request.message.Required<std::string>("sector_id");
    Require(request.account.status.IsFleetAvailable(), "{T:Error_FleetAlreadyOut}");
    Require(fleet->IsFlightReady(), "{T:Error_FleetCannotFly}");
    Launch(request.account, fleet->_id, regionId, ArrivalAt(regionId, request.message.Required<int>("warpTargetId")));

    // The tutorial region leads on to the first real one.
    Account& account = request.account;
    if (regionId == RegionOverview::TutorialID && !account.KnowsRegion(RegionOverview::BronzeID)) {
        account.hasFoundBronze = true;
        request.session.Push(Opcode::RegionOverviewPush,
                             {{"rOverview", ToMessage(*Found(OverviewOf(world, RegionOverview::BronzeID)))}});
    }
}

void RegionService::Move(Request& request) {
    const Flight flight = FlightOf(request.account);
    const Vector2 destination(request.message.Required<float>("x"), request.message.Required<float>("y"));
    RequireValid(glm::length(destination) < Horizon);
    flight.region.FlyTo(flight.id, destination);
    SetAction(request.account, FleetAction::Moving);
}

void RegionService::Work(Request& request, Activity activity, FleetAction action) {
    const Flight flight = FlightOf(request.account);
    const RegionEntity& target = *Found(flight.region.Find(request.message.Required<int>("t")));
    RequireValid(CanBeWorked(target, activity));
    flight.region.Work(flight.id, activity, target.Id());
    SetAction(request.account, action);
}

void RegionService::StartBattle(Request& request) {
    const Flight flight = FlightOf(request.account);
    const RegionEntity& target = *Found(flight.region.Find(request.message.Required<int>("t")));
    RequireValid(target.Id() != flight.id && target.BattleComponent && target.BattleComponent->CanBeAttacked());
    // A battle of the world's own holds a resident's fleet where it was until the battle ends, without it showing in
    // the region as fighting; it is no freer to be fought than one whose battle shows.
    const Account* pilot = PilotOf(target);
    Require(!pilot || !IsResident(pilot->Id()) || pilot->timeline.IsAvailable(server.Now()), "{T:Error_FleetInBattle}");
    EnterBattle(request.account, flight.region, flight.region.StartBattle(flight.id, target.Id()),
                BattleSide::Attacker);
}

void RegionService::JoinBattle(Request& request) {
    const Flight flight = FlightOf(request.account);
    const auto battleId = request.message.Required<std::string>("i");
    const auto side = request.message.Required<BattleSide>("s");
    RequireValid(flight.region.FindBattle(battleId));
    // A battle that the region fought out by itself until now is played on from where it stands.
    const std::optional<LiveRegion::StandTimes> stand = flight.region.StandOf(battleId);
    flight.region.JoinBattle(flight.id, battleId, side);
    EnterBattle(request.account, flight.region, battleId, side, stand);
}

void RegionService::EnterBattle(Account& account, LiveRegion& region, const std::string& battleId, BattleSide side,
                                const std::optional<LiveRegion::StandTimes>& stand) {
    SetAction(account, FleetAction::Attacking);
    OnBattleJoined(account, BattleOverview(region.FindBattle(battleId)->BattleComponent->overview), side, stand);
}

void RegionService::Jump(Request& request) {
    Account& account = request.account;
    const RegionFleetStatus status = *Found(account.status.regionFleetStatus);
    const Vector2 arrival = *Found(ArrivalAt(status.sectorId, request.message.Required<int>("t")));
    WarpOut(account,
            [this, &account, status, arrival] { Launch(account, status.stationFleetId, status.sectorId, arrival); });
}

} // namespace Com::Brenmoor::Talvane::Sandbox
