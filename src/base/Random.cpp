/*
 * Every draw comes from Next, which advances the one stored state, so the order and number of
 * draws decide all later results.
 */
#include "base/Random.h"

#include <random>

namespace Com::Brenmoor {

Random& Random::Default() {
    thread_local Random random(std::random_device{}());
    return random;
}

// SplitMix64. The standard distributions differ between libraries, and seeded art must not.
std::uint64_t Random::Next() {
    // Only the sum is stored; the mixing works on a copy, so State can serve as a seed to resume.
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

float Random::Value() {
    // Keeps 24 bits, which a float holds exactly, so the largest result stays below 1.
    return static_cast<float>(Next() >> 40) * 0x1p-24F;
}

float Random::Range(float lowest, float highest) {
    return LerpUnclamped(lowest, highest, Value());
}

int Random::Range(int first, int end) {
    if (end <= first) {
        return first;
    }
    // The width is taken in 64 bits because it can exceed an int. Range(3, 7) has width 4 and
    // gives 3 to 6.
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - first);
    return static_cast<int>(first + static_cast<std::int64_t>(Next() % count));
}

Vector2 Random::OnUnitCircle() {
    const float angle = Range(0.0F, 2 * Pi);
    return {std::cos(angle), std::sin(angle)};
}

Vector2 Random::InsideUnitCircle() {
    // Area grows with the square of the radius, so the root spreads points evenly: 0.25 gives
    // radius 0.5.
    const float radius = std::sqrt(Value());
    return OnUnitCircle() * radius;
}

Vector3 Random::OnUnitSphere() {
    const float z = Range(-1.0F, 1.0F);
    // At height z the sphere's cross-section has this radius: 0.8 for z = 0.6.
    return {OnUnitCircle() * std::sqrt(1 - z * z), z};
}

Vector3 Random::InsideUnitSphere() {
    const float radius = std::cbrt(Value());
    return OnUnitSphere() * radius;
}

} // namespace Com::Brenmoor
