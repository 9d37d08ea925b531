/*
 * Chooses the voice lines for the player's fleet from its current activity and from what lies
 * around it. Update first compares the fleet's animation with the one remembered from earlier
 * calls, then walks the store's totems and the view's visuals and measures their distance from the
 * fleet. Only the activity is remembered between calls; nearness is judged afresh each time.
 */
#include "views/region/RegionVoice.h"

#include "client/managers/CorporationManager.h"
#include "runtime/sound/SoundManager.h"
#include "views/region/RegionEntityVisual.h"
#include "views/region/RegionView.h"
#include "views/region/RegionWorld.h"

namespace Com::Brenmoor::Talvane::Regions {
namespace {

constexpr float XenoDetectionRange = 150;
constexpr float DetectionRange = 80;
// Suns are announced from further out than the other neighbours: at a distance of 90 a sun already
// warns, while salvage, bounties and flagships stay silent until they are nearer than 80.
constexpr float WarningRange = 100;

/// Most neighbours have nothing to announce, so the distance is only measured for those that might.
void AnnounceNeighbour(const RegionEntity& entity, const auto& distance) {
    const bool isSalvage = entity.HasSalvageComponent();
    const bool isSun = entity.VisualType() == RegionVisualType::YellowSun;
    const bool isBounty = entity.HasBountyComponent();
    const bool isFlagship = entity.BattleComponent && entity.BattleComponent->NamedTarget();
    if (!isSalvage && !isSun && !isBounty && !isFlagship) {
        return;
    }
    const float away = distance();
    const bool isDetected = away < DetectionRange;
    if (isDetected && isSalvage) {
        SoundManager::PlayVoice_SalvageDetected();
    }
    if (away < WarningRange && isSun) {
        SoundManager::PlayVoice_SolarDamageWarning();
    }
    if (isDetected && isBounty && !CorporationManager::IsSameCorpOrAlly(entity.CoreComponent.corporationId)) {
        SoundManager::PlayVoice_HighValueTargetDetected();
    }
    if (isDetected && isFlagship) {
        SoundManager::PlayVoice_FlagshipDetected();
    }
}

bool HasLostItsShield(const Ref<RegionEntityVisual>& visual) {
    return visual && visual->Entity->ShieldComponent && visual->Entity->ShieldComponent->IsDestroyed();
}

} // namespace

void RegionVoice::Update(const RegionView& view, const RegionEntityVisual& own) {
    AnnounceActivity(view, *own.Entity);

    const Vector3 here = own.Object().Position();
    for (const Shared<RegionTotem>& totem : RegionView::Store().AllTotems()) {
        // Totems are measured in the plane, the neighbours below in all three dimensions.
        if (totem->HasInvasionComponent() && glm::distance(Vector2(here), totem->Position()) < XenoDetectionRange) {
            SoundManager::PlayVoice_XenoGateDetected();
        }
    }
    for (const auto& [id, visual] : view.EntityVisuals()) {
        if (visual != &own) {
            AnnounceNeighbour(*visual->Entity, [&] { return glm::distance(here, visual->Object().Position()); });
        }
    }
}

void RegionVoice::AnnounceActivity(const RegionView& view, const RegionEntity& own) {
    // This comes before the reset below, which forgets the target; a shield found destroyed in the
    // same call in which the animation ends is still announced.
    if (lastBombardingTarget && HasLostItsShield(view.GetEntity(*lastBombardingTarget))) {
        SoundManager::PlayVoice_BombardmentComplete();
    }

    const std::optional<RegionEntityAnimationComponent>& activity = own.AnimationComponent;
    // A change of activity takes two calls. Going from mining to salvaging, the first call only
    // forgets mining, and the next finds nothing remembered and announces salvaging.
    if (!activity || (lastSelfAnimation && lastSelfAnimation != activity->animation)) {
        lastSelfAnimation.reset();
        lastBombardingTarget.reset();
    } else if (!lastSelfAnimation) {
        lastSelfAnimation = activity->animation;
        if (activity->animation == RegionEntityAnimationType::Mining) {
            SoundManager::PlayVoice_MiningStarted();
        } else if (activity->animation == RegionEntityAnimationType::Salvaging) {
            SoundManager::PlayVoice_SalvageStarted();
        } else if (activity->animation == RegionEntityAnimationType::Bombardment) {
            SoundManager::PlayVoice_BombardmentStarted();
            lastBombardingTarget = activity->targetEntity;
        }
    }
}

} // namespace Com::Brenmoor::Talvane::Regions
