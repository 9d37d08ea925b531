/*
 * Decides when the shield and protection effects are wanted, sizes and toggles the shield's dome,
 * and lets the warp effect run out.
 */
#include "views/region/effects/EntityStateVisuals.h"

#include "model/Clock.h"

namespace Com::Brenmoor::Talvane::Regions::Entities {

bool EntityShieldVisual::IsRequired(const RegionEntityVisual& visual) {
    return visual.Entity->HasShieldComponent() && visual.Entity->VisualType() != RegionVisualType::XenoWarpGate;
}

void EntityShieldVisual::Set(RegionEntityVisual& visual) {
    parent = visual;
    // The dome is one unit across, so it needs the diameter: a radius of 5 gives a scale of 10.
    shieldEffect->SetLocalScale(Vector3(2 * visual.ShieldRadius));
}

void EntityShieldVisual::OnUpdate() {
    // Only the child is switched, so this component goes on updating and can show the dome again.
    shieldEffect->SetActive(parent && parent->Entity->ShieldComponent &&
                            !parent->Entity->ShieldComponent->IsDestroyed());
}

void EntityWarpVisual::Remove() {
    constexpr float FadeSeconds = 2;
    // The particles live 1.4 seconds at most, so they are gone before the object is.
    warpEffect->Stop();
    Object().DestroyAfter(FadeSeconds);
}

bool EntityProtectionVisual::IsRequired(const RegionEntityVisual& visual) {
    const auto& battle = visual.Entity->BattleComponent;
    return battle && battle->protectUntil >= Clock::UtcNow();
}

} // namespace Com::Brenmoor::Talvane::Regions::Entities
