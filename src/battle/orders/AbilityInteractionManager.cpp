/*
 * Turns presses on the hardpoint bar into orders for the selected ship, either at once or by way
 * of aiming. selectedHardpoint holds the aimed ability: Aim sets it, and firing, a second press or
 * the loss of the ship clears it through ChangeToGeneralMode. During aiming, Refresh keeps the
 * target marks current and a tap on a ship leads to TryFireAbility. That method sends the order
 * and notes it in the ship, where the bar finds it.
 */
#include "battle/orders/AbilityInteractionManager.h"

#include "battle/GameWorld.h"
#include "battle/screen/GameWindow.h"
#include "battle/stream/BattleClient.h"
#include "runtime/sound/SoundManager.h"
#include "views/entities/EntityVisual.h"

namespace Com::Brenmoor::Talvane::Battles {

void AbilityInteractionManager::OnEnable() {
    WhileEnabled(hardpoints->OnHardPointClicked, &AbilityInteractionManager::Hardpoints_OnHardPointClicked);
    WhileEnabled(hardpoints->OnSubsystemClicked, &AbilityInteractionManager::Hardpoints_OnSubsystemClicked);
}

void AbilityInteractionManager::TapUp(Vector2, const Ref<EntityVisual>& entity) {
    // A tap on open space brings a null entity, which TryFireAbility drops, so aiming goes on.
    TryFireAbility(entity, selectedHardpoint, true);
}

void AbilityInteractionManager::Refresh() {
    hardpoints->Highlight(selectedHardpoint);
    // The ship can be destroyed or deselected while an ability is aimed; the mode then ends by
    // itself.
    if (const Ref<EntityVisual> ship = ActingShip()) {
        CheckOverlays(*ship);
    } else {
        ChangeToGeneralMode();
    }
}

void AbilityInteractionManager::ClearSelection() {
    selectedHardpoint = HardpointBar::NoHardpoint;
    hardpoints->Highlight(selectedHardpoint);
    hardpoints->Fire();
}

void AbilityInteractionManager::Hardpoints_OnHardPointClicked(int index, bool wasDoubleTap) {
    const Ref<EntityVisual> ship = ActingShip();
    // An ability that is still recharging is passed over silently, while missing energy is
    // answered by a voice.
    if (!ship || !ship->Entity->AbilityRecharged(index, GameWorld::CurrentOffset)) {
        return;
    }
    if (!ship->Entity->AbilityEnergyCharged(index)) {
        SoundManager::PlayVoice_Battle_NotEnoughEnergy();
        return;
    }

    const ShipAbilityData& ability = *ship->Entity->GetAbilityData(index);
    // The order of these cases matters. An ability on the ship itself needs no aiming and no range
    // check. The double tap comes before the repeated press, because its first tap may already
    // have aimed this ability and the next case would merely cancel it. A double tap without a
    // default target is treated like a single one.
    if (ability.TargetType == HardpointTargetType::Self) {
        TryFireAbility(ship, index, false);
    } else if (const Ref<EntityVisual> target = DefaultTarget(*ship); target && wasDoubleTap) {
        TryFireAbility(target, index, true);
    } else if (index == selectedHardpoint) {
        ChangeToGeneralMode();
    } else {
        Aim(*ship, index, ability.Range);
    }
}

void AbilityInteractionManager::Hardpoints_OnSubsystemClicked() {
    const Ref<EntityVisual>& ship = gameWindow->SelectedShip();
    if (!ship || !ship->Entity->HasSubsystemComponent()) {
        return;
    }
    const SubsystemAbilityState state = ship->Entity->SubsystemComponent->state;
    // Only a manually active subsystem is switched off and only a ready one switched on; in other
    // states the press does nothing.
    if (state == SubsystemAbilityState::ActiveManual) {
        BattleClient::Instance()->BattleDeactivateSubsystem(ship->Entity->Id());
    } else if (state == SubsystemAbilityState::Ready) {
        BattleClient::Instance()->BattleActivateSubsystem(ship->Entity->Id());
    }
}

Ref<EntityVisual> AbilityInteractionManager::ActingShip() const {
    const Ref<EntityVisual>& ship = gameWindow->SelectedShip();
    return ship && !ship->Entity->IsDestroyed() ? ship : nullptr;
}

Ref<EntityVisual> AbilityInteractionManager::DefaultTarget(const EntityVisual& ship) const {
    const auto& orders = ship.Entity->ActionsComponent;
    // A ship that has orders answers with its own attack target, even if that is none. The target
    // chosen in the window counts only for a ship without orders.
    return orders ? gameWindow->world->GetEntityVisual(orders->AttackTargetId) : gameWindow->TargettedShip();
}

void AbilityInteractionManager::Aim(EntityVisual& ship, int index, float range) {
    selectedHardpoint = index;
    ship.ToggleCustomRange(range);
    SoundManager::PlayVoice_Battle_SelectTarget();
    gameWindow->ChangeToAbilityMode();
}

void AbilityInteractionManager::CheckOverlays(const EntityVisual& ship) const {
    for (const auto& [id, visual] : gameWindow->world->EntityVisuals()) {
        visual->ToggleSelectionHandles(
            ship.Entity->AbilityCanFire(selectedHardpoint, GameWorld::CurrentOffset, *visual->Entity));
    }
}

void AbilityInteractionManager::TryFireAbility(const Ref<EntityVisual>& target, int abilityIndex, bool rangeCheck) {
    const Ref<EntityVisual> ship = ActingShip();
    // The test for a negative index stops NoHardpoint, which is what a tap brings when nothing is
    // aimed.
    if (!ship || !target || abilityIndex < 0) {
        return;
    }
    const Vector3 place = target->Object().Position();
    if (rangeCheck && !ship->Entity->AbilityInRange(abilityIndex, place.x, place.y)) {
        SoundManager::PlayVoice_Battle_TargetOutOfRange();
        return;
    }
    SoundManager::PlayVoice_Battle_AbilityCharging();
    BattleClient::Instance()->BattleAttack(ship->Entity->Id(), target->Entity->Id(), abilityIndex);
    // Set before ChangeToGeneralMode, which ends in the bar's Fire, so the pending mark appears at
    // once.
    ship->pendingAbility = abilityIndex;
    ChangeToGeneralMode();
}

void AbilityInteractionManager::ChangeToGeneralMode() {
    // Asks for the selected ship and not for ActingShip, so that a destroyed ship loses its range
    // display too.
    if (const Ref<EntityVisual>& ship = gameWindow->SelectedShip()) {
        ship->ToggleCustomRange(0);
    }
    gameWindow->ChangeToGeneralMode();
    ClearSelection();
}

} // namespace Com::Brenmoor::Talvane::Battles
