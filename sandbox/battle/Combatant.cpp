/*
 * Builds a battle unit out of a station ship and its fleet plan, then steers it, keeps it clear of
 * its neighbours and applies damage to it. Construction fills the entity's components first,
 * because arming the hardpoints appends ranges and abilities to them. The stretched weapon figures
 * go both into the combatant's own lists and into the entity. After that, movement and damage
 * write straight into the core component, which holds position, rotation, shield and health.
 */
#include "sandbox/battle/Combatant.h"

#include "model/codex/CodexDefinition.h"

namespace Com::Brenmoor::Talvane::Sandbox {
namespace {

/// The codex's ranges and speeds are stretched, so that a fight fills the screen.
constexpr float RangeScale = 1.9F;
constexpr float SpeedScale = 1.4F;
// The share of a gap closed per second, for velocity in `Fly` and for overlap in `GiveWay`. A step
// of 0.1 s closes 15% of it.
constexpr float Agility = 1.5F;
/// Indexed by `ShipCategory`.
constexpr std::array Radii{3.5F, 4.5F, 6.5F, 9.5F, 4.0F, 10.0F, 2.0F};

using Shot = AnimationEffect;
using Missile = ProjectileEffect;

// `id` is matched as a prefix of item ids. The flight time serves both the regular fire and the
// ability, whatever their looks.
struct WeaponFamily {
    std::string_view id;
    float flightSeconds;
    Weapon::Look fire;
    Weapon::Look ability;
};

/// The first also stands in for any family that is not listed.
constexpr WeaponFamily WeaponFamilies[] = {
    {"pulsecannon", 0.7F, Missile::BluePulse, Shot::PulseBomb},
    {"vulcancannon", 0.5F, Missile::RedPulse, Shot::X10RapidFire},
    {"missile", 1.4F, Missile::BlueMissile, Missile::RedMissile},
    {"railgun", 0.5F, Shot::Railgun, Shot::RailgunHuge},
    {"rocketpod", 1.0F, Shot::RocketPod, Shot::SwarmRocket},
    {"pulseray", 1.0F, Shot::PulseRay, Shot::ShockRay},
    {"flack", 0.5F, Shot::Flack, Missile::TripleGren},
    {"aml", 0.3F, Shot::AntiMissileLaser, Shot::PulseRay},
    {"gauss", 0.5F, Shot::Gauss, Shot::RailgunHuge},
    {"repairray", 1.2F, Shot::RepairRay, Shot::RepairRay},
    {"repd", 1.2F, Shot::RepairRay, Shot::SelfRepair},
    {"particle", 1.2F, Shot::Particle, Shot::Particle},
    {"pulsebomb", 0.9F, Shot::PulseBomb, Shot::PulseBomb},
    {"jav", 1.0F, Missile::Javalin, Missile::JavalinLarge},
    {"swarm", 1.6F, Shot::SwarmRocket, Shot::SwarmRocket},
    {"minel", 2.0F, Missile::MineLauncher, Missile::MineLauncher},
    {"shockray", 1.0F, Shot::ShockRay, Shot::ShockRay},
    {"trigre", 1.2F, Missile::TripleGren, Missile::TripleGren},
    {"light", 0.8F, Shot::LightningGun, Shot::LightningGunAbility},
    {"x10", 0.8F, Missile::X10Cannon, Shot::X10RapidFire},
    {"enuke", 2.2F, Missile::ENuke, Missile::ENuke},
    {"xenoray", 1.1F, Shot::XenoRay, Shot::XenoRay},
    {"xenomis", 1.5F, Missile::XenoMissile, Missile::XenoMissile},
    {"xenorev", 1.5F, Shot::XenoRevive, Shot::XenoRevive},
    {"massd", 0.7F, Shot::MassDriver, Shot::MassDriver},
};

// The first matching row wins, so a new id that begins with another row's id must stand before it.
const WeaponFamily& FamilyOf(std::string_view itemId) {
    const auto family =
        std::ranges::find_if(WeaponFamilies, [&](const WeaponFamily& row) { return itemId.starts_with(row.id); });
    return family != std::end(WeaponFamilies) ? *family : WeaponFamilies[0];
}

// Rounds up, so a positive amount under a positive factor never drops to 0: 3 at 0.1 gives 1.
int Scaled(int amount, float factor) {
    return CeilToInt(static_cast<float>(amount) * factor);
}

// `repair` counts as the percentage of health missing: at 1000 maximum health and a repair of 25
// the ship enters with 750. Shield and energy start full regardless. The asset is the hull name up
// to its first underscore, or the whole name without one, and must name an asset type, or
// `value()` throws.
BattleEntityCoreComponent CoreOf(int id, const Ship& ship, const FleetPlan& fleet) {
    const std::string hull = EnumName(ship.Hull());
    const int health = Scaled(ship.MaxHealth(), fleet.toughness);
    const int shield = Scaled(ship.MaxShield(), fleet.toughness);
    const int wreck = health / 4;
    return {
        .Id = id,
        .Side = fleet.side,
        .Asset = ParseEnum<BattleEntityVisualAssetType>(hull.substr(0, hull.find('_'))).value(),
        .Level = fleet.buildingLevel.value_or(ship.RatingLevel()),
        .MaxHull = wreck,
        .MaxHealth = health,
        .MaxShield = shield,
        .MaxEnergy = ship.MaxEnergy(),
        .Hull = wreck,
        .Health = Scaled(health, 1 - Ratio(ship.repair, 100)),
        .Shield = shield,
        .Energy = ship.MaxEnergy(),
        .ShieldRegenSec = Scaled(ship.ShieldGeneration(), fleet.firepower / 2),
        .EnergyRegenSec = ship.EnergyGeneration(),
    };
}

void Arm(Combatant& combatant, const std::string& itemId, Vector2 mount, float firepower) {
    const Shared<HardpointDefinition> hardpoint = CodexDefinition::GetHardpointDefinition(itemId);
    const WeaponFamily& family = FamilyOf(itemId);
    // Takes the stats by value, so scaling leaves the codex definition untouched. One hit carries
    // the whole salvo: 20 damage with 3 projectiles at firepower 1.5 makes 90, and a projectile
    // count of 0 counts as one.
    const auto weapon = [&](const Weapon::Look& look, HardpointStats stats) {
        stats.targetRange *= RangeScale;
        stats.damage = Scaled(stats.damage * std::max(stats.projectileCount, 1), firepower);
        return Weapon{look, family.flightSeconds, stats, mount};
    };

    BattleEntityData& entity = *combatant.entity;
    if (hardpoint->autoAttack) {
        const float range =
            combatant.weapons.emplace_back(weapon(family.fire, *hardpoint->autoAttack)).stats.targetRange;
        // Weapons of equal range share one entry. Exact float comparison suffices, as equal codex
        // ranges are multiplied by the same scale.
        if (std::ranges::count(entity.RangesComponent->Ranges, range) == 0) {
            entity.RangesComponent->Ranges.push_back(range);
        }
    }
    if (hardpoint->activeAttack) {
        const HardpointStats& stats =
            combatant.abilities.emplace_back(weapon(family.ability, *hardpoint->activeAttack)).stats;
        // Added in step with `abilities`, so an index means the same ability in both lists.
        entity.AbilitesComponent->Abilities.push_back(
            {.ItemId = itemId, .Range = stats.targetRange, .EnergyCost = stats.energyCost, .TargetType = stats.target});
    }
}

Vector2 Heading(float degrees) {
    return {std::cos(degrees * RadiansPerDegree), std::sin(degrees * RadiansPerDegree)};
}

} // namespace

Combatant::Combatant(int id, const Ship& ship, const FleetPlan& fleet)
    : entity(MakeShared<BattleEntityData>(BattleEntityData{
          .CoreComponent = CoreOf(id, ship, fleet),
          .ShipComponent = BattleEntityShipComponent{fleet.owner, ship.hull},
          .RangesComponent = BattleEntityRangesComponent{},
          .AbilitesComponent = BattleEntityAbilitiesComponent{},
          .ActionsComponent = BattleEntityActionsComponent{},
      })),
      isPlayers(fleet.stationFleetId.has_value()),
      radius(Radii.at(ToUnderlying(ship.Definition()->category))),
      topSpeed(ship.BattleMovementSpeed() * SpeedScale),
      turnRate(ship.BattleRotationSpeed()),
      healthAtArrival(Core().Health) {
    const std::vector<Vector2>& mounts = ship.Definition()->weaponPositions;
    for (const std::string& itemId : ship.hardpoints) {
        if (!itemId.empty()) {
            // The mount index is the number of automatic weapons so far, so an item with only an
            // ability does not use up a mount. Items beyond the last mount fire from the ship's
            // centre.
            Arm(*this, itemId, weapons.size() < mounts.size() ? mounts[weapons.size()] : Vector2(0), fleet.firepower);
        }
    }
    if (ship.subsystem && ship.subsystem->Type() != SubsystemType::Utility) {
        entity->SubsystemComponent = BattleEntitySubsystemComponent{
            ship.subsystem->Id, BattleEntitySubsystemComponent::MaxCharge, SubsystemAbilityState::Ready};
    }
}

// `x` runs along the heading and `y` at heading plus 90 degrees: at rotation 90, the point (2, 0)
// lies 2 above the position in `y`.
Vector2 Combatant::ToWorld(Vector2 point) const {
    return Position() + Heading(Core().rotation) * point.x + Heading(Core().rotation + 90) * point.y;
}

// Averages the automatic weapons and leaves out abilities: ranges of 100 and 200 give 120.
float Combatant::FightingDistance() const {
    constexpr float ShareOfRange = 0.8F;
    float total = 0;
    for (const Weapon& weapon : weapons) {
        total += weapon.stats.targetRange;
    }
    return ShareOfRange * Ratio(total, weapons.size());
}

// The length of `course` is the throttle, capped at 1; a zero course keeps the rotation and lets
// the velocity fade.
void Combatant::Fly(Vector2 course, float seconds) {
    BattleEntityCoreComponent& core = Core();
    float throttle = std::min(glm::length(course), 1.0F);
    if (throttle > 0) {
        const float turn = DeltaAngle(core.rotation, std::atan2(course.y, course.x) * DegreesPerRadian);
        core.rotation = Repeat(core.rotation + Clamp(turn, -turnRate * seconds, turnRate * seconds), 360);
        // A ship slows down to come about, or it would circle a near point for ever.
        throttle *= Clamp01(std::cos(turn * RadiansPerDegree));
    }
    velocity = glm::mix(velocity, Heading(core.rotation) * topSpeed * throttle, Clamp01(Agility * seconds));
    core.x += velocity.x * seconds;
    core.y += velocity.y * seconds;
}

void Combatant::GiveWay(const Combatant& other, float seconds) {
    const float distance = DistanceTo(other);
    const float overlap = radius + other.radius - distance;
    if (overlap > 0 && distance > 0 && topSpeed > 0) {
        // The smaller ship yields more.
        const float share = other.radius / (radius + other.radius);
        const Vector2 step = (Position() - other.Position()) / distance * overlap * share * Clamp01(Agility * seconds);
        Core().x += step.x;
        Core().y += step.y;
    }
}

void Combatant::Take(int damage) {
    BattleEntityCoreComponent& core = Core();
    if (core.HasStatusEffects(StatusEffect::Bastion) || core.HasStatusEffects(StatusEffect::Ageis)) {
        damage = std::min(damage, damage / 2);
    }
    const int absorbed = std::clamp(damage, 0, core.Shield);
    core.Shield -= absorbed;
    core.Health = std::clamp(core.Health - (damage - absorbed), 0, core.MaxHealth);
}

} // namespace Com::Brenmoor::Talvane::Sandbox
