#pragma once

#include <memory>

namespace Com::Brenmoor {

class AudioDevice;

enum class AudioGroup { UI, Music, Effects, Voice };

/// The volumes that every sound passes through, and the device at the end. Without a device everything works as
/// before, only silently.
class AudioMixer {
public:
    /// A group at or below this level is not heard.
    static constexpr float SilentDecibels = -80;

    static const std::shared_ptr<AudioDevice>& Device();
    /// Sounds that are already playing stay on the device that they started on.
    static void SetDevice(std::shared_ptr<AudioDevice> device);

    static float MasterVolume();
    /// Clamped to 0..1.
    static void SetMasterVolume(float volume);

    static float GroupDecibels(AudioGroup group);
    static void SetGroupDecibels(AudioGroup group, float decibels);

    /// The factor that the group's level and the master volume put on a sound.
    static float Gain(AudioGroup group);
};

} // namespace Com::Brenmoor
