/*
 * Turns a recipe into 16-bit samples: TotalSamples sets the length, AddTone and AddEchoes add into
 * a float mix, and Render squeezes the sum into range. Synthesise works out just the length and
 * leaves Render to the clip. Positions past the end wrap round, which closes a loop; without a
 * loop the length already has room for every tone and echo.
 */
#include "engine/audio/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>

namespace Com::Brenmoor {
namespace {

constexpr int SampleRate = 22'050;
constexpr int EchoCount = 3;
constexpr float FullTurn = 2 * std::numbers::pi_v<float>;

std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0f) * SampleRate));
}

class Oscillator {
public:
    explicit Oscillator(Wave wave) : wave(wave) {}

    float Next(float frequency) {
        // In cycles per sample: 441 Hz gives 0.02, so one wave takes 50 samples.
        const float step = frequency / SampleRate;
        phase += step;
        phase -= std::floor(phase);
        switch (wave) {
        case Wave::Sine:
            return std::sin(phase * FullTurn);
        case Wave::Triangle:
            return 1 - 4 * std::abs(phase - 0.5f);
        case Wave::Square:
            return Muffled(phase < 0.5f ? 1.0f : -1.0f, step * BrightestHarmonic);
        case Wave::Saw:
            return Muffled(2 * phase - 1, step * BrightestHarmonic);
        case Wave::Noise:
            // Muffling takes energy away; this gives it back, so that a rumble is as loud as a hiss.
            return Muffled(whiteNoise(random), step) / std::sqrt(std::min(step * FullTurn, 1.0f));
        }
        return 0;
    }

private:
    /// The hard edges of square and saw waves are softened from here up.
    static constexpr float BrightestHarmonic = 5;

    /// A one-pole low-pass filter; the cutoff is in cycles per sample.
    float Muffled(float input, float cutoff) {
        // Moves part of the way to the input: a cutoff of 0.05 covers about 0.31 of the gap. At
        // the cap of 1 the input passes unchanged.
        level += (input - level) * std::min(cutoff * FullTurn, 1.0f);
        return level;
    }

    Wave wave;
    float phase = 0;
    float level = 0;
    // Seeded by default, so each noise tone draws the same numbers and rendering can be repeated
    // exactly.
    std::minstd_rand random;
    std::uniform_real_distribution<float> whiteNoise{-1, 1};
};

// With an attack of 0.1, a hold of 0.2 and a duration of 0.5, the level is 1 from 0.1 to 0.3 and
// 0.25 at 0.4, where half of the fade is left.
float Envelope(const Tone& tone, float time) {
    if (time < tone.attack) {
        return time / tone.attack;
    }
    const float fadeStart = tone.attack + tone.hold;
    if (time <= fadeStart) {
        return 1;
    }
    const float left = (tone.duration - time) / (tone.duration - fadeStart);
    return left * left;
}

void AddTone(const Tone& tone, std::vector<float>& mix) {
    const std::size_t first = SampleCount(tone.start);
    const std::size_t count = SampleCount(tone.duration);
    // Equal ratios in equal times, which the ear hears as an even glide.
    const double glide =
        tone.glideTo > 0 ? std::pow(tone.glideTo / tone.frequency, 1.0 / static_cast<double>(count)) : 1.0;

    Oscillator oscillator(tone.wave);
    // A double, since rounding errors add up over thousands of multiplications. A glide from 400
    // to 1600 passes 800 halfway.
    double frequency = tone.frequency;
    for (std::size_t index = 0; index < count; ++index, frequency *= glide) {
        const float loudness = tone.volume * Envelope(tone, static_cast<float>(index) / SampleRate);
        mix[(first + index) % mix.size()] += loudness * oscillator.Next(static_cast<float>(frequency));
    }
}

void AddEchoes(const SoundRecipe& recipe, std::vector<float>& mix) {
    // Echoes are taken from a copy, or later ones would also repeat those already added.
    const std::vector<float> dry = mix;
    float volume = 1;
    for (int echo = 1; echo <= EchoCount; ++echo) {
        // An echoVolume of 0.5 gives 0.5, 0.25 and 0.125.
        volume *= recipe.echoVolume;
        const std::size_t delay = echo * SampleCount(recipe.echoDelay);
        for (std::size_t index = 0; index < dry.size(); ++index) {
            mix[(index + delay) % mix.size()] += dry[index] * volume;
        }
    }
}

std::size_t TotalSamples(const SoundRecipe& recipe) {
    if (recipe.loopLength > 0) {
        return SampleCount(recipe.loopLength);
    }
    // At least one sample, so that the mix of an empty recipe is not empty.
    std::size_t end = 1;
    for (const Tone& tone : recipe.tones) {
        end = std::max(end, SampleCount(tone.start) + SampleCount(tone.duration));
    }
    return end + EchoCount * SampleCount(recipe.echoDelay);
}

AudioClip::Samples Render(const SoundRecipe& recipe) {
    std::vector<float> mix(TotalSamples(recipe));
    for (const Tone& tone : recipe.tones) {
        AddTone(tone, mix);
    }
    if (recipe.echoDelay > 0) {
        AddEchoes(recipe, mix);
    }

    AudioClip::Samples samples(mix.size());
    std::ranges::transform(mix, samples.begin(), [](float value) {
        // The result of tanh stays within -1 and 1, so the cast cannot overflow; a sum of 2 comes
        // out at about 0.96 of full scale.
        return static_cast<std::int16_t>(std::tanh(value) * std::numeric_limits<std::int16_t>::max());
    });
    return samples;
}

} // namespace

float NoteFrequency(int note) {
    constexpr int ConcertA = 69;
    // Note 81 is 12 steps up: 440 * 2 = 880.
    return 440 * std::exp2(static_cast<float>(note - ConcertA) / 12);
}

AudioClipPtr Synthesise(std::string name, SoundRecipe recipe) {
    // Counted first, because the recipe is moved into the function below.
    const std::size_t sampleCount = TotalSamples(recipe);
    return std::make_shared<AudioClip>(std::move(name), SampleRate, sampleCount,
                                       [recipe = std::move(recipe)] { return Render(recipe); });
}

} // namespace Com::Brenmoor
