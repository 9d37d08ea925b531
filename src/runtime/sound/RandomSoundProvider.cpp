/*
 * Plays one randomly picked clip on a scene object made for that play, with a slightly varied
 * pitch and volume.
 */
#include "runtime/sound/RandomSoundProvider.h"

#include "base/Random.h"

namespace Com::Brenmoor::Talvane {
namespace {

constexpr float SpatialBlend3D = 0.9f;
constexpr float MinDistance = 15;
constexpr float MaxDistance = 80;
constexpr float LingerSeconds = 0.05f;

} // namespace

Ref<AudioSource> RandomSoundProvider::PlaySound(AudioGroup mixer, const Vector3& position, bool autoDestroy) const {
    // The order matters: IsReady books a play, so a provider without clips must return before it.
    if (sounds.empty() || !IsReady(name)) {
        return nullptr;
    }
    SceneObject& object = SceneObject::Create("Sound");
    object.SetPosition(position);

    Random& random = Random::Default();
    AudioSource& source = object.Add<AudioSource>();
    source.clip = random.Pick(sounds);
    source.group = mixer;
    source.spatialBlend = isSound3D ? SpatialBlend3D : 0;
    source.pitch = random.Range(1 - pitchDeviation, 1 + pitchDeviation);
    // Only downwards, unlike the pitch: a deviation of 0.1 gives 0.9 to 1.
    source.volume = random.Range(1 - volumeDeviation, 1.0f);
    source.minDistance = MinDistance;
    source.maxDistance = MaxDistance;
    source.Play();

    // Otherwise the object stays until the caller destroys it through the returned source.
    if (autoDestroy) {
        object.DestroyAfter(source.clip->Length() + LingerSeconds);
    }
    return source;
}

} // namespace Com::Brenmoor::Talvane
