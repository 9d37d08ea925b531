/*
 * Keeps the buttons of one ship in step with that ship's battle data. Setting a ship paints the
 * subsystem icon once; after that each update reads the ship again, redraws charge, recharge and
 * pending marks, and then looks at the digit keys. Button presses and key presses leave through
 * the same event, so a listener handles both alike. While no ship is set, updates do nothing.
 */
#include "battle/hud/HardpointBar.h"

#include "battle/GameWorld.h"
#include "engine/input/InputState.h"
#include "model/ships/Subsystem.h"
#include "ui/input/InputElement.h"
#include "ui/input/TextInputElement.h"
#include "ui/render/Picture.h"
#include "ui/render/SpriteExtensions.h"
#include "views/entities/EntityVisual.h"

namespace Com::Brenmoor::Talvane::Battles {
namespace {

constexpr std::array AbilityKeys{Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5,
                                 Key::Digit6, Key::Digit7, Key::Digit8, Key::Digit9};
constexpr Color ChargingTint{0.3F, 0.3F, 0.3F, 1};
constexpr Color AbsentTint{0, 0, 0, 1};

} // namespace

void HardpointBar::Set(const Ref<EntityVisual>& ship) {
    entity = ship;
    // Comes before Refresh, because it leaves the icon in AbsentTint and Refresh then recolours it
    // if the ship has a subsystem.
    ShowSubsystemIcon();
    if (entity) {
        Refresh();
        return;
    }
    // OnUpdate skips a null ship, so the pips have to be hidden here or they would go on showing
    // the last one.
    for (const Ref<HardpointDisplay>& pip : pips) {
        pip->Object().SetActive(false);
    }
}

void HardpointBar::Highlight(int index) {
    for (const Ref<HardpointDisplay>& pip : pips) {
        pip->HighLight(pip->hardpointIndex == index);
    }
}

void HardpointBar::Fire() {
    for (const Ref<HardpointDisplay>& pip : pips) {
        // Without a ship the test is false for every pip, which puts the marks out.
        pip->Fire(entity && pip->hardpointIndex == entity->pendingAbility);
    }
}

void HardpointBar::OnEnable() {
    WhileEnabled(subsystemButton->OnClick, [this](InputElement&, InputItem&) { OnSubsystemClicked(); });
    for (const Ref<HardpointDisplay>& pip : pips) {
        WhileEnabled(pip->OnSelect, [this](HardpointDisplay& pressed, bool wasDoubleTap) {
            OnHardPointClicked(pressed.hardpointIndex, wasDoubleTap);
        });
    }
}

void HardpointBar::OnUpdate() {
    if (entity) {
        Refresh();
        ReadKeys();
    }
}

void HardpointBar::Refresh() {
    UpdateSubsystem(*entity->Entity);
    UpdateAbilities(*entity->Entity);
    Fire();
}

void HardpointBar::ShowSubsystemIcon() {
    // These defaults are what is drawn for no ship or for a ship without a subsystem.
    SubsystemType type = SubsystemType::Utility;
    ItemQuality quality{};
    if (entity && entity->Entity->HasSubsystemComponent()) {
        const SubsystemId id = entity->Entity->SubsystemComponent->_id;
        type = Subsystem::GetType(id);
        quality = Subsystem::GetQuality(id);
    }
    SpriteExtensions::SetItemSprite(subsystemIcon, Subsystem::GetIcon(type));
    SpriteExtensions::SetQualityFrame(subsystemFrame, quality, false);
    subsystemIcon->SetColor(AbsentTint);
}

void HardpointBar::UpdateSubsystem(const BattleEntityData& ship) {
    const auto& subsystem = ship.SubsystemComponent;
    const bool isCharging = subsystem && subsystem->state == SubsystemAbilityState::Disabled;
    for (int i = 0; i < std::ssize(subsystemCharge); ++i) {
        // A charge of 2 while Disabled shows cells 0 and 1 and hides the rest. In other states, or
        // without a subsystem, isCharging is false, which hides them all and keeps the null
        // subsystem from being read.
        subsystemCharge[i]->SetVisible(isCharging && i < subsystem->charge);
    }
    subsystemActiveState->SetActive(subsystem && subsystem->IsActiveState());
    if (subsystem) {
        subsystemIcon->SetColor(isCharging ? ChargingTint : Color::White());
    }
}

void HardpointBar::UpdateAbilities(const BattleEntityData& ship) {
    const float now = GameWorld::CurrentOffset;
    for (const Ref<HardpointDisplay>& pip : pips) {
        const ShipAbilityData* ability = ship.GetAbilityData(pip->hardpointIndex);
        if (ability) {
            pip->Set(*ability, now, ship.AbilityCanFire(pip->hardpointIndex, now));
        }
        // A hardpoint without an ability hides its pip, which also shuts out its digit key in
        // ReadKeys.
        pip->Object().SetActive(ability != nullptr);
    }
}

void HardpointBar::ReadKeys() {
    // Digits typed into a text field must not press abilities.
    if (TextInputElement::IsEditingAnyText()) {
        return;
    }
    // Keys and pips are paired by their place in the two lists, and the shorter list ends the
    // loop. The event still carries the pip's own hardpointIndex.
    for (std::size_t i = 0; i < std::min(AbilityKeys.size(), pips.size()); ++i) {
        if (InputState::WentUp(AbilityKeys[i]) && pips[i]->Object().IsActiveSelf()) {
            OnHardPointClicked(pips[i]->hardpointIndex, false);
        }
    }
}

} // namespace Com::Brenmoor::Talvane::Battles
