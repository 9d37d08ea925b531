#pragma once

#include "base/Event.h"
#include "base/OrderedMap.h"
#include "base/Random.h"
#include "sandbox/wire/ServerPush.h"
#include "world/regions/RegionPayloads.h"

#include <functional>
#include <map>

namespace Com::Brenmoor::Talvane::Sandbox {

class GameServer;

/// One region as its server holds it. Every operation changes the records and announces the push that says so, and
/// throws for an id that the region does not hold.
///
/// A region goes on by its own rules: fleets fly their courses and patrols, work their targets, change their duties,
/// warp away; beaten raiders come back elsewhere; mined-out rocks grow back. Each of these is due at a time that the
/// records hold, so a region that nobody has watched for a while is brought up to the present by carrying them out in
/// turn, each at its own time, rather than by being moved on every frame.
class LiveRegion {
public:
    /// In region units a second.
    static constexpr float FleetSpeed = 9;
    /// Time that a fleet takes to warp out once it has begun.
    static constexpr double WarpSeconds = 3;

    /// A circle that fleets patrol.
    struct Beat {
        Vector2 centre;
        float radius;
    };
    /// What the region's raiders fly, and how strong they are, which suits the region's level.
    struct Raiders {
        std::vector<ShipHull> hulls;
        /// Those whose beaten fleets come back.
        std::vector<std::string> factions;
        int weakest = 1;
        int strongest = 1;
        /// How many raiders the region holds at most, counting those due back.
        int most = 0;
    };

    /// The server is asked for the time.
    explicit LiveRegion(const GameServer& server) : server(server) {}

    Event<const ServerPush&> OnPush;
    /// A fleet has mined or salvaged that much of an item.
    Event<const RegionEntity&, const std::string&, int> OnGathered;
    /// A fleet has stopped by itself, with nothing left to work on.
    Event<const RegionEntity&> OnWorkDone;
    /// A fleet is held by a battle that the region fights out itself from one moment until another: from its start
    /// until its time is up, and once it has ended, until then.
    Event<const RegionEntity&, const std::string&, DateTime, DateTime> OnHeld;
    /// A battle that the region fights out itself, begun at that time, is over by its time, and may be recorded
    /// and ended as it was fought. One still here once this is told is ended with the side that its start foresaw
    /// beaten.
    Event<const std::string&, DateTime> OnFoughtOut;

    /// Where fleets arrive that have named no landmark, with something of everything in sight.
    Vector2 hub{0};
    /// Where raiders patrol, and so where a beaten one comes back.
    std::vector<Beat> grounds;
    Raiders raiders;

    const RegionEntity* Find(int id) const { return entities.Find(id); }
    const OrderedMap<int, RegionEntity>& Entities() const { return entities; }
    const RegionEntity* FindByOwner(const std::string& owner) const;
    /// The rock that a fleet would mine from there: one with something left that no other fleet works comes first,
    /// then pyrite, which is what miners come for, then the nearest. Null when no rock within that reach has anything
    /// left.
    const RegionEntity* RockToMine(Vector2 from, float reach, int worker = 0) const;
    /// The nearest to the hub. Throws when there is none.
    const RegionEntity& Nearest(RegionVisualType type) const;
    const RegionTotem* FindBattle(const std::string& battleId) const;
    /// The building that is attacked in that battle; null when the battle is between fleets or not fought here.
    const RegionEntity* BuildingIn(const std::string& battleId) const;
    Vector2 PositionOf(int id) const;
    /// What a client that has just logged in is sent.
    std::vector<ServerPush> Snapshot() const;

    /// Each gives the record the next free id, and returns that.
    int Add(RegionEntity entity, AddEntityReason reason = AddEntityReason::None);
    int Add(RegionTotem totem);
    void Remove(int id, RemoveEntityReason reason = RemoveEntityReason::None);
    /// Leaves only that player's fleet, for a test that arranges the rest.
    void ClearAllBut(const std::string& owner);

    // Each of these ends what the entity was doing.
    void FlyTo(int id, Vector2 destination);
    void Orbit(int id, Vector2 centre);
    /// Flies from one random place within that circle to the next.
    void Patrol(int id, Vector2 centre, float radius);
    /// Mines, salvages or bombards, circling the target once it is near.
    void Work(int id, RegionEntityAnimationType activity, int targetId);
    void StartWarping(int id);
    /// Warps out and then leaves the region.
    void WarpAway(int id);
    /// A commander's fleet that the region moves by itself: once it has kept to what it is doing for a while, and
    /// then every so often, it takes up another duty near that post: mining the nearest rock, patrolling or keeping
    /// watch.
    void Roam(int id, Vector2 post);
    /// A raider that the region moves by itself: it keeps to its grounds for a while, and then every so often moves on
    /// to other grounds, or leaves the region to be followed later by another of its kind, drawn anew. One in a battle
    /// fights it out first.
    void Prowl(int id);
    /// A raider of that faction was beaten there, or has left. It comes back after a while, drawn anew, to patrol other
    /// grounds, unless the region holds as many raiders as it may, counting those already due back.
    void ReturnLater(const std::string& faction, Vector2 beatenAt);
    /// Leaves a wreck where the fleet was, which breaks up after a while; a raider comes back later (see
    /// `ReturnLater`).
    void Destroy(int id);
    /// Shows that bounty on the fleet, or none when it is 0, and tells the region if that changes what it sees.
    void ShowBounty(int id, int amount);
    /// Shows the ships of `shown` in the fleet, and tells the region of the strength that they make.
    void ShowFleet(int id, const RegionEntity& shown);

    /// Returns the battle's id. Whoever starts or joins it fights it out.
    std::string StartBattle(int attackerId, int defenderId);
    /// A battle that the region fights out itself under that id, with nobody to play it, from `from` until `until`,
    /// when it ends with that side beaten, or neither (see `OnFoughtOut`). One that somebody joins is fought out by
    /// whoever plays it.
    void StartStand(int attackerId, int defenderId, const std::string& battleId, DateTime from, DateTime until,
                    std::optional<BattleSide> loser);
    /// One of the region's raiders warps in there to attack: the nearest that is free, which leaves its grounds, or,
    /// while the region holds fewer raiders than it may, one drawn anew. Returns its id, or 0 when there is none.
    int Summon(Vector2 at);
    void JoinBattle(int id, const std::string& battleId, BattleSide side);
    /// When a battle that the region fights out itself began, and when it ends; none for one that somebody plays, or
    /// one kept before such battles had a start.
    struct StandTimes {
        DateTime from;
        DateTime until;
    };
    std::optional<StandTimes> StandOf(const std::string& battleId) const;
    /// Shows that side's call for aid, which opens the battle to anyone who passes. Does nothing for a battle that is
    /// not being fought here.
    void CallForAid(const std::string& battleId, BattleSide side);
    /// The entity of each fleet that the battle lists, in its order; null for one that is no longer here.
    std::vector<const RegionEntity*> FleetsIn(const std::string& battleId) const;
    /// Returns the ids of the entities on the losing side. Does nothing for a battle that is not being fought here.
    std::vector<int> EndBattle(const std::string& battleId, std::optional<BattleSide> loser);

    /// When that fleet, warping out, is gone; none for one that is not leaving.
    std::optional<DateTime> DepartsAt(int id) const;

    /// Carries out whatever has become due, each at the time that it fell due, in turn.
    void Advance();
    /// Carries out what has become due by `until`, as `Advance` does, and then `then`, with the region's own time at
    /// `until`: what happens in the region at a moment of its past that it is catching up on, such as a commander's
    /// leaving it.
    void Advance(DateTime until, const std::function<void()>& then);
    /// The region's own time: the moment that is being carried out while it catches up, and otherwise the server's.
    DateTime Now() const;
    /// The moment up to which the region has carried out what fell due; none for one kept before it was told.
    std::optional<DateTime> CaughtUpTo() const { return caughtUpTo; }
    /// Whether `Advance` has anything to carry out: an arrival, a round of work, a duty, a raider moving on, a
    /// departure, a return or growth.
    bool HasWorkDue() const;

    /// Counts the region's changes, so that a copy of its image need be made again only once it has changed.
    std::uint64_t Revision() const { return revision; }
    /// All that the region holds, and when each of its things falls due.
    MessageDictionary ToMessage() const;
    /// Reads an image that `ToMessage` made into a region that holds nothing yet, and refuses one that contradicts
    /// itself: entities under wrong ids, orders for entities that it does not hold, work without an activity, fleets
    /// in battles not fought there, places out of reach.
    static void Read(const MessageDictionary& image, LiveRegion& into);
    /// Takes over what the other holds, quietly: nobody is told, as when the store puts the region back as it kept it.
    void Replace(LiveRegion&& other);

    /// A commander has taken up a duty of their own.
    Event<const RegionEntity&> OnDuty;

private:
    struct Job {
        DateTime nextRound;
        int rounds = 0;
    };
    struct Duty {
        DateTime nextAt;
        Vector2 post;
    };
    struct Return {
        DateTime at;
        std::string faction;
        Vector2 beatenAt;
    };
    struct Regrowth {
        DateTime at;
        RegionEntity field;
    };
    /// A battle that the region fights out itself: from when until when, and which side, if any, it beats. One kept
    /// before battles were fought by the engine has no start, and beats its raiders.
    struct Stand {
        DateTime until;
        std::optional<DateTime> from;
        std::optional<BattleSide> loser;
    };
    enum class DueKind { Arrival, Round, Duty, Prowl, Departure, Return, Regrowth, Growth, BattleEnd, BreakUp };
    struct Due {
        DateTime at;
        DueKind kind;
        int id;
    };

    void Tell(const ServerPush& push);
    std::optional<Due> NextDue(DateTime by) const;
    void CarryOut(const Due& due, DateTime by);
    void TakeDuty(int id);
    void MoveOn(int id);
    void ComeBack(std::size_t index);
    /// Ends a battle that the region fights out itself, once its time is up.
    void FightOut(int totemId);
    std::string Open(int attackerId, int defenderId, std::string battleId);
    /// Every rock that has been worked grows by a share of what it held.
    void Grow();
    /// Those of the region's raiders that are here and not leaving.
    int RaidersHere() const;
    /// A fleet of a faction whose beaten raiders come back.
    bool IsRaider(const RegionEntity& entity) const;
    bool IsGrowing() const;

    void Halt(RegionEntity& entity);
    void EndActivity(RegionEntity& entity);
    void Drop(RegionEntity& entity, RegionEntityComponentType component);
    void SetCourse(RegionEntity& entity, Vector2 destination);
    void Circle(RegionEntity& entity, Vector2 centre);
    void Animate(RegionEntity& entity, RegionEntityAnimationType activity, int targetId);
    void SetBattle(RegionEntity& entity, std::optional<std::string> battleId);
    void Arrive(RegionEntity& entity);
    /// Does each of the worker's rounds that have come due by then, up to a few minutes' worth at once.
    void DoRound(int id, DateTime by);
    void FinishWork(RegionEntity& worker);

    const GameServer& server;
    OrderedMap<int, RegionEntity> entities;
    OrderedMap<int, RegionTotem> totems;
    std::map<int, Beat> patrols;
    OrderedMap<int, Job> jobs;
    std::map<int, Duty> duties;
    /// When each raider that the region moves leaves its grounds.
    std::map<int, DateTime> prowls;
    std::map<int, DateTime> departures;
    /// When each battle that the region fights out itself ends, by its totem.
    std::map<int, Stand> battleEnds;
    /// When each wreck that a battle left breaks up.
    std::map<int, DateTime> breakUps;
    std::vector<Return> returns;
    std::vector<Regrowth> regrowths;
    /// What each field held when it was made, which it grows back to.
    std::map<int, int> fullAmounts;
    DateTime nextGrowth;
    int lastEntityId = 0;
    int lastTotemId = 0;
    Random random{7};
    std::optional<DateTime> clock;
    std::optional<DateTime> caughtUpTo;
    bool isAdvancing = false;
    std::uint64_t revision = 0;
};

} // namespace Com::Brenmoor::Talvane::Sandbox
