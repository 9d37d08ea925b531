#pragma once

#include "engine/render/Camera.h"
#include "support/ui/InterfaceTest.h"
#include "views/entities/EntityVisual.h"
#include "world/battle/AnimationEffect.h"

namespace Com::Brenmoor::Talvane::Battles {

/// Ships and shots under a tilted world camera, with a battle clock that the test moves.
class EffectStage : public InterfaceTest {
protected:
    EffectStage();

    /// Looks at the origin, framing that height there.
    void Frame(float height, float fieldOfView = 60);
    /// A ship with 100 health and no shield.
    EntityVisual& AddShip(Vector2 position, float heading = 0);
    /// Fires from now on, for that many battle seconds.
    void Fire(AnimationEffect effect, const Vector3& from, const Vector3& to, float seconds);
    /// Lets battle time pass along with the engine's.
    void Play(float seconds);

    SceneObject& effects = SceneObject::Create("Effects");
    Ref<Camera> worldCamera;
};

} // namespace Com::Brenmoor::Talvane::Battles
