#include "sandbox/world/History.h"

#include "base/Format.h"
#include "base/Ranges.h"
#include "model/Exp.h"
#include "model/FindShared.h"
#include "model/Sum.h"
#include "model/codex/ItemIds.h"
#include "model/codex/ShipUpgradeDefinition.h"
#include "net/web/StringExtensions.h"
#include "sandbox/battle/Tally.h"
#include "sandbox/world/DemoContent.h"
#include "sandbox/world/Timeline.h"

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

/// The pirates who defend against a raid, named as the regions and the codex name them.
constexpr const char* RaidingPirates = "_Red Sun";
/// The part of a haul that a member gives to the corporation, one in this many.
constexpr int DonatedShare = 5;

/// A battle's id: its kind, its sides and its time, so that a replay that a client keeps under it always shows it.
std::string BattleId(std::string_view kind, const std::vector<Account*>& attackers,
                     const std::vector<Account*>& defenders, DateTime at) {
    constexpr std::size_t DigestLength = 12;
    std::string fought = Format("{0}|{1}|", kind, at.Ticks());
    for (const std::vector<Account*>* side : {&attackers, &defenders}) {
        for (const Account* commander : *side) {
            fought += commander->Id() + ',';
        }
        fought += '|';
    }
    return Format("{0}-{1}", kind, StringExtensions::SHA256Hash(fought).substr(0, DigestLength));
}

const RegionBuilding* OutpostOf(World& world, const std::optional<std::string>& corporationId) {
    const Corporation* corporation = corporationId ? world.FindCorporation(*corporationId) : nullptr;
    if (!corporation) {
        return nullptr;
    }
    const auto outpost = std::ranges::find_if(corporation->buildings, [](const RegionBuilding& building) {
        return building.type == BuildingType::Outpost && building.IsParent();
    });
    return outpost != corporation->buildings.end() ? &*outpost : nullptr;
}

/// The pirates who defend against that raid, drawn for it from its time and the raiders' strength: hulls the heavier
/// and of marks the later the stronger the raiders' fleets are, and ships enough to make a fleet about as strong as
/// all of theirs.
FleetPlan RaidPiratesFor(const std::vector<Account*>& raiders, DateTime at) {
    using enum ShipHull;
    // By class, from corvettes to titans, each the first mark of its family.
    static const std::array<std::vector<ShipHull>, 4> Classes{{
        {Corsair_1, Predator_1, Spirit_1},
        {Arbiter_1, Catapult_1, Hammerhead_1, Enkar_1},
        {Goliath_1, Hyperion_1, Kingsword_1},
        {Nemesis_1, Imperator_1},
    }};
    constexpr int LevelsAMark = 4;
    constexpr int LastMark = 5;
    constexpr float HeaviestAt = 25;
    constexpr std::size_t FewestShips = 2;
    constexpr std::size_t MostShips = 6;
    Random random(NameSeed(Format("pirates of the raid at {0}", at.Ticks())));
    int strength = 0;
    for (const Account* raider : raiders) {
        strength += raider->station.GetFleet(FleetPlan::OwnFleet)->RatingLevel();
    }
    const int mean = strength / std::max<int>(1, static_cast<int>(raiders.size()));
    const float heft = std::clamp(static_cast<float>(mean) / HeaviestAt, 0.F, 1.F);
    const int wanted = static_cast<int>(static_cast<float>(strength) * random.Range(0.9F, 1.2F));
    std::vector<ShipHull> hulls;
    FleetPlan pirates;
    do {
        const auto kind = static_cast<std::size_t>(
            std::clamp(static_cast<int>((random.Value() + heft) * 2.F), 0, static_cast<int>(Classes.size()) - 1));
        const int mark = std::clamp(mean / LevelsAMark + random.Range(-1, 2), 0, LastMark);
        hulls.push_back(static_cast<ShipHull>(ToUnderlying(random.Pick(Classes.at(kind))) + mark));
        pirates = FleetPlan::OfHulls(RaidingPirates, BattleSide::Defender, hulls);
    } while (hulls.size() < MostShips &&
             (hulls.size() < FewestShips || Exp::ShipExpToLevel(Sum(pirates.ships, &Ship::Rating)) < wanted));
    return pirates;
}

/// The corporation that a side fought for: the one that its first commander who was in one was a member of at the
/// battle's start. The world's sides are of one corporation, or of none for a lone hunter; a commander who joined
/// later fought for none.
std::optional<std::string> SideCorporation(World& world, const std::vector<Account*>& side, DateTime at) {
    for (const Account* commander : side) {
        if (std::optional<std::string> corporation = world.CorporationAt(*commander, at)) {
            return corporation;
        }
    }
    return std::nullopt;
}

BattlePlan PlanOf(World& world, std::string_view kind, const std::vector<Account*>& attackers,
                  const std::vector<Account*>& defenders, DateTime at) {
    BattlePlan plan{
        .id = BattleId(kind, attackers, defenders, at),
        .type = kind == "pvpsolo" ? BattleType::PvPChallenge : BattleType::Normal,
        .attackingCorpId = SideCorporation(world, attackers, at),
        .defendingCorpId = SideCorporation(world, defenders, at),
    };
    for (const auto& [side, commanders] :
         {std::pair(BattleSide::Attacker, &attackers), std::pair(BattleSide::Defender, &defenders)}) {
        for (const Account* commander : *commanders) {
            // Nobody gives its orders, and nobody is told the result.
            plan.fleets.push_back(FleetPlan::OfCommander(*commander, side));
        }
    }
    if (kind == "outpost") {
        plan.type = BattleType::Building;
        const RegionBuilding* outpost = OutpostOf(world, plan.defendingCorpId);
        if (!outpost) {
            throw std::logic_error("An outpost battle needs a defending corporation with an outpost");
        }
        plan.fleets.push_back(FleetPlan::OfBuilding(outpost->corporationId, outpost->level));
    } else if (defenders.empty()) {
        plan.type = BattleType::RaidBoss;
        // The pirates fly under their own banner, as they do in a region.
        plan.defendingCorpId = RaidingPirates;
        plan.fleets.push_back(RaidPiratesFor(attackers, at));
    }
    return plan;
}

/// The tally of the war that the corporation was waging on the enemy at that time, if any.
WarSideStats* WarSide(World& world, const std::optional<std::string>& own, const std::optional<std::string>& enemy,
                      DateTime at) {
    if (!own || !enemy) {
        return nullptr;
    }
    for (WarStats& war : world.wars) {
        if (at < war.dateStated || war.dateEnded <= at) {
            continue;
        }
        if (war.sideA._id == *own && war.sideB._id == *enemy) {
            return &war.sideA;
        }
        if (war.sideB._id == *own && war.sideA._id == *enemy) {
            return &war.sideB;
        }
    }
    return nullptr;
}

/// Each side of a war counts its victories and defeats, the enemy's ships it destroyed, by class, and what its
/// commanders scored.
void CountInWar(World& world, const BattlePlan& plan, const BattleReport& report) {
    const std::optional<BattleSide> loser = LoserOf(report.state);
    for (const BattleSide side : {BattleSide::Attacker, BattleSide::Defender}) {
        const bool attacking = side == BattleSide::Attacker;
        WarSideStats* tally = attacking ? WarSide(world, plan.attackingCorpId, plan.defendingCorpId, report.startAt)
                                        : WarSide(world, plan.defendingCorpId, plan.attackingCorpId, report.startAt);
        if (!tally) {
            continue;
        }
        if (loser) {
            ++(*loser == side ? tally->battleDefeat : tally->battleVictory);
        }
        if (plan.type == BattleType::Building) {
            tally->outpostAttacks += attacking ? 1 : 0;
            tally->outpostDefenses += !attacking && loser == BattleSide::Attacker ? 1 : 0;
        }
        for (const BattleReportFleet& fleet : report.fleets) {
            if (fleet.side == side) {
                tally->warScore += fleet.score;
                continue;
            }
            for (const BattleShipResult& ship : fleet.ships) {
                if (!ship.destroyed) {
                    continue;
                }
                switch (ship.ship->Definition()->category) {
                case ShipCategory::Corvette:
                    ++tally->corvettesDestroyed;
                    break;
                case ShipCategory::Destroyer:
                    ++tally->destroyersDestroyed;
                    break;
                case ShipCategory::Battleship:
                    ++tally->battleshipsDestroyed;
                    break;
                case ShipCategory::Titan:
                    ++tally->titansDestroyed;
                    break;
                default:
                    ++tally->otherDestroyed;
                    break;
                }
            }
        }
    }
}

/// The bounty on each beaten commander's fleet goes to the winning side's first commander, who completes it.
void PayBounties(World& world, const std::vector<Account*>& winners, const std::vector<Account*>& losers, DateTime at) {
    if (winners.empty()) {
        return;
    }
    Account& collector = *winners.front();
    for (Account* beaten : losers) {
        const int bounty = std::exchange(beaten->station.fleetBounty, 0);
        if (bounty == 0) {
            continue;
        }
        world.bountyChanges.push_back({beaten->Id(), -bounty, at});
        Stats& stats = collector.station.stats;
        stats[Stats::TotalBountyCollected] += bounty;
        ++stats[Stats::BountysComplete];
        stats[Stats::BountyHighest] = std::max<std::int64_t>(stats[Stats::BountyHighest], bounty);
        collector.station.inventory.Inc(ItemIds::Chips, bounty);
        world.Post({.message = "{T:Feed_BountyCollected|a:" + collector.Id() + "|b:" + std::to_string(bounty) + "}",
                    .tags = {"U" + beaten->Id()},
                    .dateAdded = at,
                    .icon = "chips"});
    }
}

/// The yard's time to build a ship of that hull anew, as the station's ship-building takes it: the hull's first mark,
/// then each upgrade up to it, one job after another. A hull that no yard builds takes none.
TimeSpan TimeToBuild(const Station& station, const std::string& hull) {
    const CodexDefinition& codex = *CodexDefinition::instance;
    float seconds = 0;
    std::string mark = hull;
    // A chain of upgrades is no longer than the list of them, whatever the codex says.
    for (std::size_t step = 0; step <= codex.shipUpgradeDefinitions.size(); ++step) {
        if (const auto purchase = CodexDefinition::GetShipPurchaseDefinition(mark)) {
            return TimeSpan::FromSeconds(seconds + station.GetShipBuildSpeed(static_cast<float>(purchase->cost.time)));
        }
        const auto upgrade = FindShared(codex.shipUpgradeDefinitions, &ShipUpgradeDefinition::newHull, mark);
        if (!upgrade) {
            break;
        }
        seconds += station.GetShipBuildSpeed(static_cast<float>(upgrade->cost.time));
        mark = upgrade->oldHull;
    }
    return TimeSpan();
}

/// A resident's fleet comes home with the damage that each of its ships took, and stays in the yard as a player's
/// would: while its damaged ships are repaired, and while those destroyed are built again, one after another, as the
/// yard builds one ship at a time. The repair has a queue of its own, so both go on at once. A beaten fleet lost every
/// ship, so it goes home to be built again. A battle fitted in among later ones leaves the fleet as the later ones
/// did, but still keeps it in the yard for its time.
void LeaveDamaged(const Skirmish& battle, const FleetPlan& fleet, Account& resident, DateTime end) {
    // The fleet that flew, whichever of theirs it was.
    Shared<StationFleet> home;
    for (int id = 0; id < std::ssize(resident.station.fleetBay.fleets) && !home && !fleet.ships.empty(); ++id) {
        const Shared<StationFleet> own = resident.station.GetFleet(id);
        home = own && own->GetShip(fleet.ships.front()._id) ? own : nullptr;
    }
    if (!home) {
        return;
    }
    const bool isLatest = std::ranges::none_of(resident.timeline.Bookings(), [&](const Timeline::Booking& booking) {
        return booking.whereabouts == Whereabouts::InBattle && booking.ref != battle.Id() && booking.until > end;
    });
    std::vector<std::pair<Shared<Ship>, int>> before;
    std::vector<Shared<Ship>> lost;
    TimeSpan rebuilding;
    const std::vector<const Combatant*> fighting = CombatantsOf(battle, fleet);
    for (std::size_t index = 0; index < std::min(fighting.size(), fleet.ships.size()); ++index) {
        const Shared<Ship> ship = home->GetShip(fleet.ships[index]._id);
        if (!ship) {
            continue;
        }
        before.emplace_back(ship, ship->repair);
        ship->repair = RepairAfter(*fighting[index], fleet.ships[index]);
        if (ship->repair == StationFleet::DestroyedDamage) {
            lost.push_back(ship);
            rebuilding += TimeToBuild(resident.station, ship->hull);
        }
    }
    const bool destroyed = home->IsDestroyed();
    // The repair job mends the ships that came back; the lost ones come from the building yard whole.
    for (const Shared<Ship>& ship : lost) {
        ship->repair = 0;
    }
    const TimeSpan repairing = TimeSpan::FromSeconds(resident.station.GetFleetRepairCost(home->_id).time);
    for (const Shared<Ship>& ship : lost) {
        ship->repair = StationFleet::DestroyedDamage;
    }
    if (!isLatest) {
        for (const auto& [ship, repair] : before) {
            ship->repair = repair;
        }
    }
    const TimeSpan inYard = std::max(repairing, rebuilding);
    if (inYard > TimeSpan()) {
        resident.timeline.Book(end, end + inYard, destroyed ? Whereabouts::Rebuilding : Whereabouts::Repairing);
    }
}

} // namespace

void AddScore(World& world, Account& commander, int points, DateTime at, Deed deed) {
    if (points <= 0) {
        return;
    }
    commander.station.score += points;
    world.scoreGains.push_back({commander.Id(), points, at, deed});
    // A corporation lists its members with their stations' scores.
    if (Corporation* corporation = world.CorporationOf(commander)) {
        for (CorporationMember& member : corporation->members) {
            if (member._id == commander.Id()) {
                member.score = commander.station.score;
            }
        }
    }
}

Haul HaulWith(int ore, Random& random) {
    return {.ore = ore,
            .pyrite = static_cast<int>(ore * random.Range(0.15F, 0.35F)) / 10 * 10,
            .helium3 = static_cast<int>(ore * random.Range(0.04F, 0.1F)) / 10 * 10};
}

void Mine(World& world, Account& miner, Haul haul, DateTime at) {
    Stats& stats = miner.station.stats;
    stats[Stats::TotalOreMined] += haul.ore;
    stats[Stats::TotalOre] += haul.ore;
    stats[Stats::TotalPyriteMined] += haul.pyrite;
    stats[Stats::TotalHelium3Mined] += haul.helium3;
    // A member gives a share of every haul to the corporation, from the day they joined.
    const auto& membership = miner.station.corporation;
    const bool member = miner.station.CorporationIDAccepted() && membership->dateJoined <= at;
    const int donatedOre = member ? haul.ore / DonatedShare : 0;
    const int donatedPyrite = member ? haul.pyrite / DonatedShare : 0;
    stats[Stats::CorpDonatedOre] += donatedOre;
    stats[Stats::CorpDonatedPyrite] += donatedPyrite;
    miner.station.inventory.Inc(ItemIds::Ore, haul.ore - donatedOre);
    miner.station.inventory.Inc(ItemIds::Pyrite, haul.pyrite - donatedPyrite);
    miner.station.inventory.Inc(ItemIds::Helium3, haul.helium3);
    AddScore(world, miner, haul.ore / OrePerPoint, at, Deed::Mining);
}

bool AreFriends(World& world, const Account& one, const Account& other) {
    const std::string own = one.station.CorporationID().value_or("");
    const std::string theirs = other.station.CorporationID().value_or("");
    if (own.empty() || theirs.empty()) {
        return false;
    }
    const Corporation* corporation = world.FindCorporation(own);
    return own == theirs || (corporation && corporation->DiplomaticState(theirs) == DiplomacyState::Alliance);
}

Deed DeedOf(const BattlePlan& plan) {
    if (std::ranges::any_of(plan.fleets, [](const FleetPlan& fleet) { return fleet.owner == RaidingPirates; })) {
        return Deed::RedSunFight;
    }
    return plan.type == BattleType::PvPChallenge ? Deed::Duel : Deed::Battle;
}

bool EventCounts(GoalEventType type, Deed deed) {
    switch (type) {
    case GoalEventType::BattleScore:
        return deed != Deed::Mining;
    case GoalEventType::DestroyRedSun:
        return deed == Deed::RedSunFight;
    case GoalEventType::PvPBattles:
        return deed == Deed::Duel;
    case GoalEventType::OreCollection:
        return deed == Deed::Mining;
    default:
        // Invasions and the like: nothing in this world fights them.
        return false;
    }
}

std::map<std::string, int, std::less<>> EventScores(const World& world, const GoalEvent& event, DateTime by) {
    std::map<std::string, int, std::less<>> scores;
    for (const ScoreGain& gain : world.scoreGains) {
        if (event.startAt <= gain.at && gain.at < event.endAt && gain.at <= by && EventCounts(event.type, gain.deed)) {
            scores[gain.commander] += gain.points;
        }
    }
    return scores;
}

const GoalEvent* CurrentEvent(const World& world, DateTime at) {
    const GoalEvent* current = nullptr;
    for (const GoalEvent& event : world.events) {
        // Running, or ended with its prizes still waiting.
        if (event.startAt <= at && at < event.closeAt && (!current || event.startAt < current->startAt)) {
            current = &event;
        }
    }
    return current;
}

bool RanksCorporations(const GoalEvent& event) {
    return event.participant == GoalEventParticipant::Corporation;
}

namespace {

/// The corporation that a commander is a member of, and since when.
struct Membership {
    std::string corporation;
    DateTime joined;
};

/// The members of every corporation. The stations keep only the membership they hold now, so what a commander did for
/// an earlier corporation no longer counts for anyone.
std::map<std::string, Membership, std::less<>> Memberships(const World& world) {
    std::map<std::string, Membership, std::less<>> members;
    for (const auto* commanders : {&world.accounts, &world.farCommanders}) {
        for (const Account& account : *commanders) {
            if (const std::optional<std::string> corporation = account.station.CorporationIDAccepted()) {
                members.emplace(account.Id(), Membership{*corporation, account.station.corporation->dateJoined});
            }
        }
    }
    return members;
}

std::map<std::string, int, std::less<>> ContributionsTo(const GoalEvent& event, DateTime by, const World& world,
                                                        const std::map<std::string, Membership, std::less<>>& members) {
    std::map<std::string, int, std::less<>> contributions;
    for (const ScoreGain& gain : world.scoreGains) {
        const auto member = members.find(gain.commander);
        if (member != members.end() && member->second.joined <= gain.at && event.startAt <= gain.at &&
            gain.at < event.endAt && gain.at <= by && EventCounts(event.type, gain.deed)) {
            contributions[gain.commander] += gain.points;
        }
    }
    return contributions;
}

} // namespace

std::map<std::string, int, std::less<>> ContributionsTo(const World& world, const GoalEvent& event, DateTime by) {
    return ContributionsTo(event, by, world, Memberships(world));
}

std::map<std::string, int, std::less<>> EventBoardScores(const World& world, const GoalEvent& event, DateTime by) {
    if (!RanksCorporations(event)) {
        return EventScores(world, event, by);
    }
    const auto members = Memberships(world);
    std::map<std::string, int, std::less<>> scores;
    for (const auto& [commander, points] : ContributionsTo(event, by, world, members)) {
        scores[members.at(commander).corporation] += points;
    }
    return scores;
}

int EventScoreOf(const World& world, std::string_view commander) {
    const DateTime now = DateTime::UtcNow();
    const GoalEvent* event = CurrentEvent(world, now);
    if (!event) {
        return 0;
    }
    const auto scores =
        RanksCorporations(*event) ? ContributionsTo(world, *event, now) : EventScores(world, *event, now);
    const auto score = scores.find(commander);
    return score != scores.end() ? score->second : 0;
}

namespace {

/// The commander who flies that fleet, if a commander of the world does: not a raid's pirates, nor an outpost.
Account* CommanderOf(World& world, const FleetPlan& fleet) {
    return fleet.owner == RaidingPirates || fleet.IsBuilding() ? nullptr : world.FindAccount(fleet.owner);
}

/// The residents claim what they have earned at once.
void ClaimEarnedAwards(World& world) {
    for (Account& account : world.accounts) {
        if (StandingOf(account.Id()) > 0) {
            account.station.achievements = ClaimedAwards(account.station.stats, *world.codex);
        }
    }
}

} // namespace

BattleReport RecordBattle(World& world, std::string_view kind, const Skirmish& battle) {
    const World::CodexInUse lent(world);
    const BattlePlan& plan = battle.Plan();
    const DateTime at = battle.StartAt();
    const BattleState outcome = battle.Result()->state;
    const std::optional<BattleSide> loser = LoserOf(outcome);
    BattleReport report{
        ._id = plan.id,
        .sector_id = plan.id,
        .startAt = at,
        .endAt = at.AddSeconds(battle.Result()->timeStamp),
        .attackingCorpId = plan.attackingCorpId,
        .defendingCorpId = plan.defendingCorpId,
        .type = plan.type,
        .state = outcome,
    };
    RememberedBattle remembered{
        .kind = std::string(kind),
        .replay =
            {
                ._id = plan.id,
                .version = BattleRecorder::LatestProtocol.version,
                .startAt = at,
                .battleType = plan.type,
                .attackingCorpId = plan.attackingCorpId,
                .defendingCorpId = plan.defendingCorpId,
            },
    };
    std::vector<Account*> fought;
    std::vector<Account*> attackers;
    std::vector<Account*> defenders;
    for (const FleetPlan& fleet : plan.fleets) {
        BattleReportFleet& reported = report.fleets.emplace_back(ReportedFleet(battle, fleet));
        if (!fleet.IsBuilding()) {
            (fleet.side == BattleSide::Attacker ? remembered.replay.attackers : remembered.replay.defenders)
                .push_back(fleet.owner);
        }
        Account* commander = CommanderOf(world, fleet);
        if (!commander) {
            continue;
        }
        (fleet.side == BattleSide::Attacker ? attackers : defenders).push_back(commander);
        // From the moment that they warped in until the end, which replaces what a live battle booked them for.
        commander->timeline.Book(at.AddSeconds(fleet.arrivesAt), report.endAt, Whereabouts::InBattle, plan.id);
        if (!fleet.stationFleetId && IsResident(commander->Id())) {
            LeaveDamaged(battle, fleet, *commander, report.endAt);
        }
        if (fleet.stationFleetId) {
            // A player's fleet earns what its result says, and the battle server counts it on their station.
            const BattleResult result = ResultOf(battle, fleet);
            reported.score = result.score;
            reported.rewards = result.rewards;
            reported.exp = result.exp;
            remembered.replay.score += reported.score;
            continue;
        }
        fought.push_back(commander);
        const bool won = loser && *loser != fleet.side;
        reported.score = ScoreOf(battle, fleet, won);
        remembered.replay.score += reported.score;
        Stats& stats = commander->station.stats;
        ++stats[Stats::TotalBattles];
        if (loser) {
            ++stats[won ? Stats::BattlesWon : Stats::BattlesLost];
        }
        stats[Stats::HighestBattleScore] = std::max<std::int64_t>(stats[Stats::HighestBattleScore], reported.score);
        AddScore(world, *commander, reported.score, report.endAt, DeedOf(plan));
    }
    for (Account* commander : fought) {
        commander->AddMail("_battle", {.dateAdded = report.endAt, .sender_id = "_battle", .battleReport = report});
    }
    CountInWar(world, plan, report);
    if (loser) {
        const bool attackersLost = *loser == BattleSide::Attacker;
        PayBounties(world, attackersLost ? defenders : attackers, attackersLost ? attackers : defenders, report.endAt);
    }
    remembered.plan = plan;
    world.battles.push_back(std::move(remembered));
    return report;
}

std::unique_ptr<Skirmish> Fight(World& world, std::string_view kind, const std::vector<Account*>& attackers,
                                const std::vector<Account*>& defenders, DateTime at) {
    const World::CodexInUse lent(world);
    // A resident flies only once the yard has done its work, so their fleet is whole then, whatever a later battle
    // has done to it since. Their station keeps what it holds now.
    std::vector<std::pair<Shared<Ship>, int>> held;
    for (const std::vector<Account*>* side : {&attackers, &defenders}) {
        for (Account* commander : *side) {
            const Shared<StationFleet> fleet =
                IsResident(commander->Id()) ? commander->station.GetFleet(FleetPlan::FlownBy(*commander)) : nullptr;
            for (const Shared<Ship>& ship : fleet ? fleet->ships : std::vector<Shared<Ship>>{}) {
                held.emplace_back(ship, std::exchange(ship->repair, 0));
            }
        }
    }
    BattlePlan plan = PlanOf(world, kind, attackers, defenders, at);
    for (const auto& [ship, repair] : held) {
        ship->repair = repair;
    }
    auto battle = std::make_unique<Skirmish>(std::move(plan), at);
    while (!battle->IsOver()) {
        battle->Tick();
    }
    return battle;
}

const RememberedBattle& FightBattle(World& world, std::string_view kind, const std::vector<Account*>& attackers,
                                    const std::vector<Account*>& defenders, DateTime at) {
    RecordBattle(world, kind, *Fight(world, kind, attackers, defenders, at));
    return world.battles.back();
}

const RememberedBattle& FightDuel(World& world, Account& attacker, Account& defender, DateTime at) {
    return FightBattle(world, "pvpsolo", {&attacker}, {&defender}, at);
}

namespace {

/// What happens in a day of the world's past when the whole roster is about, on average.
constexpr int BattlesPerDay = 8;
constexpr int BountiesPerDay = 2;
/// Nothing of the past is fought later than this before now, so that even the longest battle is over.
constexpr double QuietHours = 0.25;

/// What a commander is needed for, and so how long they must be there.
enum class Need {
    /// To fly their fleet into a battle, which may take up to the longest that one takes.
    Fleet,
    /// To come home from a mining trip, which they flew before then.
    Trip,
    /// To be at hand for a moment, as one who places a bounty is.
    Presence,
    /// Nothing of them: a bounty is put on a fleet whether or not its commander is about.
    Anytime,
};

bool IsThere(const Account& commander, DateTime at, Need need) {
    const Timeline& timeline = commander.timeline;
    switch (need) {
    case Need::Fleet:
        return timeline.IsFree(at, at + Timeline::LongestBattle);
    case Need::Trip:
        return timeline.IsFree(at - MiningTrip, at);
    case Need::Presence:
        return timeline.IsAvailable(at);
    default:
        return true;
    }
}

/// The commanders of the roster who may take part at that time, more often the further they have come.
class Cast {
public:
    Cast(World& world, Random& random) : world(world), random(random) {
        for (Account& account : world.accounts) {
            if (StandingOf(account.Id()) > 0) {
                residents.push_back(&account);
            }
        }
    }

    /// Someone whose station stood then, who was there for what they are needed for, picked by standing.
    Account* Anyone(DateTime at, const std::function<bool(const Account&)>& suits, Need need = Need::Fleet) {
        std::vector<Account*> candidates;
        int total = 0;
        for (Account* resident : residents) {
            if (resident->station.dateAdded < at && IsThere(*resident, at, need) && suits(*resident)) {
                candidates.push_back(resident);
                total += StandingOf(resident->Id());
            }
        }
        int pick = random.Range(0, std::max(total, 1));
        for (Account* candidate : candidates) {
            pick -= StandingOf(candidate->Id());
            if (pick < 0) {
                return candidate;
            }
        }
        return nullptr;
    }

    /// Up to that many members of the corporation who had joined by then, in no set order.
    std::vector<Account*> MembersOf(const std::string& corporation, DateTime at, int most) {
        std::vector<Account*> members;
        for (Account* resident : residents) {
            const auto& membership = resident->station.corporation;
            if (membership && membership->_id == corporation && membership->rank != MemberRank::Guest &&
                membership->dateJoined < at && IsThere(*resident, at, Need::Fleet)) {
                members.push_back(resident);
            }
        }
        for (int last = std::ssize(members) - 1; last > 0; --last) {
            std::swap(members[static_cast<std::size_t>(last)],
                      members[static_cast<std::size_t>(random.Range(0, last + 1))]);
        }
        members.resize(std::min<std::size_t>(members.size(), static_cast<std::size_t>(most)));
        return members;
    }

    bool AreFriends(const Account& one, const Account& other) { return Sandbox::AreFriends(world, one, other); }

    std::vector<Account*> residents;

private:
    World& world;
    Random& random;
};

/// The kinds of battle take turns, so that even a short past has one of each. When nobody is at hand for one, two
/// commanders fight a duel.
enum class Turn { Duel, Group, Raid, Siege, Feud };

/// What is done with a battle whose sides are found: fought and recorded at once in the past, begun in the present.
using BattleFound = std::function<void(std::string_view kind, const std::vector<Account*>& attackers,
                                       const std::vector<Account*>& defenders, DateTime at)>;

void FightOnce(World& world, Cast& cast, Random& random, DateTime at, Turn turn, const BattleFound& fight) {
    const auto anyone = [](const Account&) { return true; };
    Account* leader = cast.Anyone(at, [](const Account& account) { return account.station.corporation.has_value(); });
    const std::string own = leader ? leader->station.CorporationID().value_or("") : "";
    if (turn == Turn::Raid && leader) {
        constexpr int RaidersAtMost = 4;
        std::vector<Account*> raiders = cast.MembersOf(own, at, RaidersAtMost);
        // When too few of the leader's corporation are at hand, those of another who are go.
        for (const Corporation& corporation : world.corporations) {
            if (raiders.size() >= 2) {
                break;
            }
            raiders = cast.MembersOf(corporation._id, at, RaidersAtMost);
        }
        // One who finds nobody to go with hunts them alone.
        if (raiders.empty()) {
            // As a member from the day they joined, as everyone goes on raids.
            const auto settled = [at](const Account& account) {
                const auto& membership = account.station.corporation;
                return !membership || membership->dateJoined < at;
            };
            if (Account* hunter = cast.Anyone(at, settled)) {
                raiders.push_back(hunter);
            }
        }
        if (!raiders.empty()) {
            fight("raidboss", raiders, {}, at);
            return;
        }
    }
    if ((turn == Turn::Group || turn == Turn::Siege) && leader) {
        const auto holdsOutpost = [&](const Account& other) {
            const Corporation* theirs = world.CorporationOf(other);
            return theirs && std::ranges::any_of(theirs->buildings, [](const RegionBuilding& building) {
                       return building.type == BuildingType::Outpost;
                   });
        };
        Account* enemy = cast.Anyone(at, [&](const Account& other) {
            return other.station.corporation && !cast.AreFriends(*leader, other) &&
                   (turn == Turn::Group || holdsOutpost(other));
        });
        std::vector<Account*> attackers = cast.MembersOf(own, at, random.Range(2, 4));
        std::vector<Account*> defenders =
            enemy ? cast.MembersOf(enemy->station.CorporationID().value_or(""), at, random.Range(1, 4))
                  : std::vector<Account*>{};
        if (!attackers.empty() && !defenders.empty()) {
            fight(turn == Turn::Siege ? "outpost" : "pvpgroup", attackers, defenders, at);
            return;
        }
    }
    Account* attacker = cast.Anyone(at, anyone);
    Account* defender = attacker ? cast.Anyone(at,
                                               [&](const Account& other) {
                                                   return &other != attacker && !cast.AreFriends(*attacker, other);
                                               })
                                 : nullptr;
    if (defender) {
        fight("pvpsolo", {attacker}, {defender}, at);
    }
}

void PlaceOnce(World& world, Cast& cast, Random& random, DateTime at) {
    Account* placer = cast.Anyone(
        at, [](const Account&) { return true; }, Need::Presence);
    // The fleet that a bounty is put on need not be about.
    Account* target =
        placer ? cast.Anyone(
                     at, [&](const Account& other) { return &other != placer && !cast.AreFriends(*placer, other); },
                     Need::Anytime)
               : nullptr;
    if (!target) {
        return;
    }
    const int amount = world.codex->FleetBountyMin * random.Range(1, 9);
    placer->station.inventory.Inc(ItemIds::Chips, -std::min(amount, placer->station.inventory.CountOf(ItemIds::Chips)));
    world.PlaceBounty(*placer, *target, amount, at);
}

/// Mining fills what battles left of the way to the roster's standing, in trips spread over the commander's days.
void MineTheRest(World& world, Account& miner, Random& random) {
    const DateTime now = DateTime::UtcNow();
    const double days = (now - miner.station.dateAdded).TotalDays();
    const int trips = std::max(3, static_cast<int>(days / 6));
    const int left = std::max(StandingOf(miner.Id()) - miner.station.score, trips);
    // What the trips bring besides ore is drawn apart, so that the rest of the past falls as it does without it.
    Random shares(NameSeed("hauls of " + miner.Id()));
    for (int trip = 0; trip < trips; ++trip) {
        const DateTime drawn = miner.station.dateAdded.AddDays(days * random.Range(0.02F, 0.995F));
        const Haul haul = HaulWith(left / trips * OrePerPoint + random.Range(0, OrePerPoint), shares);
        // On their next time of play with nothing else to do.
        const DateTime latest = now - MiningTrip;
        std::optional<DateTime> from = miner.timeline.FirstFree(drawn, latest, MiningTrip);
        if (!from) {
            from = miner.timeline.FirstFree(miner.station.dateAdded, latest, MiningTrip);
        }
        if (!from) {
            continue;
        }
        miner.timeline.Book(*from, *from + MiningTrip, Whereabouts::Mining);
        Mine(world, miner, haul, *from + MiningTrip);
    }
}

/// The commanders of other sectors fight nowhere here. Their standing comes in as their sectors report it, every few
/// days of theirs, so that the boards can tell how they stood before and what they earned lately, as for residents.
/// A report tells apart what they earned by hunting the Red Sun, each in a measure of their own, so that the event of
/// that hunt counts what they earned in it since it began; some never hunt it.
void ReportFarStanding(World& world, Account& far, Random& random) {
    constexpr double DaysBetweenReports = 4;
    const int hunting = random.Chance(0.65F) ? random.Range(15, 60) : 0;
    const double days = (HoursAgo(QuietHours) - far.station.dateAdded).TotalDays();
    const int standing = std::exchange(far.station.score, 0);
    const int reports = std::max(2, static_cast<int>(days / DaysBetweenReports));
    for (int report = 0; report < reports; ++report) {
        const int points = report + 1 < reports ? standing / reports : standing - far.station.score;
        const double day = days * (report + random.Range(0.1F, 0.9F)) / reports;
        const DateTime drawn = far.station.dateAdded.AddDays(day);
        // What they earned is reported as they earned it, while they played.
        const DateTime at = far.timeline.LatestAvailable(far.station.dateAdded, drawn)
                                .value_or(far.timeline.FirstFree(drawn, HoursAgo(QuietHours), {}).value_or(drawn));
        const int hunted = points * hunting / 100;
        AddScore(world, far, hunted, at, Deed::RedSunFight);
        AddScore(world, far, points - hunted, at, Deed::Battle);
    }
}

/// As the present runs, the sectors of far commanders report what each of them earned in every time of play of
/// theirs that has ended since their latest report, at its close, at the pace that their past kept and with the share
/// of it that they earned hunting the Red Sun. Their reports are drawn from their name and their times of play, so
/// that the present's own events fall as they do without them, and a report is never made twice: the next starts
/// after the latest.
void ReportFarPlay(World& world, DateTime until) {
    struct Reported {
        DateTime latest = DateTime::MinValue();
        int hunted = 0;
        int total = 0;
    };
    std::map<std::string, Reported, std::less<>> reported;
    for (const Account& far : world.farCommanders) {
        reported.emplace(far.Id(), Reported());
    }
    for (const ScoreGain& gain : world.scoreGains) {
        const auto far = reported.find(gain.commander);
        if (far != reported.end()) {
            far->second.latest = std::max(far->second.latest, gain.at);
            far->second.hunted += gain.deed == Deed::RedSunFight ? gain.points : 0;
            far->second.total += gain.points;
        }
    }
    // A commander plays about this long in a day, over their few times of play.
    constexpr double HoursPlayedADay = 5;
    for (Account& far : world.farCommanders) {
        const Reported& past = reported.at(far.Id());
        const double days = std::max(1.0, (until - far.station.dateAdded).TotalDays());
        const double perHour = far.station.score / days / HoursPlayedADay;
        far.timeline.ExtendTo(until + DrawnAhead);
        for (const Timeline::Visit& visit : far.timeline.Visits()) {
            const DateTime at = std::max(visit.from, visit.until.AddSeconds(-1));
            if (at <= past.latest || visit.until > until || at <= far.station.dateAdded) {
                continue;
            }
            Random draw(NameSeed(far.Id()) ^ static_cast<std::uint64_t>(visit.from.Ticks()));
            const double hours = (visit.until - visit.from).TotalHours();
            const int points = std::max(1, static_cast<int>(std::lround(perHour * hours * draw.Range(0.5F, 1.5F))));
            const int hunted = past.total > 0 ? points * past.hunted / past.total : 0;
            AddScore(world, far, hunted, at, Deed::RedSunFight);
            AddScore(world, far, points - hunted, at, Deed::Battle);
        }
    }
}

} // namespace

void AddHistory(World& world) {
    Random random(38);
    Cast cast(world, random);
    struct Due {
        DateTime at;
        bool isBattle;
    };
    std::vector<Due> schedule;
    const DateTime end = HoursAgo(QuietHours);
    const DateTime start = end.AddDays(-World::pastDays);
    for (int count = 0; count < World::pastDays * (BattlesPerDay + BountiesPerDay); ++count) {
        const double share = random.Value();
        schedule.push_back({start.AddSeconds((end - start).TotalSeconds() * share),
                            count % (BattlesPerDay + BountiesPerDay) < BattlesPerDay});
    }
    // The roster's commanders began at times of their own, and the fewer of them were about, the less happened. Drawn
    // apart, so that the rest of the past falls as it does without it.
    Random about(NameSeed("who was about"));
    std::erase_if(schedule, [&](const Due& due) {
        const auto present = std::ranges::count_if(
            cast.residents, [&](const Account* resident) { return resident->station.dateAdded < due.at; });
        return about.Value() * static_cast<float>(cast.residents.size()) >= static_cast<float>(present);
    });
    std::ranges::stable_sort(schedule, std::less(), &Due::at);
    int battles = 0;
    const BattleFound fightAtOnce = [&world](std::string_view kind, const std::vector<Account*>& attackers,
                                             const std::vector<Account*>& defenders,
                                             DateTime at) { FightBattle(world, kind, attackers, defenders, at); };
    for (const Due& due : schedule) {
        if (due.isBattle) {
            FightOnce(world, cast, random, due.at, static_cast<Turn>(battles++ % (ToUnderlying(Turn::Feud) + 1)),
                      fightAtOnce);
        } else {
            PlaceOnce(world, cast, random, due.at);
        }
    }
    for (Account* resident : cast.residents) {
        MineTheRest(world, *resident, random);
        resident->station.achievements = ClaimedAwards(resident->station.stats, *world.codex);
    }
    for (Account& far : world.farCommanders) {
        ReportFarStanding(world, far, random);
    }
    std::ranges::stable_sort(world.scoreGains, std::less(), &ScoreGain::at);
}

Present::Present(World& world) : world(world), nextAt(DateTime::UtcNow() + Interval) {}

DateTime Present::NextAt() const {
    const std::vector<Fighting>& fighting = world.battlesUnderWay;
    return !fighting.empty() ? std::min(nextAt, fighting.front().endAt) : nextAt;
}

bool Present::Advance(DateTime now) {
    const std::vector<Fighting>& fighting = world.battlesUnderWay;
    bool any = false;
    while (NextAt() <= now) {
        if (!fighting.empty() && fighting.front().endAt <= nextAt) {
            TellOfFirst();
        } else {
            Happen(nextAt);
            // Spread as real events are, some close together and some far apart.
            nextAt = nextAt.AddSeconds(Interval.TotalSeconds() * random.Range(0.2F, 1.8F));
        }
        any = true;
    }
    return any;
}

void Present::GoOnFrom(const Standing& standing, DateTime now) {
    random = Random(standing.draw);
    nextAt = standing.nextAt > now ? standing.nextAt : now + Interval;
    happened = standing.happened;
    world.battlesUnderWay = standing.fighting;
    std::ranges::stable_sort(world.battlesUnderWay, std::less(), &Fighting::endAt);
}

void Present::Happen(DateTime at) {
    const World::CodexInUse lent(world);
    Cast cast(world, random);
    for (Account* resident : cast.residents) {
        resident->timeline.ExtendTo(at + DrawnAhead);
    }
    ReportFarPlay(world, at);
    constexpr int Kinds = 3;
    switch (happened++ % Kinds) {
    case 0:
        FightOnce(world, cast, random, at, static_cast<Turn>(happened / Kinds % (ToUnderlying(Turn::Feud) + 1)),
                  [this](std::string_view kind, const std::vector<Account*>& attackers,
                         const std::vector<Account*>& defenders,
                         DateTime from) { Begin(kind, attackers, defenders, from); });
        break;
    case 1:
        if (Account* miner = cast.Anyone(
                at, [](const Account&) { return true; }, Need::Trip)) {
            miner->timeline.Book(at - MiningTrip, at, Whereabouts::Mining);
            Mine(world, *miner, HaulWith(random.Range(4, 31) * OrePerPoint, random), at);
        }
        break;
    default:
        PlaceOnce(world, cast, random, at);
        break;
    }
    ClaimEarnedAwards(world);
}

void Present::Begin(std::string_view kind, const std::vector<Account*>& attackers,
                    const std::vector<Account*>& defenders, DateTime at) {
    const std::unique_ptr<Skirmish> battle = Fight(world, kind, attackers, defenders, at);
    Fighting begun{
        .kind = std::string(kind),
        .plan = battle->Plan(),
        .startAt = at,
        .endAt = at.AddSeconds(battle->Result()->timeStamp),
    };
    for (const FleetPlan& fleet : begun.plan.fleets) {
        if (Account* commander = CommanderOf(world, fleet)) {
            commander->timeline.Book(at.AddSeconds(fleet.arrivesAt), begun.endAt, Whereabouts::InBattle, begun.plan.id);
        }
    }
    std::vector<Fighting>& fighting = world.battlesUnderWay;
    fighting.insert(std::ranges::upper_bound(fighting, begun.endAt, std::less(), &Fighting::endAt), std::move(begun));
}

void Present::TellOfFirst() {
    const World::CodexInUse lent(world);
    std::vector<Fighting>& fighting = world.battlesUnderWay;
    Fighting ended = std::move(fighting.front());
    fighting.erase(fighting.begin());
    // Fought again shot for shot from its plan, as its replay is.
    Skirmish battle(std::move(ended.plan), ended.startAt);
    while (!battle.IsOver()) {
        battle.Tick();
    }
    RecordBattle(world, ended.kind, battle);
    ClaimEarnedAwards(world);
}

} // namespace Com::Brenmoor::Talvane::Sandbox
