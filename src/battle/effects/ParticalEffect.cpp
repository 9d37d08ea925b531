/*
 * Sets off an effect at a point, as an object that is destroyed after its duration and a sound
 * handed to the effects player, each skipped when absent.
 */
#include "battle/effects/ParticalEffect.h"

#include "engine/audio/AudioSource.h"
#include "runtime/sound/SoundManager.h"

namespace Com::Brenmoor::Talvane::Battles {

void PlayOnce(const SoundPtr& sound, SceneObject* parent, const Vector3& position) {
    if (const Ref<AudioSource> source = sound ? SoundManager::PlayEffect(sound, position, true) : nullptr) {
        // Keep::World leaves the source at `position` instead of reading that place as relative to
        // `parent`.
        source->Object().SetParent(parent, Keep::World);
    }
}

void ExplosionEffect::Effect(SceneObject* parent, const Vector3& position, float duration) const {
    if (source) {
        SceneObject& object = SceneObject::Build("Explosion", source, parent);
        object.SetPosition(position);
        object.SetEulerAngles({0, 0, 0});
        object.DestroyAfter(duration);
    }
    PlayOnce(sound, parent, position);
}

} // namespace Com::Brenmoor::Talvane::Battles
