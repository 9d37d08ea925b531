#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Com::Brenmoor {

/// A mono sound. Its length is known at once, but its samples are made only when a device is about to play them.
class AudioClip {
public:
    using Samples = std::vector<std::int16_t>;

    AudioClip(std::string name, int sampleRate, std::size_t sampleCount, std::function<Samples()> makeSamples);

    /// Throws unless `bytes` is a WAV file of one channel and 16 bits.
    static std::shared_ptr<const AudioClip> FromWav(std::string name, std::string_view bytes);

    const std::string& Name() const { return name; }
    int SampleRate() const { return sampleRate; }
    /// In seconds, at normal pitch.
    float Length() const { return static_cast<float>(sampleCount) / static_cast<float>(sampleRate); }
    Samples MakeSamples() const { return makeSamples(); }

private:
    std::string name;
    int sampleRate;
    std::size_t sampleCount;
    std::function<Samples()> makeSamples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace Com::Brenmoor
