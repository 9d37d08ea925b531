#pragma once

#include "base/Random.h"
#include "model/battles/BattleState.h"
#include "sandbox/battle/Combatant.h"
#include "sandbox/wire/BattleRecorder.h"

#include <deque>

namespace Com::Brenmoor::Talvane::Sandbox {

/// A simple battle, played tick by tick into a stream and a replay. Ships close on an enemy, circle it and fire all
/// they have, unless they are told otherwise. Every shot hits. It needs the world's codex to be in use.
class Skirmish {
public:
    static constexpr int TicksPerSecond = 10;
    static constexpr float AreaRadius = 110;
    /// After this long the battle is a draw.
    static constexpr TimeSpan TimeLimit = TimeSpan::FromMinutes(5);
    /// How long after the tick that decides the battle its result is shown.
    static constexpr float ResultDelay = 2;

    struct Outcome {
        BattleState state;
        /// The battle time at which the result is to be shown.
        float timeStamp;
    };

    Skirmish(BattlePlan battlePlan, DateTime startAt);

    /// Plays the battle through without orders, and makes its last fleet tougher and weaker alike until the first
    /// fleet takes about that long to win, as it would before. Better orders still win sooner.
    static BattlePlan Paced(BattlePlan plan, float seconds);

    const std::string& Id() const { return plan.id; }
    const BattlePlan& Plan() const { return plan; }
    DateTime StartAt() const { return start.startAt; }
    DateTime NextTickAt() const { return start.startAt + TimeSpan::FromSeconds(Ratio(tick, TicksPerSecond)); }
    /// The battle time of the next tick: its actions are stamped one second ahead of the server's clock.
    float Now() const { return Ratio(tick, TicksPerSecond) + 1; }

    /// Plays one tick, and gives its batch.
    ServerPush Tick();
    /// The battle as it stands, for a new observer.
    ServerPush StartPush() const { return recorder.StartPush(Snapshot()); }
    const Bytes& ReplayFile() const { return recorder.ReplayFile(); }

    const std::optional<Outcome>& Result() const { return outcome; }
    /// Some seconds after the result, when there is nothing more to show.
    bool IsOver() const;
    /// Destroys every ship of that side, and turns back those on their way.
    void Defeat(BattleSide side);
    /// The fleet warps in at its time, or with the next tick if that has passed.
    void Join(FleetPlan fleet);
    /// Marks the side as having called for aid. False if it already had.
    bool CallForAid(BattleSide side);

    /// Every ship that has been in the battle, in the order of the plan.
    std::deque<Combatant>& Ships() { return ships; }
    const std::deque<Combatant>& Ships() const { return ships; }
    Combatant* Find(int id);
    bool HasSurvivors(std::string_view owner) const;

    // Orders. One that cannot be carried out is dropped.
    void Move(Combatant& ship, Vector2 destination);
    void Target(Combatant& ship, int targetId);
    void Support(Combatant& ship, int allyId);
    void UseAbility(Combatant& ship, int index, int targetId);
    void SwitchSubsystem(Combatant& ship, bool on);

private:
    /// A shot on its way.
    struct Hit {
        float landsAt;
        int targetId;
        int damage;
        int sourceId;
        std::optional<int> projectileId;
    };

    BattleInitData Snapshot() const;
    BattleInitData Open();
    void Deploy(const FleetPlan& fleet);
    void AddScenery();
    void Record(TickAction action) { recorder.Add(Now(), std::move(action)); }
    void RecordOrders(const Combatant& ship) { Record(TickActionUpdateData{ship.Id(), ship.Orders()}); }

    void WarpInArrivals();
    void MoveShips();
    Vector2 CourseOf(Combatant& ship);
    Vector2 Elbowroom(const Combatant& ship) const;
    void PassSecond();
    void RunSubsystem(Combatant& ship);
    void Judge();

    void Fight(Combatant& ship);
    void RunAbilities(Combatant& ship);
    Combatant* NearestEnemy(const Combatant& ship);
    Combatant* TargetFor(const Combatant& ship, const Weapon& weapon);
    void Fire(const Combatant& ship, const Weapon& weapon, const Combatant& target);
    void LandHits();
    /// Negative damage repairs. The source, if any, is credited with what the ship actually lost or regained.
    void Damage(Combatant& ship, int damage, Combatant* source = nullptr);
    void BreakUpWrecks();

    BattlePlan plan;
    Random random{7};
    int tick = 0;
    int nextProjectileId = 1;
    /// A ship's id is its place here, plus one.
    std::deque<Combatant> ships;
    std::vector<FleetPlan> arrivals;
    std::vector<Hit> hits;
    std::optional<Outcome> outcome;
    /// Its entities are the scenery alone.
    BattleInitData start;
    BattleRecorder recorder;
};

} // namespace Com::Brenmoor::Talvane::Sandbox
