#include "battle/effects/ParticalEffect.h"

#include "runtime/sound/SoundManager.h"

namespace Com::Brenmoor::Talvane::Battles {

void PlayOnce(const SoundPtr& sound, const Vector3& position) {
    if (sound) {
        SoundManager::PlayEffect(sound, position, true);
    }
}

void ExplosionEffect::Effect(SceneObject* parent, const Vector3& position, float duration) const {
    if (source) {
        SceneObject& object = SceneObject::Build("Explosion", source, parent);
        object.SetPosition(position);
        object.SetEulerAngles({0, 0, 0});
        object.DestroyAfter(duration);
    }
    PlayOnce(sound, position);
}

} // namespace Com::Brenmoor::Talvane::Battles
