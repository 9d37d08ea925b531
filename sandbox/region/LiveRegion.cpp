/*
 * Runs a region as a chain of timed events that is caught up on demand. Advance asks NextDue for
 * the earliest event in the schedules, sets the region's clock to that moment and lets CarryOut
 * perform it, which usually schedules a follow-up, until nothing is due. The schedules refer to
 * entities and totems by id, so Remove, EndActivity and EndBattle clear the entries of what is
 * gone or has stopped. Changes are passed on as pushes, with a revision counted up by Tell or by
 * hand. ToMessage writes the whole state out, Read checks it into another region, and Replace
 * takes that region's state over.
 */
#include "sandbox/region/LiveRegion.h"

#include "base/Format.h"
#include "base/ScopedFlag.h"
#include "base/Uuid.h"
#include "model/codex/ItemIds.h"
#include "sandbox/region/DemoRegions.h"
#include "sandbox/servers/GameServer.h"
#include "sandbox/wire/RegionWriters.h"

#include <cmath>

namespace Com::Brenmoor::Talvane::Sandbox {
namespace {

using Activity = RegionEntityAnimationType;
using Course = RegionEntityMovementComponent;

// Work flies a fleet up to this distance from its target, and a fleet already within it circles
// from where it is.
constexpr float WorkingDistance = 16;
constexpr float OrbitSpeed = 1.5F;
// The time between two rounds of a job. At 120 per round, a miner takes 60 units a second.
constexpr double RoundSeconds = 2;
constexpr int MinedPerRound = 120;
constexpr int ShieldLostPerRound = 600;
// Eight rounds of two seconds make a salvage last 16 seconds from the order.
constexpr int RoundsToSalvage = 8;
constexpr float BattleRange = 18;
constexpr int ChipsPerWreck = 60;
/// However long a region has gone unwatched, a worker's rounds are done a few minutes at a time, so that its other
/// events come between them.
constexpr int RoundsAtOnce = 150;
/// A fleet's patrol that fell due long ago goes on from shortly before now: its legs in between would leave no trace.
constexpr double PatrolCatchUpSeconds = 20;
/// How long a commander keeps to a duty, in minutes.
constexpr float ShortestDuty = 12;
constexpr float LongestDuty = 35;
/// How far a commander looks from their post for a rock to mine.
constexpr float MiningReach = 160;
/// A beaten raider's comeback, in minutes, and how far away from where it was beaten.
constexpr float SoonestReturn = 25;
constexpr float LatestReturn = 60;
constexpr float ReturnDistance = 120;
/// How long a raider keeps to its grounds, in minutes, and how often it then leaves the region rather than flying on
/// to other grounds. One in a battle looks again a little later.
constexpr float ShortestProwl = 8;
constexpr float LongestProwl = 20;
constexpr float LeavingShare = 0.25F;
constexpr double ProwlAfterBattleMinutes = 2;
/// A raider's move that fell due long ago is made shortly before now, as its patrol is.
constexpr double ProwlCatchUpSeconds = 60;
/// So is a commander's change of duty, however long they have kept to the one before: what they did in between is
/// what their work and their record show.
constexpr double DutyCatchUpMinutes = LongestDuty;
/// A mined-out rock grows back in that many minutes; one that is only mined down grows by a share of what it held
/// every so often.
constexpr float SoonestRegrowth = 40;
constexpr float LatestRegrowth = 90;
// Together with GrowthShare this sets the pace: a rock that held 1200 gains 1200 / 12 = 100 every
// ten minutes, so one mined down to almost nothing is full again after about two hours.
constexpr double GrowthMinutes = 10;
constexpr int GrowthShare = 12;
/// A battle's wreck drifts apart in that many minutes, unless somebody salvages it first.
constexpr float SoonestBreakUp = 90;
constexpr float LatestBreakUp = 240;
/// After that many of its events, a region that is catching up carries out the rest at the present moment; past twice
/// that many it stops until the next call.
constexpr int StepsInTurn = 4000;

/// By the type of a field's resource.
constexpr std::array MinedItems{ItemIds::Ore, ItemIds::Pyrite, ItemIds::Helium3, ItemIds::Oxilium};

// Takes the strength as it is at this moment; the listing does not follow the fleet afterwards. An
// entity without an owner is listed under an empty name, and one without a battle component makes
// value() throw.
BattleFleetInfo ListingOf(const RegionEntity& entity, BattleSide side) {
    return {side, entity.CoreComponent.owner.value_or(""), entity.CoreComponent.corporationId,
            entity.BattleComponent.value().strength};
}

} // namespace

// Returns the first match in the container's order, or null. An entity without an owner matches no
// name, not even an empty one. The pointer leads into the container, so it must not be kept past
// the entity's removal.
const RegionEntity* LiveRegion::FindByOwner(const std::string& owner) const {
    for (const auto& [id, entity] : entities) {
        if (entity.CoreComponent.owner == owner) {
            return &entity;
        }
    }
    return nullptr;
}

// Picks the best rock that still holds something and lies closer than the reach, or null if there
// is none. The worker's own job does not count as work on a rock, so a miner may be given the rock
// it is already at.
const RegionEntity* LiveRegion::RockToMine(Vector2 from, float reach, int worker) const {
    // Jobs also cover salvage and bombardment, so the animation is what tells whether a job is
    // mining and at which rock.
    const auto isWorked = [&](const RegionEntity& field) {
        return std::ranges::any_of(jobs, [&](const auto& job) {
            const RegionEntity* other = entities.Find(job.first);
            return job.first != worker && other && other->AnimationComponent &&
                   other->AnimationComponent->animation == Activity::Mining &&
                   other->AnimationComponent->targetEntity == field.Id();
        });
    };
    // Tuples compare from left to right and false sorts before true: a rock nobody mines comes
    // first, then pyrite, then the shorter distance. A free ore rock 100 away therefore beats a
    // pyrite rock 10 away that somebody is already mining.
    const auto rank = [&](const RegionEntity& field) {
        return std::tuple(isWorked(field),
                          field.ResourceComponent->resource !=
                              RegionEntityResourceComponent::RegionEntityResourceType::Pyrite,
                          glm::distance(field.Position(), from));
    };
    const RegionEntity* rock = nullptr;
    for (const auto& [id, entity] : entities) {
        const bool canBeMined = entity.ResourceComponent && entity.ResourceComponent->amount > 0 &&
                                glm::distance(entity.Position(), from) < reach;
        // The strict comparison keeps the rock found first when two rank the same.
        if (canBeMined && (!rock || rank(entity) < rank(*rock))) {
            rock = &entity;
        }
    }
    return rock;
}

// Measures from the hub, using the entities' set positions and not the ones interpolated along a
// course. Throws std::out_of_range if nothing of the type is there, so the reference returned
// refers to a real entity.
const RegionEntity& LiveRegion::Nearest(RegionVisualType type) const {
    const RegionEntity* nearest = nullptr;
    const auto distance = [this](const RegionEntity& entity) { return glm::distance(entity.Position(), hub); };
    for (const auto& [id, entity] : entities) {
        if (entity.VisualType() == type && (!nearest || distance(entity) < distance(*nearest))) {
            nearest = &entity;
        }
    }
    return nearest ? *nearest : throw std::out_of_range(Format("The region has no {0}", EnumName(type)));
}

// Searches all totems, since they are keyed by their own id and not by that of the battle. Null
// means that the battle is not, or no longer, fought here.
const RegionTotem* LiveRegion::FindBattle(const std::string& battleId) const {
    for (const auto& [id, totem] : totems) {
        if (totem.BattleComponent && totem.BattleComponent->BattleId() == battleId) {
            return &totem;
        }
    }
    return nullptr;
}

const RegionEntity* LiveRegion::BuildingIn(const std::string& battleId) const {
    for (const auto& [id, entity] : entities) {
        if (entity.BuildingComponent && entity.BattleComponent && entity.BattleComponent->battleId == battleId) {
            return &entity;
        }
    }
    return nullptr;
}

// Gives the place along the current course at the region's own time. While Advance catches up,
// that is the moment of the event being carried out, not the present.
Vector2 LiveRegion::PositionOf(int id) const {
    return entities.At(id).InterpolatedPosition(Now());
}

std::vector<ServerPush> LiveRegion::Snapshot() const {
    std::vector<ServerPush> pushes;
    for (const auto& [id, entity] : entities) {
        pushes.push_back(ToPush(entity));
    }
    for (const auto& [id, totem] : totems) {
        pushes.push_back(ToPush(totem));
    }
    return pushes;
}

// Gives the entity a fresh id, whatever id it carried before, so a copy of an existing or former
// entity can be passed in. The amount a rock holds at this moment becomes the full amount that
// Grow and Remove go by, so a rock must be added full.
int LiveRegion::Add(RegionEntity entity, AddEntityReason reason) {
    entity.CoreComponent.id = ++lastEntityId;
    if (entity.ResourceComponent) {
        fullAmounts[lastEntityId] = entity.ResourceComponent->amount;
    }
    Tell(ToPush(entities.Add(lastEntityId, std::move(entity)), reason));
    return lastEntityId;
}

int LiveRegion::Add(RegionTotem totem) {
    totem.CoreComponent.id = ++lastTotemId;
    Tell(ToPush(totems.Add(lastTotemId, std::move(totem))));
    return lastTotemId;
}

// Takes an entity out together with everything scheduled under its id. An entry left behind would
// make NextDue offer an event for an entity that is no longer there.
void LiveRegion::Remove(int id, RemoveEntityReason reason) {
    // A copy, because the entity leaves the container on the next line while its data may still be
    // needed for the regrowth.
    const RegionEntity gone = entities.At(id);
    entities.Remove(id);
    patrols.erase(id);
    jobs.Remove(id);
    duties.erase(id);
    prowls.erase(id);
    departures.erase(id);
    breakUps.erase(id);
    if (const auto full = fullAmounts.find(id); full != fullAmounts.end()) {
        // Only a destroyed rock grows back. It is queued with its full amount and without an
        // animation, and gets a new id when CarryOut adds it again.
        if (reason == RemoveEntityReason::Destroyed) {
            RegionEntity field = gone;
            field.ResourceComponent->amount = full->second;
            field.Remove(RegionEntityComponentType::Animation);
            regrowths.push_back({Now().AddMinutes(random.Range(SoonestRegrowth, LatestRegrowth)), std::move(field)});
        }
        // IsGrowing and Grow look up the entity for each entry here, so the entry has to go with
        // its entity whatever the reason for the removal.
        fullAmounts.erase(full);
    }
    Tell(ToPush(RemoveEntityPayload{id, reason}));
}

// Keeps the entities of one owner, along with their own orders and schedules, and clears the rest.
// The keys are walked instead of the entries because Remove changes the container.
void LiveRegion::ClearAllBut(const std::string& owner) {
    for (const int id : entities.Keys()) {
        if (entities.At(id).CoreComponent.owner != owner) {
            Remove(id);
        }
    }
    for (const int id : totems.Keys()) {
        Tell(ToPush(RemoveTotemPayload{id}));
    }
    totems.Clear();
    // Everything keyed by totem, or waiting to appear in the region, goes as well. It is cleared
    // after the removals, so that nothing they may have queued is left over.
    battleEnds.clear();
    breakUps.clear();
    returns.clear();
    regrowths.clear();
    grounds.clear();
}

// The old patrol, job and animation end first. Otherwise Arrive would take the end of this flight
// for the end of a patrol's leg or of the way to a job.
void LiveRegion::FlyTo(int id, Vector2 destination) {
    EndActivity(entities.At(id));
    SetCourse(entities.At(id), destination);
}

void LiveRegion::Orbit(int id, Vector2 centre) {
    EndActivity(entities.At(id));
    Circle(entities.At(id), centre);
}

// FlyTo comes first because it erases the patrol entry of this fleet; an entry made before it
// would be lost. The fleet heads for a random point on the rim, and Arrive sends it on to the next
// one.
void LiveRegion::Patrol(int id, Vector2 centre, float radius) {
    FlyTo(id, centre + random.OnUnitCircle() * radius);
    patrols[id] = {centre, radius};
}

// Sends a worker to its target and starts its rounds. EndActivity clears the old job and
// animation, so the new ones are set after it. The first round falls due two seconds after the
// order, whether or not the worker has arrived by then.
void LiveRegion::Work(int id, Activity activity, int targetId) {
    RegionEntity& entity = entities.At(id);
    const Vector2 target = PositionOf(targetId);
    const Vector2 away = PositionOf(id) - target;
    EndActivity(entity);
    // From 100 away, the worker flies 84 towards the target and stops 16 short of it; Arrive then
    // lets it circle. The comparison also keeps normalize away from a vector of length zero, since
    // a worker right on the target takes the other branch.
    if (glm::length(away) > WorkingDistance) {
        SetCourse(entity, target + glm::normalize(away) * WorkingDistance);
    } else {
        Circle(entity, target);
    }
    Animate(entity, activity, targetId);
    jobs.Set(id, {Now().AddSeconds(RoundSeconds)});
}

// Halt ends patrol and job and fixes the position first, so the fleet warps from where it is now.
// The animation names the fleet itself as its target.
void LiveRegion::StartWarping(int id) {
    Halt(entities.At(id));
    Animate(entities.At(id), Activity::Warping, id);
}

// Duties and prowls are erased so that no new order sends the fleet off while it is warping. The
// departure entry then makes CarryOut remove it after WarpSeconds, and until then RaidersHere no
// longer counts it.
void LiveRegion::WarpAway(int id) {
    StartWarping(id);
    duties.erase(id);
    prowls.erase(id);
    departures[id] = Now().AddSeconds(WarpSeconds);
}

std::optional<DateTime> LiveRegion::DepartsAt(int id) const {
    const auto departure = departures.find(id);
    return departure == departures.end() ? std::nullopt : std::optional(departure->second);
}

// Lets a fleet choose its own duties around a post. The first choice is made only after 12 to 35
// minutes, so whatever it is doing now goes on until then, unless FinishWork brings the choice
// forward.
void LiveRegion::Roam(int id, Vector2 post) {
    entities.At(id);
    duties[id] = {Now().AddMinutes(random.Range(ShortestDuty, LongestDuty)), post};
    // No push goes out here, so the revision is counted by hand to show that the state has
    // changed.
    ++revision;
}

// Sets, or sets anew, the time of a raider's next move. MoveOn calls it again after each move,
// which keeps the raider going.
void LiveRegion::Prowl(int id) {
    entities.At(id);
    prowls[id] = Now().AddMinutes(random.Range(ShortestProwl, LongestProwl));
    ++revision;
}

// Replaces a fleet with a wreck at the same place. Owner, position and whether it is a raider are
// read beforehand, because the reference to the fleet is no longer valid after Remove.
void LiveRegion::Destroy(int id) {
    const RegionEntity& fleet = entities.At(id);
    const Vector2 position = PositionOf(id);
    const std::string owner = fleet.CoreComponent.owner.value_or("");
    const bool comesBack = IsRaider(fleet);
    // The fleet has to be gone before ReturnLater counts the raiders, or it would take up the very
    // place meant for its own return.
    Remove(id, RemoveEntityReason::Destroyed);
    const int wreck = Add(Wreck(RegionVisualType::Debris_Ship_2, position));
    breakUps[wreck] = Now().AddMinutes(random.Range(SoonestBreakUp, LatestBreakUp));
    if (comesBack) {
        ReturnLater(owner, position);
    }
}

// Schedules a new raider of the same faction, unless those here and those already awaited reach
// the limit. With a limit of five, four here and one on its way, nothing is scheduled.
void LiveRegion::ReturnLater(const std::string& faction, Vector2 beatenAt) {
    if (RaidersHere() + std::ssize(returns) >= raiders.most) {
        return;
    }
    returns.push_back({Now().AddMinutes(random.Range(SoonestReturn, LatestReturn)), faction, beatenAt});
    ++revision;
}

// Brings a raider to a place, by preference the nearest one that is neither fighting nor leaving.
// Failing that, a new one is made if the limit and the lists of hulls and factions allow it.
// Returns the new id, or 0 if no raider can come.
int LiveRegion::Summon(Vector2 at) {
    const RegionEntity* nearest = nullptr;
    const auto distance = [&](const RegionEntity& entity) { return glm::distance(PositionOf(entity.Id()), at); };
    for (const auto& [id, entity] : entities) {
        const bool isFree = IsRaider(entity) && !entity.BattleComponent->IsInBattle() && !departures.contains(id) &&
                            !(entity.AnimationComponent && entity.AnimationComponent->animation == Activity::Warping);
        if (isFree && (!nearest || distance(entity) < distance(*nearest))) {
            nearest = &entity;
        }
    }
    RegionEntity raider;
    if (nearest) {
        // The raider is copied before its removal and added again as a new entity, so it changes
        // its id and loses its old patrol and prowl. Movement is taken off the copy so that no old
        // course carries it away from its new place.
        raider = *nearest;
        raider.Remove(RegionEntityComponentType::Movement);
        raider.Remove(RegionEntityComponentType::Animation);
        Remove(nearest->Id(), RemoveEntityReason::Warp);
    } else if (RaidersHere() + std::ssize(returns) < raiders.most && !raiders.hulls.empty() &&
               !raiders.factions.empty()) {
        // The upper bound is passed as the strongest plus one, so the range is not empty even when
        // the weakest and the strongest are the same.
        raider = ComputerFleet(random.Pick(raiders.factions), random.Pick(raiders.hulls),
                               random.Range(raiders.weakest, raiders.strongest + 1), at);
    } else {
        return 0;
    }
    raider.SetPosition(at);
    const int id = Add(std::move(raider), AddEntityReason::Warp);
    // It gets no patrol here. It stays at its place until it is given other orders or MoveOn finds
    // it new grounds.
    Prowl(id);
    return id;
}

std::string LiveRegion::StartBattle(int attackerId, int defenderId) {
    // All regions share one battle server, and a client keeps replays by their ids from run to run.
    return Open(attackerId, defenderId, NewUuid());
}

// Opens a battle that the region itself ends at a set time, with an outcome settled in advance.
// The entry in battleEnds is what sets it apart from a battle begun by StartBattle, which lasts
// until somebody calls EndBattle.
void LiveRegion::StartStand(int attackerId, int defenderId, const std::string& battleId, DateTime from, DateTime until,
                            std::optional<BattleSide> loser) {
    // Open adds the totem of this battle before it returns, so there is one to be found here.
    const int totemId = FindBattle(Open(attackerId, defenderId, battleId))->Id();
    battleEnds[totemId] = {until, from, loser};
    // One that the battle server plays holds its fleets as it says.
    OnHeld(entities.At(attackerId), battleId, from, until);
    OnHeld(entities.At(defenderId), battleId, from, until);
}

// Puts both fleets into the battle and marks it with a totem. The listings are taken first, so
// they hold the strengths at the start; a defender with a building component makes it a battle for
// a building.
std::string LiveRegion::Open(int attackerId, int defenderId, std::string battleId) {
    RegionEntity& attacker = entities.At(attackerId);
    RegionEntity& defender = entities.At(defenderId);
    const BattleOverview overview{
        ._id = std::move(battleId),
        .type = defender.BuildingComponent ? BattleType::Building : BattleType::Normal,
        .attackingCorpId = attacker.CoreComponent.corporationId,
        .defendingCorpId = defender.CoreComponent.corporationId,
        .fleets = {ListingOf(attacker, BattleSide::Attacker), ListingOf(defender, BattleSide::Defender)},
        // Until a side calls, only its own corporation and allies may join it.
        .attackerCalledForAid = false,
        .defenderCalledForAid = false,
    };
    SetBattle(attacker, overview._id);
    SetBattle(defender, overview._id);
    // SetBattle has halted the defender by now, so the totem is placed where the defender stays.
    Add(RegionTotem{.CoreComponent = {.position = PositionOf(defenderId), .range = BattleRange},
                    .BattleComponent = RegionTotemBattleComponent{overview}});
    return overview._id;
}

// Adds a fleet to a battle under way: to the listing, to the fleet itself, and by a push with the
// whole overview. Joining also turns a stand into a battle without a set end, which StandOf and
// EndBattle can tell from the missing entry.
void LiveRegion::JoinBattle(int id, const std::string& battleId, BattleSide side) {
    const RegionTotem* battle = FindBattle(battleId);
    // Totem ids are above zero, so 0 stands for a battle that was not found.
    RegionTotem& totem = totems.At(battle ? battle->Id() : 0);
    totem.BattleComponent->overview.fleets.push_back(ListingOf(entities.At(id), side));
    SetBattle(entities.At(id), battleId);
    // Whoever joins it plays it out from then on.
    battleEnds.erase(totem.Id());
    Tell(ToPush(TotemBattleUpdatePayload{totem.Id(), totem.BattleComponent->overview}));
}

// Gives no times for a battle that is not here, for one that is played out, and for a stand whose
// start is not known.
std::optional<LiveRegion::StandTimes> LiveRegion::StandOf(const std::string& battleId) const {
    const RegionTotem* battle = FindBattle(battleId);
    // The end iterator stands for both a missing battle and a battle without a set end, so a
    // single test below covers the two.
    const auto stand = battle ? battleEnds.find(battle->Id()) : battleEnds.end();
    if (stand == battleEnds.end() || !stand->second.from) {
        return std::nullopt;
    }
    return StandTimes{*stand->second.from, stand->second.until};
}

// Opens one side to helpers and sends the whole overview again. A battle that has ended in the
// meantime is passed over silently.
void LiveRegion::CallForAid(const std::string& battleId, BattleSide side) {
    const RegionTotem* battle = FindBattle(battleId);
    if (!battle) {
        return;
    }
    BattleOverview& overview = totems.At(battle->Id()).BattleComponent->overview;
    (side == BattleSide::Attacker ? overview.attackerCalledForAid : overview.defenderCalledForAid) = true;
    Tell(ToPush(TotemBattleUpdatePayload{battle->Id(), overview}));
}

// Gives one pointer for each listing, in the order of the overview, so that a caller can match the
// two by index. A listing whose fleet is no longer in the battle gets a null pointer, not a
// shorter list.
std::vector<const RegionEntity*> LiveRegion::FleetsIn(const std::string& battleId) const {
    const RegionTotem* battle = FindBattle(battleId);
    std::vector<const RegionEntity*> fleets;
    if (!battle) {
        return fleets;
    }
    // One owner may have a fleet on each side, such as two raiders of one faction.
    std::vector<int> taken;
    for (const BattleFleetInfo& listed : battle->BattleComponent->overview.fleets) {
        // Refers to the new, still null slot. It stays valid through this pass, because the vector
        // grows only at the start of the next one.
        const RegionEntity*& fleet = fleets.emplace_back();
        for (const auto& [id, entity] : entities) {
            const bool isInIt = entity.BattleComponent && entity.BattleComponent->battleId == battleId;
            // With two raiders of one faction under ids 7 and 9, the first listing takes 7; the
            // second finds 7 taken and goes on to 9.
            if (isInIt && entity.CoreComponent.owner.value_or("") == listed.owner && !std::ranges::count(taken, id)) {
                taken.push_back(id);
                fleet = &entity;
                break;
            }
        }
    }
    return fleets;
}

// Releases every fleet in the battle and removes its totem. The beaten are only returned by id and
// not destroyed; that is left to the caller, as FightOut does. Without a loser the list is empty,
// since no side equals an empty optional.
std::vector<int> LiveRegion::EndBattle(const std::string& battleId, std::optional<BattleSide> loser) {
    const RegionTotem* totem = FindBattle(battleId);
    if (!totem) {
        return {};
    }
    const auto hasLost = [&](const RegionEntity& entity) {
        return std::ranges::any_of(totem->BattleComponent->overview.fleets, [&](const BattleFleetInfo& fleet) {
            return fleet.side == loser && fleet.owner == entity.CoreComponent.owner;
        });
    };
    // Read before the entry is erased below. Only for a battle that the region ends itself are the
    // fleets reported as held, so only then is that hold closed here, with a span of no length.
    const bool isOwn = battleEnds.contains(totem->Id());
    std::vector<int> beaten;
    std::vector<int> unbeatenRaiders;
    for (auto& [id, entity] : entities) {
        if (entity.BattleComponent && entity.BattleComponent->battleId == battleId) {
            // Clears the battle id and halts the fleet at the same time, so it leaves the battle
            // standing still.
            SetBattle(entity, std::nullopt);
            if (isOwn) {
                OnHeld(entity, battleId, Now(), Now());
            }
            if (hasLost(entity)) {
                beaten.push_back(id);
            } else if (IsRaider(entity)) {
                unbeatenRaiders.push_back(id);
            }
        }
    }
    // A raider that a commander stood against, left without a battle, goes prowling like the others.
    for (const int id : unbeatenRaiders) {
        if (!prowls.contains(id)) {
            Prowl(id);
        }
    }
    // The id is copied because the totem it comes from is removed two lines on. The totem has to
    // last until here, as hasLost reads its listings.
    const int totemId = totem->Id();
    battleEnds.erase(totemId);
    totems.Remove(totemId);
    Tell(ToPush(RemoveTotemPayload{totemId}));
    return beaten;
}

void LiveRegion::Advance() {
    Advance(server.Now(), {});
}

// Carries out what has fallen due up to a moment, in order of time, and then calls the given
// function with the clock at that moment. A call made from within, such as by a receiver of a
// push, does nothing and does not call its function either. The moment is moved up to what is
// already caught up on, unless that lies ahead of the server's time.
void LiveRegion::Advance(DateTime until, const std::function<void()>& then) {
    if (isAdvancing) {
        return;
    }
    const ScopedFlag advancing(isAdvancing);
    // The region's own time never runs back: a moment before what it has caught up on is that moment.
    const DateTime by = caughtUpTo && *caughtUpTo > until && *caughtUpTo <= server.Now() ? *caughtUpTo : until;
    try {
        // The earliest event is looked up anew at each step, since carrying one out may add, move
        // or cancel others.
        for (int step = 0; step < 2 * StepsInTurn; ++step) {
            const std::optional<Due> due = NextDue(by);
            if (!due) {
                break;
            }
            // For the first 4000 steps the clock shows the moment the event fell due, so whatever
            // it schedules counts from then. The next 4000 run at the moment being caught up to,
            // so their follow-ups land after it and the backlog shrinks.
            clock = step >= StepsInTurn ? by : due->at;
            CarryOut(*due, by);
        }
        caughtUpTo = by;
        if (then) {
            clock = by;
            then();
        }
    } catch (...) {
        // A clock left set would hold Now() at a past moment for every later call, so it is
        // cleared before the exception goes on.
        clock.reset();
        throw;
    }
    clock.reset();
}

// Goes through all schedules and returns the earliest event not later than the given moment,
// without changing anything. When two fall due together, the one considered first wins, so an
// arrival comes before a round and growth comes last.
std::optional<LiveRegion::Due> LiveRegion::NextDue(DateTime by) const {
    std::optional<Due> first;
    const auto consider = [&](DateTime at, DueKind kind, int id) {
        if (at <= by && (!first || at < first->at)) {
            first = Due{at, kind, id};
        }
    };
    // What only repeats itself leaves no trace of the times between: a patrol's legs, or a raider's moves, that fell
    // due long ago are taken up again shortly before now. They stay in their turn among the rest, so that the region's
    // own time never runs back.
    const DateTime patrolsFrom = by.AddSeconds(-PatrolCatchUpSeconds);
    // A move that fell due an hour ago is thus treated as due 60 seconds before the end of the
    // catch-up.
    const DateTime prowlsFrom = by.AddSeconds(-ProwlCatchUpSeconds);
    for (const auto& [id, entity] : entities) {
        const std::optional<Course>& course = entity.MovementComponent;
        // Only straight courses arrive. A fleet on an orbit goes round until it gets another
        // order.
        if (course && course->type == Course::MovementType::Linear) {
            consider(patrols.contains(id) ? std::max(course->endAt, patrolsFrom) : course->endAt, DueKind::Arrival, id);
        }
    }
    for (const auto& [id, job] : jobs) {
        consider(job.nextRound, DueKind::Round, id);
    }
    // A fleet left for a day takes up its duties as if the last choice had fallen due 35 minutes
    // ago, so it makes one or a few choices and not dozens.
    const DateTime dutiesFrom = by.AddMinutes(-DutyCatchUpMinutes);
    for (const auto& [id, duty] : duties) {
        consider(std::max(duty.nextAt, dutiesFrom), DueKind::Duty, id);
    }
    for (const auto& [id, stand] : battleEnds) {
        consider(stand.until, DueKind::BattleEnd, id);
    }
    for (const auto& [id, at] : breakUps) {
        consider(at, DueKind::BreakUp, id);
    }
    for (const auto& [id, at] : prowls) {
        consider(std::max(at, prowlsFrom), DueKind::Prowl, id);
    }
    for (const auto& [id, at] : departures) {
        consider(at, DueKind::Departure, id);
    }
    // Returns and regrowths have no id, so their index serves as one. It holds only as long as the
    // list is unchanged, which is why an event is carried out right after it is found.
    for (std::size_t index = 0; index < returns.size(); ++index) {
        consider(returns[index].at, DueKind::Return, static_cast<int>(index));
    }
    for (std::size_t index = 0; index < regrowths.size(); ++index) {
        consider(regrowths[index].at, DueKind::Regrowth, static_cast<int>(index));
    }
    // Rocks grow only while one of them has something to grow back.
    if (IsGrowing()) {
        consider(nextGrowth, DueKind::Growth, 0);
    }
    return first;
}

// Each case must remove its entry or move it to a later time. One left as it is would be offered
// again by NextDue until the steps run out.
void LiveRegion::CarryOut(const Due& due, DateTime by) {
    switch (due.kind) {
    case DueKind::Arrival:
        Arrive(entities.At(due.id));
        break;
    case DueKind::Round:
        DoRound(due.id, by);
        break;
    case DueKind::Duty:
        TakeDuty(due.id);
        break;
    case DueKind::Prowl:
        MoveOn(due.id);
        break;
    case DueKind::Departure:
        // Remove erases the departure entry along with the fleet.
        Remove(due.id, RemoveEntityReason::Warp);
        break;
    case DueKind::Return:
        ComeBack(static_cast<std::size_t>(due.id));
        break;
    case DueKind::Regrowth: {
        // The field is moved out and its entry erased before Add, so the index is used while it is
        // still right. Add then gives the rock a new id and takes its restored amount as full.
        RegionEntity field = std::move(regrowths.at(static_cast<std::size_t>(due.id)).field);
        regrowths.erase(regrowths.begin() + due.id);
        Add(std::move(field));
        break;
    }
    case DueKind::Growth:
        Grow();
        break;
    case DueKind::BattleEnd:
        FightOut(due.id);
        break;
    case DueKind::BreakUp:
        Remove(due.id, RemoveEntityReason::Destroyed);
        break;
    }
}

// Chooses what a fleet does next, mining, patrolling or circling near its post, and sets the time
// of the following choice.
void LiveRegion::TakeDuty(int id) {
    Duty& duty = duties.at(id);
    // Set before the early return, so that a fleet held in battle is asked again later and not
    // over and over at the same moment.
    duty.nextAt = Now().AddMinutes(random.Range(ShortestDuty, LongestDuty));
    const Vector2 post = duty.post;
    const RegionEntity& fleet = entities.At(id);
    // A battle holds the fleet until it ends, by its time or by whoever plays it.
    if (fleet.BattleComponent && fleet.BattleComponent->IsInBattle()) {
        return;
    }
    const RegionEntity* rock = RockToMine(post, MiningReach, id);
    // One draw decides among all three. With a rock in reach, below 0.45 means mining, from there
    // to 0.8 a patrol, and above that an orbit. Without a rock the patrol takes over the share of
    // mining, so a draw of 0.3 patrols instead.
    const float draw = random.Value();
    if (rock && draw < 0.45F) {
        Work(id, Activity::Mining, rock->Id());
    } else if (draw < 0.8F) {
        // The centre lies up to 20 from the post and the legs run 45 around it, so the fleet stays
        // within 65 of its post once it has got there.
        Patrol(id, post + random.InsideUnitCircle() * 20.0F, 45);
    } else {
        Orbit(id, post + random.OnUnitCircle() * 16.0F);
    }
    OnDuty(entities.At(id));
}

// Sends a raider to other grounds, or out of the region with a replacement to follow. If neither
// is possible it goes on as before and is asked again later.
void LiveRegion::MoveOn(int id) {
    const RegionEntity& raider = entities.At(id);
    if (raider.BattleComponent && raider.BattleComponent->IsInBattle()) {
        prowls[id] = Now().AddMinutes(ProwlAfterBattleMinutes);
        return;
    }
    const Vector2 here = PositionOf(id);
    std::vector<const Beat*> elsewhere;
    for (const Beat& ground : grounds) {
        if (glm::distance(ground.centre, here) > ReturnDistance) {
            elsewhere.push_back(&ground);
        }
    }
    const std::string faction = raider.CoreComponent.owner.value_or("");
    // A raider may leave only if ComeBack could make another one of its faction; otherwise the
    // region would slowly lose its raiders.
    const bool canComeBack = std::ranges::count(raiders.factions, faction) > 0 && !raiders.hulls.empty();
    // With no grounds farther than 120 away it leaves for certain, otherwise one time in four.
    // Without any grounds it stays, since a replacement would have nowhere to go.
    if (canComeBack && !grounds.empty() && (elsewhere.empty() || random.Chance(LeavingShare))) {
        // Another of its kind takes its place later, elsewhere.
        WarpAway(id);
        // Called after WarpAway, whose departure entry takes this raider out of the count. Its own
        // place is therefore free for the replacement.
        ReturnLater(faction, here);
        return;
    }
    if (!elsewhere.empty()) {
        const Beat& ground = *random.Pick(elsewhere);
        Patrol(id, ground.centre, ground.radius);
    }
    Prowl(id);
}

// Brings in a new raider with a random hull and strength, by preference on grounds away from where
// the former one was last. It appears on the rim of the grounds, patrols there and is set to
// prowl.
void LiveRegion::ComeBack(std::size_t index) {
    // Copied and erased first, so the entry is used up even when there are no grounds or hulls and
    // nobody comes.
    const Return back = returns.at(index);
    returns.erase(returns.begin() + static_cast<std::ptrdiff_t>(index));
    if (grounds.empty() || raiders.hulls.empty()) {
        return;
    }
    std::vector<const Beat*> elsewhere;
    for (const Beat& ground : grounds) {
        if (glm::distance(ground.centre, back.beatenAt) > ReturnDistance) {
            elsewhere.push_back(&ground);
        }
    }
    // If all grounds lie within 120 of that place, any of them will do.
    const Beat& ground = elsewhere.empty() ? random.Pick(grounds) : *random.Pick(elsewhere);
    const ShipHull hull = random.Pick(raiders.hulls);
    const int strength = random.Range(raiders.weakest, raiders.strongest + 1);
    const int id =
        Add(ComputerFleet(back.faction, hull, strength, ground.centre + random.OnUnitCircle() * ground.radius),
            AddEntityReason::Warp);
    Patrol(id, ground.centre, ground.radius);
    Prowl(id);
}

// Ends a stand whose time is up and destroys the fleets of the losing side. The stand, the sides
// and the battle id are copied because EndBattle removes the totem and the entry they come from.
void LiveRegion::FightOut(int totemId) {
    const Stand stand = battleEnds.at(totemId);
    const std::vector<BattleFleetInfo> sides = totems.At(totemId).BattleComponent->overview.fleets;
    const std::string battleId = totems.At(totemId).BattleComponent->BattleId();
    std::optional<BattleSide> loser = stand.loser;
    if (stand.from) {
        // Reported before EndBattle, while the battle and its fleets are still in the region.
        OnFoughtOut(battleId, *stand.from);
    } else {
        // One kept from before is won against its raiders; between commanders, neither side is beaten.
        const auto raider =
            std::ranges::find_if(sides, [](const BattleFleetInfo& side) { return side.owner.starts_with('_'); });
        loser = raider == sides.end() ? std::nullopt : std::optional(raider->side);
    }
    // EndBattle has finished with the entities before the first Destroy, which removes fleets and
    // adds wrecks.
    for (const int beaten : EndBattle(battleId, loser)) {
        Destroy(beaten);
    }
    battleEnds.erase(totemId);
}

// Lets each rock that is not full grow by a twelfth of its full amount, and sets the time of the
// next growth. Every rock in fullAmounts must still be in the region with its resource, which
// Remove sees to.
void LiveRegion::Grow() {
    nextGrowth = Now().AddMinutes(GrowthMinutes);
    ++revision;
    for (const auto& [id, full] : fullAmounts) {
        RegionEntityResourceComponent& field = entities.At(id).ResourceComponent.value();
        if (field.amount < full) {
            // At least 1 is added, since a full amount below 12 would otherwise give a share of
            // zero and the rock would stay due for growth forever. The minimum stops it at the
            // full amount: 1150 of 1200 goes to 1200, not 1250.
            field.amount = std::min(full, field.amount + std::max(1, full / GrowthShare));
            Tell(ToPush(UpdateResourcesPayload{id, field.amount}));
        }
    }
}

// Leaves out raiders that are warping away, so that their places can already be given to others.
int LiveRegion::RaidersHere() const {
    return static_cast<int>(std::ranges::count_if(
        entities, [this](const auto& entry) { return IsRaider(entry.second) && !departures.contains(entry.first); }));
}

// A raider is a fleet whose owner is one of the region's raider factions; a building or a rock
// under such a name does not count.
bool LiveRegion::IsRaider(const RegionEntity& entity) const {
    return entity.FleetComponent && std::ranges::count(raiders.factions, entity.CoreComponent.owner.value_or("")) > 0;
}

// While this is false, NextDue does not consider growth at all, so a region of full rocks has no
// event every ten minutes.
bool LiveRegion::IsGrowing() const {
    return std::ranges::any_of(fullAmounts, [this](const auto& entry) {
        return entities.At(entry.first).ResourceComponent->amount < entry.second;
    });
}

// Asks the same question as Advance up to the server's time, but carries nothing out.
bool LiveRegion::HasWorkDue() const {
    return NextDue(server.Now()).has_value();
}

// Brings the bounty shown to the given amount. Zero or less takes it away, and an unchanged amount
// sends nothing.
void LiveRegion::ShowBounty(int id, int amount) {
    RegionEntity& entity = entities.At(id);
    if (amount <= 0) {
        Drop(entity, RegionEntityComponentType::Bounty);
    } else if (!entity.BountyComponent || entity.BountyComponent->amount != amount) {
        entity.BountyComponent = {amount};
        Tell(ToPush(UpdateBountyPayload{id, amount}));
    }
}

// Takes over the fleet data and strength of another entity, while position, orders and battle stay
// as they are. A push goes out only when the strength changes. Both entities need a battle
// component, or value() throws.
void LiveRegion::ShowFleet(int id, const RegionEntity& shown) {
    RegionEntity& entity = entities.At(id);
    entity.FleetComponent = shown.FleetComponent;
    RegionEntityBattleComponent& battle = entity.BattleComponent.value();
    const int strength = shown.BattleComponent.value().strength;
    if (battle.strength != strength) {
        battle.strength = strength;
        // Goes straight to OnPush and not through Tell, so this change does not count up the
        // revision.
        OnPush(ToPush(UpdateBattlePayload{id, battle.strength, battle.battleId, battle.protectUntil}));
    }
}

// The current place is written down before the movement is dropped, because it is worked out from
// that movement. The other way round, the fleet would fall back to an older position.
void LiveRegion::Halt(RegionEntity& entity) {
    EndActivity(entity);
    entity.SetPosition(PositionOf(entity.Id()));
    Drop(entity, RegionEntityComponentType::Movement);
}

// Clears patrol, job and animation ahead of a new order. Course, duty and prowl stay: the caller
// replaces or drops the course, and the other two outlast single orders.
void LiveRegion::EndActivity(RegionEntity& entity) {
    patrols.erase(entity.Id());
    jobs.Remove(entity.Id());
    // A client's effect keeps its target, so one animation is always taken away before the next is set.
    Drop(entity, RegionEntityComponentType::Animation);
}

// Sends a push only if the component was there, so callers need not check first.
void LiveRegion::Drop(RegionEntity& entity, RegionEntityComponentType component) {
    if (entity.Remove(component)) {
        Tell(ToPush(RemoveComponentPayload{entity.Id(), component}));
    }
}

// Starts from the interpolated place, so a fleet that is turned round in flight does not jump. A
// course to where the fleet already is ends at the moment it begins, and its arrival falls due at
// once.
void LiveRegion::SetCourse(RegionEntity& entity, Vector2 destination) {
    const DateTime now = Now();
    const Vector2 start = PositionOf(entity.Id());
    const DateTime arrival = now.AddSeconds(glm::distance(start, destination) / FleetSpeed);
    entity.MovementComponent = {Course::MovementType::Linear, now, arrival, start, destination};
    Tell(ToPush(MoveEntityPayload{entity.Id(), *entity.MovementComponent}));
}

// The fleet keeps its present distance from the centre as the radius. For an orbit, the end
// position of the course holds the centre and the end time marks one full round.
void LiveRegion::Circle(RegionEntity& entity, Vector2 centre) {
    const DateTime now = Now();
    const Vector2 start = PositionOf(entity.Id());
    // At 16 from the centre, a round takes 1 + 100.5 / 1.5, about 68 seconds. The extra second
    // keeps the time above zero for a fleet right on the centre.
    const DateTime onceRound = now.AddSeconds(1 + 2 * Pi * glm::distance(start, centre) / OrbitSpeed);
    entity.MovementComponent = {Course::MovementType::Orbital, now, onceRound, start, centre};
    Tell(ToPush(MoveEntityPayload{entity.Id(), *entity.MovementComponent}));
}

void LiveRegion::Animate(RegionEntity& entity, Activity activity, int targetId) {
    entity.AnimationComponent = {activity, targetId};
    Tell(ToPush(SetAnimationPayload{entity.Id(), activity, targetId}));
}

// Puts a fleet into a battle, or takes it out when given no id, and halts it either way. Its duty
// or prowl stays scheduled; TakeDuty and MoveOn put it off for as long as the battle lasts.
void LiveRegion::SetBattle(RegionEntity& entity, std::optional<std::string> battleId) {
    Halt(entity);
    RegionEntityBattleComponent& battle = entity.BattleComponent.value();
    battle.battleId = std::move(battleId);
    Tell(ToPush(UpdateBattlePayload{entity.Id(), battle.strength, battle.battleId, battle.protectUntil}));
}

// A patrol goes on to its next point, a worker begins to circle its target, and anything else
// stops, as does a worker whose target is gone. Each branch replaces or removes the course that
// ended, or the same arrival would fall due again.
void LiveRegion::Arrive(RegionEntity& entity) {
    if (const auto patrol = patrols.find(entity.Id()); patrol != patrols.end()) {
        SetCourse(entity, patrol->second.centre + random.OnUnitCircle() * patrol->second.radius);
    } else if (entity.AnimationComponent && Find(entity.AnimationComponent->targetEntity)) {
        Circle(entity, PositionOf(entity.AnimationComponent->targetEntity));
    } else {
        Halt(entity);
    }
}

// Carries out a worker's round, together with those that have fallen due since, and schedules the
// next one. A target that has gone, perhaps used up by another worker, ends the work.
void LiveRegion::DoRound(int id, DateTime by) {
    RegionEntity& worker = entities.At(id);
    const auto [activity, targetId] = worker.AnimationComponent.value();
    Job& job = jobs.At(id);
    // If the next round was due 61 seconds before the end of the catch-up, 30 more have fallen due
    // since and 31 are done at once. The limit is applied before the conversion, so that a very
    // long absence does not overflow the int.
    const double behind = std::max(0.0, (by - job.nextRound).TotalSeconds());
    int rounds = 1 + static_cast<int>(std::min(behind / RoundSeconds, double(RoundsAtOnce - 1)));
    RegionEntity* target = entities.Find(targetId);
    auto* field = target && target->ResourceComponent ? &*target->ResourceComponent : nullptr;
    if (activity == Activity::Mining && field && field->amount > 0) {
        // Only as many rounds as the rock lasts: the round that empties it is the last, and the miner moves on then.
        const int lasts = (field->amount + MinedPerRound - 1) / MinedPerRound;
        rounds = std::min(rounds, lasts);
        // A rock with 500 left lasts (500 + 119) / 120 = 5 rounds. The first happens now, the
        // fifth 8 seconds later, and the next event is set to that same moment, where the empty
        // rock is found and removed. If the rock outlasts the rounds, the next one simply follows
        // after them.
        job = {Now().AddSeconds(RoundSeconds * (rounds == lasts ? rounds - 1 : rounds)), job.rounds + rounds};
    } else {
        job = {Now().AddSeconds(RoundSeconds * rounds), job.rounds + rounds};
    }

    if (!target) {
        FinishWork(worker);
    } else if (activity == Activity::Mining && field && field->amount > 0) {
        // The last round takes only what is left: five rounds could take 600, but a rock with 500
        // gives 500.
        const int mined = std::min(field->amount, MinedPerRound * rounds);
        // Asked before the amount goes down, since afterwards this rock itself would count as
        // growing.
        if (!IsGrowing()) {
            // Growth goes on from when the first rock is worked, not from when the last one grew full.
            nextGrowth = Now().AddMinutes(GrowthMinutes);
        }
        field->amount -= mined;
        Tell(ToPush(UpdateResourcesPayload{targetId, field->amount}));
        OnGathered(worker, MinedItems.at(static_cast<std::size_t>(field->resource)), mined);
    } else if (auto& shield = target->ShieldComponent; activity == Activity::Bombardment && shield) {
        // The round that breaks the shield does not end the work; the following one finds it
        // destroyed and does.
        if (shield->IsDestroyed()) {
            FinishWork(worker);
        } else {
            shield->strength = std::max(shield->strength - ShieldLostPerRound * rounds, 0);
            Tell(ToPush(UpdateShieldPayload{targetId, shield->strength, shield->strengthMax}));
        }
    } else if (activity == Activity::Mining || job.rounds >= RoundsToSalvage) {
        if (activity == Activity::Salvaging) {
            OnGathered(worker, ItemIds::Chips, ChipsPerWreck);
        }
        FinishWork(worker);
        // Comes last, because the pointers to the target and its field are not valid after it. A
        // rock removed this way is queued to grow back.
        Remove(targetId, RemoveEntityReason::Destroyed);
    }
}

// Stops the worker and reports the end of its work. A fleet with a duty is due for its next choice
// at this same moment, so it does not idle for the rest of its 12 to 35 minutes.
void LiveRegion::FinishWork(RegionEntity& worker) {
    Halt(worker);
    // A commander who works by themselves looks for the next thing to do.
    if (const auto duty = duties.find(worker.Id()); duty != duties.end()) {
        duty->second.nextAt = Now();
    }
    OnWorkDone(worker);
}

// The clock is set only while Advance runs; outside it, the server's time applies.
DateTime LiveRegion::Now() const {
    return clock.value_or(server.Now());
}

void LiveRegion::Tell(const ServerPush& push) {
    ++revision;
    OnPush(push);
}

} // namespace Com::Brenmoor::Talvane::Sandbox

namespace Com::Brenmoor::Talvane::Sandbox {
namespace {

MessageList PointMessage(Vector2 point) {
    return {point.x, point.y};
}

/// Refuses a place that no region reaches, or that is no number at all.
Vector2 Checked(Vector2 point) {
    constexpr float Reach = 1e6F;
    // The checks for finite numbers are needed besides the one for length, because a comparison
    // with NaN is false and would let such a point through.
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || glm::length(point) > Reach) {
        throw MessageError("a region holds a place out of reach");
    }
    return point;
}

Vector2 ReadPoint(const MessageList& point) {
    return Checked({point.Required<float>(0), point.Required<float>(1)});
}

// The text goes on from "a region's image", so it has to be a verb phrase, such as "holds a patrol
// of no size".
void Check(bool holds, const char* what) {
    if (!holds) {
        throw MessageError(std::string("a region's image ") + what);
    }
}

} // namespace

// Writes out the state that Read needs to go on from the same point, including the state of the
// random numbers, so that the same sequence continues. The member has the same name as the free
// functions for entities and totems and would hide them, hence the using declaration. The clock is
// left out, as it is set only during Advance.
MessageDictionary LiveRegion::ToMessage() const {
    using Sandbox::ToMessage;
    MessageList hulls;
    for (const ShipHull hull : raiders.hulls) {
        hulls.Add(hull);
    }
    MessageDictionary image{
        {"entities", MessageList::From(entities, [](const auto& entry) { return ToMessage(entry.second); })},
        {"totems", MessageList::From(totems, [](const auto& entry) { return ToMessage(entry.second); })},
        {"patrols", MessageList::From(patrols,
                                      [](const auto& entry) {
                                          const auto& [id, beat] = entry;
                                          return MessageList{id, PointMessage(beat.centre), beat.radius};
                                      })},
        {"jobs", MessageList::From(jobs,
                                   [](const auto& entry) {
                                       return MessageList{entry.first, entry.second.nextRound, entry.second.rounds};
                                   })},
        {"duties",
         MessageList::From(duties,
                           [](const auto& entry) {
                               return MessageList{entry.first, entry.second.nextAt, PointMessage(entry.second.post)};
                           })},
        {"prowls", MessageList::From(prowls,
                                     [](const auto& entry) {
                                         return MessageList{entry.first, entry.second};
                                     })},
        {"departures", MessageList::From(departures,
                                         [](const auto& entry) {
                                             return MessageList{entry.first, entry.second};
                                         })},
        {"battleEnds", MessageList::From(battleEnds,
                                         [](const auto& entry) {
                                             const auto& [totemId, stand] = entry;
                                             MessageList record{totemId, stand.until};
                                             // A stand with a known start has four items, one
                                             // without it only two, and Read tells them apart by
                                             // that count. The loser is shifted up by one, so that
                                             // 0 can stand for no loser.
                                             if (stand.from) {
                                                 record.Add(*stand.from);
                                                 record.Add(stand.loser ? ToUnderlying(*stand.loser) + 1 : 0);
                                             }
                                             return record;
                                         })},
        {"breakUps", MessageList::From(breakUps,
                                       [](const auto& entry) {
                                           return MessageList{entry.first, entry.second};
                                       })},
        {"returns", MessageList::From(returns,
                                      [](const Return& back) {
                                          return MessageList{back.at, back.faction, PointMessage(back.beatenAt)};
                                      })},
        {"regrowths", MessageList::From(regrowths,
                                        [](const Regrowth& growth) {
                                            return MessageList{growth.at, ToMessage(growth.field)};
                                        })},
        {"fullAmounts", MessageList::From(fullAmounts,
                                          [](const auto& entry) {
                                              return MessageList{entry.first, entry.second};
                                          })},
        {"nextGrowth", nextGrowth},
        {"hub", PointMessage(hub)},
        {"grounds", MessageList::From(grounds,
                                      [](const Beat& ground) {
                                          return MessageList{PointMessage(ground.centre), ground.radius};
                                      })},
        {"raiderHulls", std::move(hulls)},
        {"raiderFactions", raiders.factions},
        {"weakestRaider", raiders.weakest},
        {"strongestRaider", raiders.strongest},
        {"mostRaiders", raiders.most},
        {"lastEntityId", lastEntityId},
        {"lastTotemId", lastTotemId},
        {"random", static_cast<std::int64_t>(random.State())},
    };
    // Left out for a region that has not caught up on anything yet; Read then leaves the value
    // empty as well.
    if (caughtUpTo) {
        image.Add("caughtUpTo", *caughtUpTo);
    }
    return image;
}

// Fills a region from an image and throws a MessageError at a record that breaks one of the rules
// checked here. The other methods rely on these rules without testing them again. A failure leaves
// the target half filled, and the lists are appended to, so it should be an empty region that is
// passed to Replace once the reading has succeeded.
void LiveRegion::Read(const MessageDictionary& image, LiveRegion& into) {
    const auto lists = [&image](const char* name) {
        return image.Required<MessageList>(name).To([](const MessageEntry& item) { return item.As<MessageList>(); });
    };
    // Read first, because the ids below are checked against these counters. An id above its
    // counter would later be given out a second time by Add.
    into.lastEntityId = image.Required<int>("lastEntityId");
    into.lastTotemId = image.Required<int>("lastTotemId");
    for (const MessageList& record : lists("entities")) {
        RegionEntity entity = RegionEntity::Read(record);
        const int id = entity.Id();
        Check(id > 0 && id <= into.lastEntityId && !into.entities.Find(id), "lists an entity under a wrong id");
        Checked(entity.Position());
        if (entity.MovementComponent) {
            Checked(entity.MovementComponent->startPosition);
            Checked(entity.MovementComponent->endPosition);
        }
        into.entities.Add(id, std::move(entity));
    }
    for (const MessageList& record : lists("totems")) {
        RegionTotem totem = RegionTotem::Read(record);
        const int id = totem.Id();
        Check(id > 0 && id <= into.lastTotemId && !into.totems.Find(id), "lists a totem under a wrong id");
        into.totems.Add(id, std::move(totem));
    }
    // Waits until the totems are read, since a battle is found through its totem. A fleet in a
    // battle without one could not be released by EndBattle.
    for (const auto& [id, entity] : into.entities) {
        const auto& battle = entity.BattleComponent;
        Check(!battle || !battle->battleId || into.FindBattle(*battle->battleId), "puts a fleet in a battle not here");
    }
    // Shared by all records that begin with an entity's id. It requires the entities to be read
    // already, as the events look them up by these ids.
    const auto entityId = [&into](const MessageList& record) {
        const int id = record.Required<int>(0);
        Check(into.entities.Find(id) != nullptr, "gives orders to an entity that it does not hold");
        return id;
    };
    for (const MessageList& record : lists("patrols")) {
        const float radius = record.Required<float>(2);
        // With a radius of zero, each leg would lead to the place where the fleet already is and
        // end at once, so a catch-up would spend its steps on arrivals at a single moment.
        Check(std::isfinite(radius) && radius >= 1 && radius < 1e6F, "holds a patrol of no size");
        into.patrols[entityId(record)] = {ReadPoint(record.Required<MessageList>(1)), radius};
    }
    for (const MessageList& record : lists("jobs")) {
        const int id = entityId(record);
        // DoRound takes the activity and its target from the animation, so a job without one could
        // not be carried out.
        Check(into.entities.At(id).AnimationComponent.has_value(), "holds work that nobody is doing");
        into.jobs.Set(id, {record.Required<DateTime>(1), record.Required<int>(2)});
    }
    for (const MessageList& record : lists("duties")) {
        into.duties[entityId(record)] = {record.Required<DateTime>(1), ReadPoint(record.Required<MessageList>(2))};
    }
    for (const MessageList& record : lists("prowls")) {
        const int id = entityId(record);
        Check(into.entities.At(id).FleetComponent.has_value(), "moves on a raider that is no fleet");
        into.prowls[id] = record.Required<DateTime>(1);
    }
    for (const MessageList& record : lists("departures")) {
        into.departures[entityId(record)] = record.Required<DateTime>(1);
    }
    if (image.ContainsKey("battleEnds")) {
        for (const MessageList& record : lists("battleEnds")) {
            const int totemId = record.Required<int>(0);
            const RegionTotem* totem = into.totems.Find(totemId);
            // FightOut and EndBattle read the battle from the totem, so an entry for any other
            // totem is refused.
            Check(totem && totem->BattleComponent, "ends a battle that is not fought there");
            Stand& stand = into.battleEnds[totemId];
            stand.until = record.Required<DateTime>(1);
            if (record.Count() > 2) {
                stand.from = record.Required<DateTime>(2);
                const int loser = record.Required<int>(3);
                // Undoes the shift made when writing: 0 is no loser, and 1 to 3 give the sides
                // with the values 0 to 2.
                Check(loser >= 0 && loser <= 3, "beats a side that no battle has");
                stand.loser = loser == 0 ? std::nullopt : std::optional(static_cast<BattleSide>(loser - 1));
            }
        }
    } else {
        // An image kept before battles had times of their own: a stand against raiders ended at its commander's next
        // change of duty.
        for (const auto& [totemId, totem] : into.totems) {
            for (const auto& [id, duty] : into.duties) {
                const auto& battle = into.entities.At(id).BattleComponent;
                if (totem.BattleComponent && battle && battle->battleId == totem.BattleComponent->BattleId()) {
                    // Looked up before the entry is made. The first duty found sets the end and
                    // later ones can only bring it forward: changes due in 5 and in 2 minutes end
                    // the stand in 2. The start stays empty, so FightOut works out the loser from
                    // the owners' names.
                    const auto end = into.battleEnds.find(totemId);
                    into.battleEnds[totemId].until =
                        end == into.battleEnds.end() ? duty.nextAt : std::min(end->second.until, duty.nextAt);
                }
            }
        }
    }
    // An image kept before wrecks broke up keeps those it holds.
    if (image.ContainsKey("breakUps")) {
        for (const MessageList& record : lists("breakUps")) {
            const int id = entityId(record);
            Check(into.entities.At(id).SalvageComponent.has_value(), "breaks up a wreck that is none");
            into.breakUps[id] = record.Required<DateTime>(1);
        }
    }
    for (const MessageList& record : lists("returns")) {
        into.returns.push_back({record.Required<DateTime>(0), record.Required<std::string>(1),
                                ReadPoint(record.Required<MessageList>(2))});
    }
    for (const MessageList& record : lists("regrowths")) {
        RegionEntity field = RegionEntity::Read(record.Required<MessageList>(1));
        // Add notes a full amount only for something with a resource, so anything else would come
        // back once and then no longer count as a rock.
        Check(field.ResourceComponent.has_value(), "grows back a rock that is none");
        into.regrowths.push_back({record.Required<DateTime>(0), std::move(field)});
    }
    for (const MessageList& record : lists("fullAmounts")) {
        const int id = entityId(record);
        // Grow and IsGrowing read the resource of each entity listed here without asking whether
        // it has one.
        Check(into.entities.At(id).ResourceComponent.has_value(), "grows back a rock that is none");
        into.fullAmounts[id] = record.Required<int>(1);
    }
    into.nextGrowth = image.Required<DateTime>("nextGrowth");
    into.hub = ReadPoint(image.Required<MessageList>("hub"));
    for (const MessageList& record : lists("grounds")) {
        const float radius = record.Required<float>(1);
        // The same limits as for patrols, because MoveOn and ComeBack hand these radii on to
        // Patrol.
        Check(std::isfinite(radius) && radius >= 1 && radius < 1e6F, "holds grounds of no size");
        into.grounds.push_back({ReadPoint(record.Required<MessageList>(0)), radius});
    }
    into.raiders = {
        .hulls = image.Required<MessageList>("raiderHulls").To<ShipHull>(),
        .factions = image.Required<std::vector<std::string>>("raiderFactions"),
        .weakest = image.Required<int>("weakestRaider"),
        .strongest = image.Required<int>("strongestRaider"),
        .most = image.Required<int>("mostRaiders"),
    };
    // New raiders get a random strength between the two, which needs a range that is not upside
    // down.
    Check(into.raiders.weakest <= into.raiders.strongest, "holds raiders weaker than weak");
    // The state was written as a signed number of the same width; converting it back gives the
    // same bits.
    into.random = Random(static_cast<std::uint64_t>(image.Required<std::int64_t>("random")));
    into.caughtUpTo = image.Optional<DateTime>("caughtUpTo");
}

// Takes over all that ToMessage writes, so a new piece of lasting state has to be added there, in
// Read and here. The server, the clock and the flag for advancing stay this region's own. No
// pushes are sent, so clients need a Snapshot to see the change.
void LiveRegion::Replace(LiveRegion&& other) {
    hub = other.hub;
    grounds = std::move(other.grounds);
    raiders = std::move(other.raiders);
    entities = std::move(other.entities);
    totems = std::move(other.totems);
    patrols = std::move(other.patrols);
    jobs = std::move(other.jobs);
    duties = std::move(other.duties);
    prowls = std::move(other.prowls);
    departures = std::move(other.departures);
    battleEnds = std::move(other.battleEnds);
    breakUps = std::move(other.breakUps);
    returns = std::move(other.returns);
    regrowths = std::move(other.regrowths);
    fullAmounts = std::move(other.fullAmounts);
    nextGrowth = other.nextGrowth;
    lastEntityId = other.lastEntityId;
    lastTotemId = other.lastTotemId;
    random = other.random;
    caughtUpTo = other.caughtUpTo;
    // Counted on from this region's own number and not taken from the other, so that a comparison
    // with an earlier revision shows the change.
    ++revision;
}

} // namespace Com::Brenmoor::Talvane::Sandbox
