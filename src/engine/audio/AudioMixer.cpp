/*
 * Holds the device and the volumes for the whole program, and works out a gain afresh on each
 * request, so a source that keeps asking follows changes.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Com::Brenmoor {
namespace {

std::shared_ptr<AudioDevice> currentDevice;
float masterVolume = 1;
std::map<AudioGroup, float> groupDecibels;

} // namespace

const std::shared_ptr<AudioDevice>& AudioMixer::Device() {
    return currentDevice;
}

void AudioMixer::SetDevice(std::shared_ptr<AudioDevice> device) {
    currentDevice = std::move(device);
}

float AudioMixer::MasterVolume() {
    return masterVolume;
}

void AudioMixer::SetMasterVolume(float volume) {
    masterVolume = std::clamp(volume, 0.0f, 1.0f);
}

// Asking for a group that was never set adds it at 0 decibels, which is a factor of 1.
float AudioMixer::GroupDecibels(AudioGroup group) {
    return groupDecibels[group];
}

void AudioMixer::SetGroupDecibels(AudioGroup group, float decibels) {
    groupDecibels[group] = decibels;
}

// At -20 decibels and a master volume of 0.5 the gain is 0.5 * 0.1 = 0.05.
float AudioMixer::Gain(AudioGroup group) {
    const float decibels = GroupDecibels(group);
    return decibels <= SilentDecibels ? 0 : masterVolume * std::pow(10.0f, decibels / 20);
}

} // namespace Com::Brenmoor
