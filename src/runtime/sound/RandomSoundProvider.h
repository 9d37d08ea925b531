#pragma once

#include "runtime/sound/SoundProvider.h"

#include <vector>

namespace Com::Brenmoor::Talvane {

/// A sound effect that comes out a little different each time: one of several clips, at a varied volume and pitch.
class RandomSoundProvider final : public SoundProvider {
public:
    using SoundProvider::SoundProvider;

    Ref<AudioSource> PlaySound(AudioGroup mixer, const Vector3& position, bool autoDestroy) const override;

    std::vector<AudioClipPtr> sounds;
    /// How far below 1 the volume may fall.
    float volumeDeviation = 0;
    /// How far from 1 the pitch may stray, either way.
    float pitchDeviation = 0;
};

} // namespace Com::Brenmoor::Talvane
