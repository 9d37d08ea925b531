#include "engine/render/Noise.h"

#include <stb/stb_perlin.h>

#include <algorithm>
#include <cmath>

namespace Com::Brenmoor {

namespace {

constexpr int LongestPeriod = 256;

float Sample(float x, float y, int period, int seed) {
    // Off the lattice planes of the three-dimensional noise, where it would be 0 at every whole position.
    constexpr float Slice = 0.37F;
    // The library casts positions to int, so far ones are folded into the period first.
    const auto fold = [](float value) {
        constexpr float Far = 1e6F;
        if (std::abs(value) < Far) {
            return value;
        }
        return std::isfinite(value) ? std::fmod(value, static_cast<float>(LongestPeriod)) : 0.0F;
    };
    return stb_perlin_noise3_seed(fold(x), fold(y), Slice, period, period, 0, seed);
}

} // namespace

float Noise::Gradient(float x, float y) {
    constexpr float Spread = 0.7F;
    return std::clamp(0.5F + Spread * Sample(x, y, LongestPeriod, 0), 0.0F, 1.0F);
}

float Noise::Fractal(float x, float y, int octaves, int period, int seed) {
    constexpr int SeedStep = 17;
    float sum = 0;
    float weight = 0.5F;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * Sample(x, y, period, seed + octave * SeedStep);
        weight /= 2;
        x *= 2;
        y *= 2;
        period = std::min(period * 2, LongestPeriod);
    }
    return sum;
}

} // namespace Com::Brenmoor
