/*
 * Carries out the fighting part of a tick. Fight sees to a living ship's target, and Fire turns a
 * ready weapon into a queued Hit plus the action that clients see. The harm is done only when
 * LandHits finds that the flight time is up and calls Damage, which keeps the credit and marks a
 * dead ship as a wreck for BreakUpWrecks. Abilities take two steps: UseAbility pays and starts the
 * charge, and RunAbilities fires once it is complete.
 */
#include "sandbox/battle/Skirmish.h"

namespace Com::Brenmoor::Talvane::Sandbox {

// Who fires at whom, and what comes of it.

namespace {

constexpr float WreckSeconds = 15;
/// In each tick, for a ship that runs itself.
constexpr float AbilityChance = 0.03F;

bool CanStrike(const Combatant& ship, const Weapon& weapon, const Combatant& target) {
    return target.entity->IsValidAttackTarget() && ship.DistanceTo(target) <= weapon.stats.targetRange;
}

bool NeedsRepair(const Combatant& ship) {
    return ship.Core().Health < ship.Core().MaxHealth;
}

} // namespace

void Skirmish::Fight(Combatant& ship) {
    if (!ship.IsAlive()) {
        return;
    }
    const Combatant* standing = Find(ship.Orders().AttackTargetId);
    // A target that is still valid is kept however far away it is, so a player's choice is not
    // overruled by a nearer enemy.
    if (!standing || !standing->entity->IsValidAttackTarget()) {
        if (const Combatant* enemy = NearestEnemy(ship)) {
            ship.Orders().AttackTargetId = enemy->Id();
            RecordOrders(ship);
        }
    }

    for (Weapon& weapon : ship.weapons) {
        // A weapon without a target stays ready and spends no recharge. After a shot, a recharge
        // of 4 becomes 3.4 to 4.6 seconds, so equal weapons drift out of step.
        if (const Combatant* target = weapon.readyAt <= Now() ? TargetFor(ship, weapon) : nullptr) {
            Fire(ship, weapon, *target);
            weapon.readyAt = Now() + weapon.stats.recharge * random.Range(0.85F, 1.15F);
        }
    }
    RunAbilities(ship);
}

void Skirmish::RunAbilities(Combatant& ship) {
    std::optional<BattleEntityAbilityComponent>& charging = ship.entity->AbilityComponent;
    if (charging && charging->ChargeEndTimeStamp <= Now()) {
        // Find cannot give null here: UseAbility stored the id of a ship it had found, and ships
        // are not removed. If that target died meanwhile, the charge ends without a shot and its
        // cost stays paid.
        const Combatant& target = *Find(ship.abilityTargetId);
        if (target.IsAlive()) {
            Fire(ship, ship.abilities.at(charging->AbilityIndex), target);
        }
        charging.reset();
        Record(TickAbilityCancelData{ship.Id()});
    } else if (!ship.isPlayers && !ship.abilities.empty() && random.Chance(AbilityChance)) {
        const int index = random.Range(0, static_cast<int>(ship.abilities.size()));
        if (const Combatant* target = TargetFor(ship, ship.abilities.at(index))) {
            UseAbility(ship, index, target->Id());
        }
    }
}

void Skirmish::UseAbility(Combatant& ship, int index, int targetId) {
    BattleEntityData& entity = *ship.entity;
    const Combatant* target = Find(targetId);
    // The range is not checked again: the player judged it by a picture that is a moment old.
    if (!target || entity.AbilityComponent || !entity.AbilityCanFire(index, Now()) ||
        !entity.AbilityValidTarget(index, *target->entity)) {
        return;
    }
    const HardpointStats& stats = ship.abilities.at(index).stats;
    // Counted from the start of the charge, not from the shot. With Now at 10, a charge of 3 and a
    // recharge of 20, the ability fires at 13 and is ready again at 30.
    const float rechargedAt = Now() + stats.recharge;
    entity.CoreComponent.Energy -= stats.energyCost;
    entity.GetAbilityData(index)->RechargedAt = rechargedAt;
    entity.AbilityComponent = BattleEntityAbilityComponent{index, Now(), Now() + stats.chargeTime};
    ship.abilityTargetId = targetId;
    Record(TickAbilityActivateData{ship.Id(), index, stats.chargeTime, entity.CoreComponent.Energy, rechargedAt});
}

Combatant* Skirmish::NearestEnemy(const Combatant& ship) {
    Combatant* nearest = nullptr;
    for (Combatant& other : ships) {
        if (other.Core().Side != ship.Core().Side && other.entity->IsValidAttackTarget() &&
            (!nearest || ship.DistanceTo(other) < ship.DistanceTo(*nearest))) {
            nearest = &other;
        }
    }
    return nearest;
}

Combatant* Skirmish::TargetFor(const Combatant& ship, const Weapon& weapon) {
    const auto suits = [&](const Combatant& other) {
        const bool isAlly = other.Core().Side == ship.Core().Side;
        return CanStrike(ship, weapon, other) &&
               (weapon.Repairs() ? isAlly && &other != &ship && NeedsRepair(other) : !isAlly);
    };
    // An order is only a preference. If the ordered ship does not suit, for instance because it is
    // out of range, the weapon takes the first that does in id order, not the nearest.
    Combatant* ordered = Find(weapon.Repairs() ? ship.Orders().SupportTargetId : ship.Orders().AttackTargetId);
    if (ordered && suits(*ordered)) {
        return ordered;
    }
    const auto other = std::ranges::find_if(ships, suits);
    return other != ships.end() ? &*other : nullptr;
}

void Skirmish::Fire(const Combatant& ship, const Weapon& weapon, const Combatant& target) {
    const int damage = weapon.Repairs() ? -weapon.stats.damage : weapon.stats.damage;
    // Bound to the target's id and not to a place, so it lands wherever the target has gone. The
    // reference holds only until hits grows again.
    Hit& hit = hits.emplace_back(Hit{Now() + weapon.flightSeconds, target.Id(), damage, ship.Id()});
    if (const auto* shot = std::get_if<AnimationEffect>(&weapon.look)) {
        Record(
            TickShipFireData{*shot, {ship.Id(), weapon.mount.x, weapon.mount.y}, {target.Id()}, weapon.flightSeconds});
        return;
    }
    const Vector2 origin = ship.ToWorld(weapon.mount);
    // Leads the target: during the flight the projectile covers the gap plus the way that the
    // target flies meanwhile. A weapon with a projectile needs flightSeconds above zero.
    const Vector2 velocity = (target.Position() - origin) / weapon.flightSeconds + target.velocity;
    hit.projectileId = nextProjectileId++;
    Record(TickCreateProjectileData{{
        .Id = *hit.projectileId,
        .Side = ship.Core().Side,
        .Effect = std::get<ProjectileEffect>(weapon.look),
        .CreateTimeStamp = Now(),
        .DestroyTimeStamp = hit.landsAt + 1,
        .OriginX = origin.x,
        .OriginY = origin.y,
        .VelocityX = velocity.x,
        .VelocityY = velocity.y,
    }});
}

void Skirmish::LandHits() {
    // To the nearest tick, or a projectile would overshoot.
    const auto hasLanded = [now = Now() + 0.5F / TicksPerSecond](const Hit& hit) { return hit.landsAt <= now; };
    for (const Hit& hit : hits) {
        if (!hasLanded(hit)) {
            continue;
        }
        if (hit.projectileId) {
            Record(TickDestroyProjectileData{*hit.projectileId});
        }
        // After the verdict hits do no more harm, but their projectiles still have to be removed
        // for the clients.
        if (!outcome) {
            Damage(*Find(hit.targetId), hit.damage, Find(hit.sourceId));
        }
    }
    std::erase_if(hits, hasLanded);
}

void Skirmish::Damage(Combatant& ship, int damage, Combatant* source) {
    if (!ship.IsAlive()) {
        return;
    }
    const BattleEntityCoreComponent& core = ship.Core();
    const int before = core.Shield + core.Health;
    ship.Take(damage);
    // Credit follows the change in shield plus health, not the damage asked for. If 50 damage
    // takes a ship from 10 + 20 to zero, 30 is counted.
    if (const int lost = before - (core.Shield + core.Health); source && lost > 0) {
        source->damageGiven += lost;
        ship.damageTaken += lost;
    } else if (source && lost < 0) {
        source->repairGiven -= lost;
    }
    Record(TickDamageData{core.Id, core.Hull, core.Shield, core.Health});
    if (!ship.IsAlive()) {
        ship.breaksUpAt = Now() + WreckSeconds;
        ship.entity->AbilityComponent.reset();
        Record(TickAbilityCancelData{ship.Id()});
        SwitchSubsystem(ship, false);
    }
}

// The combatant itself stays in ships, so that ids and the tally still hold. Clearing breaksUpAt
// makes this happen once per wreck.
void Skirmish::BreakUpWrecks() {
    for (Combatant& ship : ships) {
        if (ship.breaksUpAt && *ship.breaksUpAt <= Now()) {
            ship.breaksUpAt.reset();
            ship.Core().Hull = 0;
            Record(TickDamageData{.EntityId = ship.Id()});
            Record(TickDestroyEntityData{ship.Id()});
        }
    }
}

} // namespace Com::Brenmoor::Talvane::Sandbox
