/*
 * Carries out the actions that the clock releases. DoActionData opens the variant, and overload
 * resolution picks the handler: actions that concern the world as a whole have a Play of their
 * own, and the rest reach the template, which finds the entity and calls the matching Apply. Those
 * write the new state into the entity's data and tell its visual where needed. Times passed along
 * are the stamps of the actions, not of the frame.
 */
#include "base/Format.h"
#include "battle/GameWorld.h"
#include "battle/effects/WeaponEffectManager.h"
#include "client/ClientManager.h"
#include "runtime/StrippingLogger.h"
#include "runtime/sound/SoundManager.h"
#include "views/entities/EntityVisual.h"

namespace Com::Brenmoor::Talvane::Battles {

// What each action of the stream does to the world.

namespace {

const StrippingLogger log = StrippingLogger::Create<GameWorld>();

// Caps the stated duration of a shot, so that no effect is asked to last longer.
constexpr float LongestShotSeconds = 60;

// A template because damage and revival are separate types with the same three values. They are
// new totals, not differences.
template <class Action>
void TakeHitPoints(BattleEntityCoreComponent& core, const Action& action) {
    core.Hull = action.Hull;
    core.Shield = action.Shield;
    core.Health = action.Health;
}

void AnnounceKill(const BattleEntityData& victim) {
    // Summoned and intangible entities go without a voice line.
    if (victim.IsSummon() || victim.IsIntangible()) {
        return;
    }
    if (victim.Owner() == ClientManager::Username()) {
        SoundManager::PlayVoice_Battle_HullCritical();
    } else {
        SoundManager::PlayVoice_Battle_TargetDestoryed();
    }
}

void Apply(const TickDamageData& damage, float, EntityVisual& visual) {
    BattleEntityData& entity = *visual.Entity;
    BattleEntityCoreComponent& core = entity.CoreComponent;
    if (entity.HasShipComponent()) {
        // Both tests compare the old values with the new, so they must come before TakeHitPoints
        // overwrites them. Health going from 40 to 0 is a kill; a later hit that takes the hull
        // from 30 to 0, with health already 0, breaks up the wreck. Each sets off the death
        // effect, but only the kill is announced.
        const bool isKilled = core.Health > 0 && damage.Health <= 0;
        const bool isBrokenUp = core.Health == 0 && core.Hull > 0 && damage.Hull <= 0;
        if (isKilled || isBrokenUp) {
            visual.TriggerDeathEffect();
        }
        if (isKilled && visual.World->IsLiveAndMyBattle()) {
            AnnounceKill(entity);
        }
    }
    TakeHitPoints(core, damage);
}

void Apply(const TickReviveData& revival, float, EntityVisual& visual) {
    TakeHitPoints(visual.Entity->CoreComponent, revival);
}

void Apply(const TickAbilityActivateData& activation, float time, EntityVisual& visual) {
    BattleEntityData& entity = *visual.Entity;
    ShipAbilityData* ability = entity.GetAbilityData(activation.Hardpoint);
    if (!ability) {
        return;
    }
    ability->RechargedAt = activation.Recharge;
    entity.CoreComponent.Energy = activation.Energy;
    // Replaces any ability still in progress. A stamp of 12 and a duration of 3 give a charge from
    // 12 to 15, even if the frame that plays it comes a little late.
    entity.AbilityComponent = BattleEntityAbilityComponent{
        .AbilityIndex = activation.Hardpoint,
        .ChargeStartTimeStamp = time,
        .ChargeEndTimeStamp = time + activation.Duration,
    };
    // The stream has now answered, so nothing is pending any longer.
    visual.pendingAbility = EntityVisual::NoPendingAbility;
}

void Apply(const TickAbilityCancelData&, float, EntityVisual& visual) {
    visual.Entity->AbilityComponent.reset();
    visual.pendingAbility = EntityVisual::NoPendingAbility;
}

void Apply(const TickStatusEffectData& update, float, EntityVisual& visual) {
    visual.Entity->CoreComponent.Apply(update.Change);
}

void Apply(const TickActionUpdateData& update, float, EntityVisual& visual) {
    std::optional<BattleEntityActionsComponent>& orders = visual.Entity->ActionsComponent;
    // Read before the orders are overwritten, because an update that names no support target keeps
    // the former one. With target 7 and an update of NoEntity it stays 7; an update without any
    // orders clears it.
    const int supportTarget = orders ? orders->SupportTargetId : NoEntity;
    orders = update.ActionComponent;
    if (orders && orders->SupportTargetId == NoEntity) {
        orders->SupportTargetId = supportTarget;
    }
}

void Apply(const TickEntityRangesData& update, float, EntityVisual& visual) {
    BattleEntityData& entity = *visual.Entity;
    if (entity.RangesComponent) {
        entity.RangesComponent->Ranges = update.Ranges;
    }
    int index = 0;
    for (const float range : update.AbilityRanges) {
        // The position in the list is the hardpoint's number. The index moves on even where no
        // ability is found, so the later ranges still reach their own hardpoints.
        if (ShipAbilityData* ability = entity.GetAbilityData(index++)) {
            ability->Range = range;
        }
    }
    visual.OnRangesUpdated();
}

void Apply(const TickSubsystemData& update, float, EntityVisual& visual) {
    if (std::optional<BattleEntitySubsystemComponent>& subsystem = visual.Entity->SubsystemComponent) {
        subsystem->charge = update.Change.charge;
        subsystem->state = update.Change.state;
    }
}

// With a shooter the offset is relative to its object, so the start moves with the ship. Without
// one the same numbers are a fixed place in the world.
TargetPtr StartOf(const BattlePositionData& source, const Ref<EntityVisual>& shooter) {
    const Vector3 offset(source.Offset(), 0);
    if (shooter) {
        return std::make_shared<TransformTarget>(shooter->Object(), offset);
    }
    return std::make_shared<PositionTarget>(offset);
}

// A present victim is tracked through its visual, with the start passed along, and the stated
// offset is used only when there is none.
TargetPtr EndOf(const BattlePositionData& target, const Ref<EntityVisual>& victim, const TargetPtr& start) {
    if (victim) {
        return std::make_shared<EntityVisualTarget>(*victim, start);
    }
    return std::make_shared<PositionTarget>(Vector3(target.Offset(), 0));
}

} // namespace

// Each action that lands here needs an entity id and an Apply overload above, or the visit in
// DoActionData does not compile. A Play declared for one exact type wins over this template.
template <class Action>
void GameWorld::Play(const Action& action, float time) {
    if (const Ref<EntityVisual> visual = GetEntityVisual(action.EntityId)) {
        Apply(action, time, *visual);
    }
}

void GameWorld::Play(const TickShipFireData& shot, float time) {
    const WeaponEffectFactoryPtr effect = WeaponEffectManager::GetEffect(shot.Effect);
    if (!effect) {
        log.Error(Format("No effect found: {0}", EnumName(shot.Effect)));
        return;
    }
    const TargetPtr start = StartOf(shot.Source, GetEntityVisual(shot.Source.EntityId));
    const TargetPtr end = EndOf(shot.Target, GetEntityVisual(shot.Target.EntityId), start);
    // Zero, negative and NaN durations all give 0, and 90 is cut to 60.
    const float duration = shot.Duration > 0 ? std::min(shot.Duration, LongestShotSeconds) : 0;
    effect->Effect(*effectContainer, start, end, time, time + duration);
}

void GameWorld::Play(const TickRegenStatsData&, float) {
    // One such action covers every entity in the battle, which is why it names none.
    for (const auto& [id, visual] : entityVisuals) {
        visual->Entity->Regen();
        visual->pendingAbility = EntityVisual::NoPendingAbility;
    }
}

void GameWorld::DoActionData(const TickActionData& action) {
    // A new type in the variant needs no change here, only a handler that the call can resolve to.
    std::visit([&](const auto& record) { Play(record, action.TimeStamp); }, action.Action);
}

} // namespace Com::Brenmoor::Talvane::Battles
