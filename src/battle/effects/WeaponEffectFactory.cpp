/*
 * Puts a shot's objects into the scene and lets them act on the same Shot. A beam and a custom
 * effect hand it to the component that their builder provides, and the beam marks its target at
 * once. A point shot is staged: projectile, muzzle effect and sound start now, while a coroutine
 * holds the impact back until just before the shot ends.
 */
#include "battle/effects/WeaponEffectFactory.h"

#include "battle/effects/shots/CustomWeaponEffect.h"
#include "battle/effects/shots/PointEffect.h"
#include "engine/render/DebugLines.h"
#include "engine/scene/Routine.h"
#include "runtime/CoroutineSurrigate.h"

namespace Com::Brenmoor::Talvane::Battles {

namespace {

constexpr float DebugLineSeconds = 10;
/// The impact comes this much early, so that it covers the end of what caused it.
constexpr float ImpactLead = 0.05F;
constexpr float ImpactSeconds = 1;

// Takes its arguments by value, since they must outlive the call to Fire while the routine waits.
Routine ImpactLater(Ref<SceneObject> parent, Shot shot, ParticalEffectPtr hitEffect, bool isHostile) {
    // A shot from 2 to 2.5 waits 0.45 seconds.
    co_await Wait::RealSeconds(shot.endTime - shot.startTime - ImpactLead);
    // The parent may have been destroyed or hidden during the wait, so it is checked after it.
    if (!parent || !parent->IsActiveInHierarchy()) {
        co_return;
    }
    if (hitEffect) {
        hitEffect->Effect(parent.Get(), shot.end->GetWorldPosition(), ImpactSeconds);
    }
    if (isHostile) {
        shot.end->ShowHit(*parent);
    }
}

} // namespace

void BeamEffectFactory::Fire(SceneObject& parent, const Shot& shot) const {
    SceneObject::Build("Beam", effect, &parent).Get<PointEffect>()->Aim(shot);
    shot.end->ShowHit(parent);
    if (DebugLines::enabled) {
        DebugLines::Draw(shot.start->GetWorldPosition(), shot.end->GetWorldPosition(), {1, 0, 0}, DebugLineSeconds);
    }
}

void PointEffectFactory::Fire(SceneObject& parent, const Shot& shot) const {
    const Vector3 muzzle = shot.start->GetWorldPosition();
    if (pieces.projectile) {
        SceneObject::Build("Shot", pieces.projectile, &parent).Get<PointEffect>()->Aim(shot);
    }
    if (pieces.fireEffect) {
        pieces.fireEffect->Effect(&parent, muzzle, shot.endTime - shot.startTime);
    }
    CoroutineSurrigate::StartNow(ImpactLater(parent, shot, pieces.hitEffect, pieces.isHostile));
    PlayOnce(pieces.fireSound, &parent, muzzle);
}

void CustomWeaponEffectFactory::Fire(SceneObject& parent, const Shot& shot) const {
    SceneObject::Build("Shot", effect, &parent).Get<CustomWeaponEffect>()->Effect(shot);
}

} // namespace Com::Brenmoor::Talvane::Battles
