#pragma once

#include "base/DateTime.h"
#include "engine/audio/AudioSource.h"

#include <string>

namespace Com::Brenmoor::Talvane {

/// One sound effect of the game. Playing it makes a short-lived object with an audio source.
class SoundProvider {
public:
    /// The pace that one sound is held to once it has used up its burst.
    static constexpr TimeSpan Frequency = TimeSpan::FromSeconds(0.3);

    SoundProvider(std::string name, bool isSound3D) : name(std::move(name)), isSound3D(isSound3D) {}
    virtual ~SoundProvider() = default;

    /// Books a play of the sound with that name, unless it is booked more than a second ahead. That lets four start at
    /// once.
    static bool IsReady(const std::string& name);
    /// Cancels every booking: they belong to one run of the game, and one that follows in the same process has played
    /// nothing yet.
    static void ForgetBookings();

    /// Empty if nothing plays. Without `autoDestroy` the caller destroys the source's object.
    virtual Ref<AudioSource> PlaySound(AudioGroup mixer, const Vector3& position, bool autoDestroy) const = 0;

    const std::string name;
    const bool isSound3D;
};

} // namespace Com::Brenmoor::Talvane
