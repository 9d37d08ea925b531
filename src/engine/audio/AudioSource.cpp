/*
 * Runs a clip on the clock and mirrors it to a channel if there is a device. Play sets a mark at
 * the start, OnLateUpdate moves the mark and passes the current fields on, and Progress adds the
 * time since the mark.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace Com::Brenmoor {
namespace {

/// At no pitch at all a clip would never end.
constexpr float LowestPitch = 0.01f;

} // namespace

void AudioSource::Play() {
    Stop();
    if (!clip || !IsActiveAndEnabled()) {
        return;
    }
    // Kept apart from the clip field, so that assigning another clip does not change the length
    // being measured.
    playing = clip;
    if (const auto& device = AudioMixer::Device()) {
        channel = device->Play(playing, Settings());
    }
    progressAtLastFrame = 0;
    lastFrameTime = Time::RealTime();
}

void AudioSource::Stop() {
    playing.reset();
    channel.reset();
}

bool AudioSource::IsPlaying() const {
    return playing && (loop || Progress() < playing->Length());
}

void AudioSource::OnLateUpdate() {
    if (!IsPlaying()) {
        // The device runs a little behind the clock, so the channel is left to finish by itself.
        playing.reset();
        return;
    }
    // Must come before the time is updated, since Progress measures from the old mark. In a
    // looping clip of 2 seconds, 2.5 becomes 0.5.
    progressAtLastFrame = loop ? std::fmod(Progress(), playing->Length()) : Progress();
    lastFrameTime = Time::RealTime();
    if (channel) {
        channel->Apply(Settings());
    }
}

double AudioSource::Progress() const {
    return progressAtLastFrame + (Time::RealTime() - lastFrameTime) * Pitch();
}

float AudioSource::Pitch() const {
    return std::max(pitch, LowestPitch);
}

ChannelSettings AudioSource::Settings() const {
    return {
        .gain = std::clamp(volume, 0.0f, 1.0f) * AudioMixer::Gain(group),
        .pitch = Pitch(),
        .loop = loop,
        .position = spatialBlend > 0 ? AudioListener::Relative(Object().Position()) : Vector3(0),
        .rolloff = spatialBlend,
        .minDistance = minDistance,
        .maxDistance = maxDistance,
    };
}

} // namespace Com::Brenmoor
