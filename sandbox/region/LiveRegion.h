#pragma once

#include "base/Event.h"
#include "base/OrderedMap.h"
#include "base/Random.h"
#include "sandbox/wire/ServerPush.h"
#include "world/regions/RegionPayloads.h"

#include <map>

namespace Com::Brenmoor::Talvane::Sandbox {

class GameServer;

/// One region as its server holds it. Every operation changes the records and announces the push that says so, and
/// throws for an id that the region does not hold.
class LiveRegion {
public:
    /// In region units a second.
    static constexpr float FleetSpeed = 9;

    /// The server is asked for the time.
    explicit LiveRegion(const GameServer& server) : server(server) {}

    Event<const ServerPush&> OnPush;
    /// A fleet has mined or salvaged that much of an item.
    Event<const RegionEntity&, const std::string&, int> OnGathered;
    /// A fleet has stopped by itself, with nothing left to work on.
    Event<const RegionEntity&> OnWorkDone;

    /// Where fleets arrive that have named no landmark, with something of everything in sight.
    Vector2 hub{0};

    const RegionEntity* Find(int id) const { return entities.Find(id); }
    const OrderedMap<int, RegionEntity>& Entities() const { return entities; }
    const RegionEntity* FindByOwner(const std::string& owner) const;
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
    /// Shows that bounty on the fleet, or none when it is 0, and tells the region if that changes what it sees.
    void ShowBounty(int id, int amount);
    /// Shows the ships of `shown` in the fleet, and tells the region of the strength that they make.
    void ShowFleet(int id, const RegionEntity& shown);

    /// Returns the battle's id.
    std::string StartBattle(int attackerId, int defenderId);
    void JoinBattle(int id, const std::string& battleId, BattleSide side);
    /// Shows that side's call for aid, which opens the battle to anyone who passes. Does nothing for a battle that is
    /// not being fought here.
    void CallForAid(const std::string& battleId, BattleSide side);
    /// The entity of each fleet that the battle lists, in its order; null for one that is no longer here.
    std::vector<const RegionEntity*> FleetsIn(const std::string& battleId) const;
    /// Returns the ids of the entities on the losing side. Does nothing for a battle that is not being fought here.
    std::vector<int> EndBattle(const std::string& battleId, std::optional<BattleSide> loser);

    /// Carries out whatever has become due.
    void Advance();
    /// Whether `Advance` has anything to carry out: a fleet that arrives, or a round of work.
    bool HasWorkDue() const;

private:
    struct Beat {
        Vector2 centre;
        float radius;
    };
    struct Job {
        DateTime nextRound;
        int rounds = 0;
    };

    void Halt(RegionEntity& entity);
    void EndActivity(RegionEntity& entity);
    void Drop(RegionEntity& entity, RegionEntityComponentType component);
    void SetCourse(RegionEntity& entity, Vector2 destination);
    void Circle(RegionEntity& entity, Vector2 centre);
    void Animate(RegionEntity& entity, RegionEntityAnimationType activity, int targetId);
    void SetBattle(RegionEntity& entity, std::optional<std::string> battleId);
    void Arrive(RegionEntity& entity);
    void DoRound(int id);
    void FinishWork(RegionEntity& worker);

    const GameServer& server;
    OrderedMap<int, RegionEntity> entities;
    OrderedMap<int, RegionTotem> totems;
    std::map<int, Beat> patrols;
    OrderedMap<int, Job> jobs;
    int lastEntityId = 0;
    int lastTotemId = 0;
    Random random{7};
};

} // namespace Com::Brenmoor::Talvane::Sandbox
