/*
 * Gives the ring of an aura its colour and its radius. EntityVisual calls Rebuild after creating
 * the attachment, when the entity is known to have an aura.
 */
#include "views/entities/EntityVisualAuraAttachment.h"

#include "views/entities/EntityVisualRangeAttachment.h"

namespace Com::Brenmoor::Talvane::Battles {

namespace {

constexpr Color Helpful{0, 1, 0, 0.05F};
constexpr Color Harmful{1, 0, 0, 0.05F};

// For the six types named here the type alone decides, whatever Effect says. For others Effect
// decides, and anything but Positive counts as harmful.
Color AuraColor(BattleEntityVisualAssetType type, const BattleEntityAuraComponent& aura) {
    using enum BattleEntityVisualAssetType;
    switch (type) {
    case ShieldFieldGenerator:
    case NebulaCloud:
        return Helpful;
    case SapFieldGenerator:
    case GasPocket:
    case EmpStorm:
    case DustCloud:
        return Harmful;
    default:
        return aura.Effect == BattleEntityAuraComponent::AruaEffect::Positive ? Helpful : Harmful;
    }
}

} // namespace

void EntityVisualAuraAttachment::Rebuild() {
    const BattleEntityAuraComponent& aura = Entity().AuraComponent.value();
    rangeRing->color = AuraColor(Entity().CoreComponent.Asset, aura);
    EntityVisualRangeAttachment::ResizeCircle(*rangeRing, aura.Range);
}

} // namespace Com::Brenmoor::Talvane::Battles
