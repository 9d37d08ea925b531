#pragma once

#include "base/Vectors.h"
#include "model/ships/HardpointStats.h"
#include "sandbox/battle/BattlePlan.h"
#include "world/battle/AnimationEffect.h"
#include "world/battle/BattleEntityData.h"
#include "world/battle/ProjectileEffect.h"

#include <variant>

namespace Com::Brenmoor::Talvane::Sandbox {

/// One way of attacking or repairing: a weapon's own fire, or its ability.
struct Weapon {
    /// A shot that is drawn between two ships, or a projectile that flies by itself.
    using Look = std::variant<AnimationEffect, ProjectileEffect>;

    Look look;
    /// From the shot to its hit.
    float flightSeconds = 0;
    HardpointStats stats;
    /// Where it sits on the hull.
    Vector2 mount{0};
    float readyAt = 0;

    bool Repairs() const { return stats.target == HardpointTargetType::Ally; }
};

/// A ship in a skirmish: the record that clients are sent, and what only the server knows about it.
struct Combatant {
    Combatant(int id, const Ship& ship, const FleetPlan& fleet);

    int Id() const { return entity->Id(); }
    BattleEntityCoreComponent& Core() const { return entity->CoreComponent; }
    BattleEntityActionsComponent& Orders() const { return *entity->ActionsComponent; }
    bool IsAlive() const { return !entity->IsDestroyed(); }
    Vector2 Position() const { return {Core().x, Core().y}; }
    float DistanceTo(const Combatant& other) const { return glm::distance(Position(), other.Position()); }
    /// A point of the hull, in the world.
    Vector2 ToWorld(Vector2 point) const;
    /// Near enough for most of its weapons.
    float FightingDistance() const;

    /// Turns towards the course and flies along its heading. A course shorter than 1 means less than full speed.
    void Fly(Vector2 course, float seconds);
    /// Eases sideways out of another ship's circle.
    void GiveWay(const Combatant& other, float seconds);
    /// Shields first. Negative damage repairs.
    void Take(int damage);

    Shared<BattleEntityData> entity;
    std::vector<Weapon> weapons;
    /// In the order of the entity's abilities.
    std::vector<Weapon> abilities;
    bool isPlayers = false;
    /// Of the circle that other ships stay out of.
    float radius = 0;
    float topSpeed = 0;
    float turnRate = 0;
    Vector2 velocity{0};
    /// It has reached the point that it was sent to, and stays there.
    bool holdsPosition = false;
    int abilityTargetId = NoEntity;
    /// When its wreck falls apart.
    std::optional<float> breaksUpAt;
    /// For the report: the hit points that it took off enemies and restored to allies, and those that enemies took
    /// off it. What no ship dealt, such as the end of a lost battle, is not counted.
    int damageGiven = 0;
    int repairGiven = 0;
    int damageTaken = 0;
    /// What its hull held as it entered, so that what the battle took from it can be told apart from what it
    /// brought in.
    int healthAtArrival = 0;
};

} // namespace Com::Brenmoor::Talvane::Sandbox
