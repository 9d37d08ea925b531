#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace Com::Brenmoor {

/// Plays a clip at its object's position. Whether it is playing follows the real-time clock and not the device, so
/// the game behaves the same with and without one. The fields may change while it plays; a new clip takes a new Play.
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    AudioGroup group = AudioGroup::Effects;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    /// From 0, heard the same everywhere, to 1, fully placed in the world.
    float spatialBlend = 0;
    /// The sound fades between these distances from the listener, and no further.
    float minDistance = 1;
    float maxDistance = 500;

    /// Starts the clip from its beginning. Does nothing without a clip, or while the source is disabled.
    void Play();
    void Stop();
    bool IsPlaying() const;

protected:
    void OnLateUpdate() override;
    void OnDisable() override { Stop(); }

private:
    /// Seconds of the clip that have been played by now.
    double Progress() const;
    float Pitch() const;
    ChannelSettings Settings() const;

    AudioClipPtr playing;
    double progressAtLastFrame = 0;
    double lastFrameTime = 0;
    std::unique_ptr<AudioDevice::Channel> channel;
};

} // namespace Com::Brenmoor
