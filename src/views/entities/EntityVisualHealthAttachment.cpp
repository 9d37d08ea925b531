/*
 * Chooses on each update which bars and icon an entity shows, and hides the whole container when
 * there are none. Only a visible container is then placed in the late update.
 */
#include "views/entities/EntityVisualHealthAttachment.h"

#include "model/codex/CodexDefinition.h"
#include "model/ships/Subsystem.h"
#include "ui/render/SpriteExtensions.h"

namespace Com::Brenmoor::Talvane::Battles {

namespace {

constexpr int FirstProtocolWithHulls = 6;

} // namespace

void EntityVisualHealthAttachment::OnUpdate() {
    const BattleEntityCoreComponent& core = Entity().CoreComponent;
    const bool showIcon = UpdateSubsystemIcon();
    // Under a protocol below 6 a wreck is treated like any other entity and gets the health and
    // shield bars.
    const bool showHull =
        core.IsWreakage() && CodexDefinition::GAME_ENGINE_PROTOCOL_VERSION() >= FirstProtocolWithHulls;
    // A visible health bar always brings the shield bar with it, but not the reverse: full health
    // with a shield of 40 out of 50 shows the shield alone. That is why the container need not ask
    // about health.
    const bool showHealth = !showHull && (showIcon || core.Health != core.MaxHealth);
    const bool showShield = !showHull && (showHealth || core.Shield != core.MaxShield);
    hullBar.Set(showHull, core.HullDamage());
    healthBar.Set(showHealth, core.HealthDamage());
    shieldBar.Set(showShield, core.ShieldDamage());
    container->SetActive(showHull || showShield);
}

void EntityVisualHealthAttachment::OnLateUpdate() {
    // Every ship carries one of these, and most have nothing to show.
    if (container->IsActiveSelf()) {
        Place();
    }
}

bool EntityVisualHealthAttachment::UpdateSubsystemIcon() {
    const auto& subsystem = Entity().SubsystemComponent;
    const bool isActive = subsystem && subsystem->IsActiveState();
    // The sprite is set only when the subsystem changes. The id is kept while the subsystem rests,
    // so running the same one again needs no new sprite.
    if (isActive && shownSubsystem != subsystem->_id) {
        shownSubsystem = subsystem->_id;
        SpriteExtensions::SetItemSprite(subsystemIcon, Subsystem::GetIcon(Subsystem::GetType(subsystem->_id)));
    }
    subsystemIcon->Object().SetActive(isActive);
    return isActive;
}

} // namespace Com::Brenmoor::Talvane::Battles
