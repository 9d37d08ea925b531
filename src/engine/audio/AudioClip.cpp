/*
 * Keeps a function that makes samples instead of the samples themselves; a WAV is decoded up
 * front, and its function hands out copies of the result.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <cstring>
#include <stdexcept>

namespace Com::Brenmoor {

AudioClip::AudioClip(std::string name, int sampleRate, std::size_t sampleCount, std::function<Samples()> makeSamples)
    : name(std::move(name)), sampleRate(sampleRate), sampleCount(sampleCount), makeSamples(std::move(makeSamples)) {}

AudioClipPtr AudioClip::FromWav(std::string name, std::string_view bytes) {
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE, &format, &data,
                       &size) == nullptr) {
        throw std::runtime_error(name + ": " + SDL_GetError());
    }
    // The data was allocated by SDL and has to go back to it, also when the format check below
    // throws.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(data, SDL_FreeWAV);
    if (format.channels != 1 || format.format != AUDIO_S16SYS) {
        throw std::runtime_error(name + " is not a 16-bit mono sound");
    }

    // The size is in bytes, so 1000 bytes give 500 samples.
    Samples samples(size / sizeof(Samples::value_type));
    std::memcpy(samples.data(), data, samples.size() * sizeof(Samples::value_type));
    return std::make_shared<AudioClip>(std::move(name), format.freq, samples.size(), [samples] { return samples; });
}

} // namespace Com::Brenmoor
