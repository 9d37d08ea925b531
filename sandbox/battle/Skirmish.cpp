/*
 * Turns a plan into a running battle and moves it on by tenths of a second. The constructor places
 * ships and scenery through Open; after that Tick does the work in a fixed order: arrivals,
 * movement, fire, hits, wrecks, the once-a-second upkeep and the verdict. What clients are to see
 * goes through Record, and EndTick closes the batch. Orders such as Move and Target only change a
 * ship's state, which the next Tick acts on. A ship's place in the deque is tied to its id, so it
 * stays there even when destroyed.
 */
#include "sandbox/battle/Skirmish.h"

namespace Com::Brenmoor::Talvane::Sandbox {
namespace {

constexpr float TickSeconds = 1.0F / Skirmish::TicksPerSecond;
constexpr float LingerSeconds = 12;

// The two sides line up facing each other, in columns that grow outwards from the middle.
constexpr float FrontLine = 26;
constexpr int ShortestColumn = 5;
constexpr float ShipSpacing = 12;

constexpr int FirstSceneryId = 10'000;

// The floor under the length turns a zero vector into zero instead of NaN. Elbowroom relies on
// that, since it also compares a ship with itself.
Vector2 Direction(Vector2 vector) {
    return vector / std::max(glm::length(vector), 0.001F);
}

std::pair<BattleEntityVisualAssetType, int> SceneryOf(SectorType sector) {
    using enum BattleEntityVisualAssetType;
    switch (sector) {
    case SectorType::AsteroidField:
        return {Asteroid, 12};
    case SectorType::DebrisField:
        return {Debris, 12};
    case SectorType::GasCloud:
        return {GasPocket, 5};
    case SectorType::Nebula:
        return {NebulaCloud, 5};
    default:
        return {Asteroid, 5};
    }
}

// Matches by the enumerators' names: a subsystem type takes the status effect that is spelled the
// same, and one without a namesake gives None. Renaming only one of the two breaks the link
// without a compile error.
StatusEffect EffectOf(SubsystemId subsystem) {
    return ParseEnum<StatusEffect>(EnumName(Subsystem::GetType(subsystem))).value_or(StatusEffect::None);
}

} // namespace

// Each trial plays a copy of the plan, then scales the last fleet by wanted over actual time. With
// 60 wanted and a result at 40, stretch is 1.5: toughness grows by half and firepower is divided
// by 1.5. A result at 80 gives 0.75 and does the reverse. If the attackers have not won by twice
// the wanted time, tuning stops and the plan keeps what earlier trials gave it.
BattlePlan Skirmish::Paced(BattlePlan plan, float seconds) {
    // The length grows about as the toughness does, and two trials come close enough.
    constexpr int Trials = 2;
    for (int trial = 0; trial < Trials && plan.fleets.size() > 1; ++trial) {
        Skirmish battle(plan, {});
        while (!battle.Result() && battle.Now() < 2 * seconds) {
            battle.Tick();
        }
        if (!battle.Result() || battle.Result()->state != BattleState::AttackerWin) {
            break;
        }
        const float stretch = seconds / std::max(battle.Result()->timeStamp, 1.0F);
        FleetPlan& enemy = plan.fleets.back();
        enemy.toughness *= stretch;
        enemy.firepower /= stretch;
    }
    return plan;
}

// The recorder is declared last in the class, so Open runs when plan, ships, arrivals and start
// already exist. The fields of start read plan, because battlePlan has been moved from by then.
Skirmish::Skirmish(BattlePlan battlePlan, DateTime startAt)
    : plan(std::move(battlePlan)),
      start{._id = plan.id,
            .areaSize = AreaRadius,
            .battleType = plan.type,
            .sectorType = plan.sector,
            .attackingCorpId = plan.attackingCorpId,
            .defendingCorpId = plan.defendingCorpId,
            .startAt = startAt,
            .endAt = startAt + TimeLimit,
            .attackerCalledForAid = false,
            .defenderCalledForAid = false},
      recorder(Open()) {}

BattleInitData Skirmish::Open() {
    for (const FleetPlan& fleet : plan.fleets) {
        if (fleet.arrivesAt > 0) {
            arrivals.push_back(fleet);
        } else {
            Deploy(fleet);
        }
    }
    AddScenery();
    return Snapshot();
}

BattleInitData Skirmish::Snapshot() const {
    BattleInitData snapshot = start;
    snapshot.tick = tick;
    for (const Combatant& ship : ships) {
        if (ship.entity->IsSimulated()) {
            snapshot.entities.push_back(ship.entity);
        }
    }
    return snapshot;
}

void Skirmish::Deploy(const FleetPlan& fleet) {
    const bool isAttacker = fleet.side == BattleSide::Attacker;
    auto place =
        static_cast<int>(std::ranges::count(ships, fleet.side, [](const Combatant& ship) { return ship.Core().Side; }));
    const int shipsInColumn = std::max(ShortestColumn, CeilToInt(std::sqrt(2 * fleet.ships.size())));
    for (const Ship& ship : fleet.ships) {
        // The id is worked out before the ship is added, so the first one gets 1, as Find expects.
        // A deque keeps references to its elements valid while it grows at the end.
        Combatant& added = ships.emplace_back(static_cast<int>(ships.size()) + 1, ship, fleet);
        const int row = place % shipsInColumn;
        const int column = place++ / shipsInColumn;
        // Rows 0 to 4 give 0, 1, 1, 2, 2, which puts them at y 0, -12, 12, -24 and 24. Each step
        // outwards also sets a ship back by a third of the spacing, so the first column forms a
        // wedge: depth 26 in the middle, then 30, then 34.
        const auto fromMiddle = static_cast<float>((row + 1) / 2);
        const float depth = FrontLine + ShipSpacing * (static_cast<float>(column) + fromMiddle / 3);
        added.Core().x = isAttacker ? -depth : depth;
        added.Core().y = ShipSpacing * (row % 2 == 0 ? fromMiddle : -fromMiddle);
        added.Core().rotation = isAttacker ? 0 : 180;
        for (Weapon& weapon : added.weapons) {
            weapon.readyAt = Now() + random.Range(0.0F, weapon.stats.recharge);
        }
    }
}

void Skirmish::AddScenery() {
    constexpr float ClearRadius = 52;
    const auto [asset, count] = SceneryOf(plan.sector);
    for (int index = 0; index < count; ++index) {
        // Each piece has its own slice of the circle. With 12 pieces a slice is 30 degrees and the
        // random shift at most 18, so neighbours stay at least 12 degrees apart.
        const float angle = 2 * Pi * (static_cast<float>(index) + random.Range(0.0F, 0.6F)) / static_cast<float>(count);
        const float distance = Lerp(ClearRadius, AreaRadius * 0.85F, random.Value() * random.Value());
        start.entities.push_back(MakeShared<BattleEntityData>(BattleEntityData{{
            .Id = FirstSceneryId + index,
            .Side = BattleSide::Neutral,
            .Asset = asset,
            .x = distance * std::cos(angle),
            .y = distance * std::sin(angle),
            .rotation = random.Range(0.0F, 360.0F),
        }}));
    }
}

Combatant* Skirmish::Find(int id) {
    return id >= 1 && std::cmp_less_equal(id, ships.size()) ? &ships[id - 1] : nullptr;
}

bool Skirmish::HasSurvivors(std::string_view owner) const {
    return std::ranges::any_of(ships,
                               [&](const Combatant& ship) { return ship.IsAlive() && ship.entity->Owner() == owner; });
}

bool Skirmish::IsOver() const {
    return outcome && Now() > outcome->timeStamp + LingerSeconds;
}

void Skirmish::Join(FleetPlan fleet) {
    plan.fleets.push_back(fleet);
    arrivals.push_back(std::move(fleet));
}

bool Skirmish::CallForAid(BattleSide side) {
    return !std::exchange(side == BattleSide::Attacker ? start.attackerCalledForAid : start.defenderCalledForAid, true);
}

// Fleets on their way go first, since Judge counts them as still fighting. The damage names no
// source, so nobody is credited. A verdict that is still open falls in the next Tick.
void Skirmish::Defeat(BattleSide side) {
    std::erase_if(arrivals, [side](const FleetPlan& fleet) { return fleet.side == side; });
    for (Combatant& ship : ships) {
        if (ship.Core().Side == side) {
            Damage(ship, std::numeric_limits<int>::max());
        }
    }
}

ServerPush Skirmish::Tick() {
    WarpInArrivals();
    MoveShips();
    if (!outcome) {
        for (Combatant& ship : ships) {
            Fight(ship);
        }
    }
    LandHits();
    BreakUpWrecks();
    if (tick % TicksPerSecond == 0) {
        PassSecond();
    }
    Judge();
    return recorder.EndTick(tick++);
}

void Skirmish::WarpInArrivals() {
    // Ships from this index on are the new ones. Clients hold a snapshot without them, so they
    // need the create action before the movement pack mentions their ids.
    const std::size_t present = ships.size();
    const auto isDue = [this](const FleetPlan& fleet) { return fleet.arrivesAt <= Now(); };
    for (const FleetPlan& fleet : arrivals) {
        if (isDue(fleet)) {
            Deploy(fleet);
        }
    }
    std::erase_if(arrivals, isDue);
    for (std::size_t index = present; index < ships.size(); ++index) {
        Record(TickCreateEntityData{ships[index].entity});
    }
}

void Skirmish::MoveShips() {
    TickMovementPackData pack;
    for (Combatant& ship : ships) {
        if (ship.entity->IsSimulated()) {
            ship.Fly(ship.IsAlive() ? CourseOf(ship) : Vector2(0), TickSeconds);
            for (const Combatant& other : ships) {
                if (other.IsAlive()) {
                    ship.GiveWay(other, TickSeconds);
                }
            }
            pack.Movements.push_back({ship.Id(), ship.Core().x, ship.Core().y, ship.Core().rotation});
        }
    }
    Record(std::move(pack));
}

// The length of the result is the throttle. A move order comes first, then the supported ally,
// then the attack target. A ship that has arrived holds its position until it is given another
// order.
Vector2 Skirmish::CourseOf(Combatant& ship) {
    constexpr float ArrivalDistance = 1.5F;
    constexpr float BrakingDistance = 5;
    constexpr float CirclingThrottle = 0.55F;

    BattleEntityActionsComponent& orders = ship.Orders();
    if (orders.MovementTargetSet) {
        const Vector2 way = Vector2(orders.MovementTargetX, orders.MovementTargetY) - ship.Position();
        if (glm::length(way) > ArrivalDistance) {
            return way / BrakingDistance;
        }
        orders.MovementTargetSet = false;
        ship.holdsPosition = true;
        RecordOrders(ship);
    }

    const Combatant* other = Find(orders.SupportTargetId != NoEntity ? orders.SupportTargetId : orders.AttackTargetId);
    if (ship.holdsPosition || !other || !other->IsAlive()) {
        return Vector2(0);
    }
    const Vector2 towards = Direction(other->Position() - ship.Position());
    const Vector2 around = Vector2(-towards.y, towards.x) * (ship.Id() % 2 == 0 ? 1.0F : -1.0F);
    // With a fighting distance of 30, a ship 40 away gets 1 and heads straight in. At 30 it gets 0
    // and only circles, at 0.55. At 20 it gets -0.4 and backs off while circling at 0.33. Odd and
    // even ids circle in opposite directions.
    const float approach = Clamp((ship.DistanceTo(*other) - ship.FightingDistance()) / BrakingDistance, -0.4F, 1);
    const Vector2 homewards = -ship.Position() / AreaRadius;
    return towards * approach + around * CirclingThrottle * (1 - std::abs(approach)) + Elbowroom(ship) +
           homewards * glm::length(homewards);
}

Vector2 Skirmish::Elbowroom(const Combatant& ship) const {
    Vector2 push{0};
    for (const Combatant& other : ships) {
        // Falls from 1 at the same spot to 0 at 1.6 times the summed radii. With radii of 5 each,
        // ships 8 apart give 0.5, which makes a push of length 1.
        const float closeness = 1 - ship.DistanceTo(other) / (1.6F * (ship.radius + other.radius));
        if (closeness > 0 && other.entity->IsSimulated()) {
            push += Direction(ship.Position() - other.Position()) * 2.0F * closeness;
        }
    }
    return push;
}

void Skirmish::PassSecond() {
    for (Combatant& ship : ships) {
        ship.entity->Regen();
        RunSubsystem(ship);
    }
    Record(TickRegenStatsData{});
}

void Skirmish::RunSubsystem(Combatant& ship) {
    std::optional<BattleEntitySubsystemComponent>& subsystem = ship.entity->SubsystemComponent;
    if (!subsystem || !ship.IsAlive()) {
        return;
    }
    // A charge of 1 runs down to 0 and is recorded with the subsystem still active; the next
    // second would make it -1, and that switches it off. A full one at rest passes both branches
    // and records nothing.
    const int charge = subsystem->charge + (subsystem->IsActiveState() ? -1 : 1);
    if (charge < 0) {
        SwitchSubsystem(ship, false);
    } else if (charge <= BattleEntitySubsystemComponent::MaxCharge) {
        subsystem->charge = charge;
        Record(TickSubsystemData{ship.Id(), {charge, subsystem->state}});
    }
}

void Skirmish::Judge() {
    // Fleets still on their way keep their side in the battle, even when it has no living ship
    // left.
    const auto isFighting = [this](BattleSide side) {
        return std::ranges::count(arrivals, side, &FleetPlan::side) > 0 ||
               std::ranges::any_of(
                   ships, [side](const Combatant& ship) { return ship.IsAlive() && ship.Core().Side == side; });
    };
    const bool attackers = isFighting(BattleSide::Attacker);
    const bool defenders = isFighting(BattleSide::Defender);
    if (outcome || (attackers && defenders && NextTickAt() < start.endAt)) {
        return;
    }
    const BattleState win = attackers ? BattleState::AttackerWin : BattleState::DefenderWin;
    // Equal flags mean a draw in both cases: either both sides are left when time runs out, or
    // both are gone in the same tick.
    outcome = Outcome{attackers == defenders ? BattleState::Draw : win, Now() + ResultDelay};
}

void Skirmish::Move(Combatant& ship, Vector2 destination) {
    const float distance = glm::length(destination);
    if (!std::isfinite(distance)) {
        return;
    }
    // A point beyond the rim is pulled in along the line to the middle: (220, 0) becomes (110, 0).
    const Vector2 inside = distance > AreaRadius ? destination * (AreaRadius / distance) : destination;
    BattleEntityActionsComponent& orders = ship.Orders();
    orders.MovementTargetSet = true;
    orders.MovementTargetX = inside.x;
    orders.MovementTargetY = inside.y;
    RecordOrders(ship);
}

void Skirmish::Target(Combatant& ship, int targetId) {
    const Combatant* target = Find(targetId);
    if (targetId == NoEntity ||
        (target && target->entity->IsValidAttackTarget() && target->Core().Side != ship.Core().Side)) {
        ship.Orders().AttackTargetId = targetId;
        ship.holdsPosition = false;
        RecordOrders(ship);
    }
}

void Skirmish::Support(Combatant& ship, int allyId) {
    const Combatant* ally = Find(allyId);
    if (allyId == NoEntity || (ally && ally != &ship && ally->Core().Side == ship.Core().Side)) {
        ship.Orders().SupportTargetId = allyId;
        ship.holdsPosition = false;
    }
}

void Skirmish::SwitchSubsystem(Combatant& ship, bool on) {
    std::optional<BattleEntitySubsystemComponent>& subsystem = ship.entity->SubsystemComponent;
    // Switching off is allowed at zero charge and for a dead ship, since RunSubsystem and Damage
    // depend on it.
    if (!subsystem || (on && subsystem->charge == 0)) {
        return;
    }
    subsystem->state = on ? SubsystemAbilityState::ActiveManual : SubsystemAbilityState::Ready;
    Record(TickSubsystemData{ship.Id(), {subsystem->charge, subsystem->state}});

    BattleEntityCoreComponent& core = ship.Core();
    core.StatusEffects = on ? EffectOf(subsystem->_id) : StatusEffect::None;
    Record(TickStatusEffectData{ship.Id(), {core.StatusEffects, core.ShieldRegenSec, core.EnergyRegenSec}});
}

} // namespace Com::Brenmoor::Talvane::Sandbox
