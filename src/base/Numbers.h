#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>
#include <type_traits>

namespace Com::Brenmoor {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float RadiansPerDegree = Pi / 180;
inline constexpr float DegreesPerRadian = 180 / Pi;

/// Truncates toward zero. Where a plain cast is undefined, this gives the nearest limit, and 0 for NaN.
template <std::integral To = int, std::floating_point From>
constexpr To SaturatingCast(From value) {
    using Limits = std::numeric_limits<To>;
    if (value >= static_cast<From>(Limits::max())) {
        return Limits::max();
    }
    if (value > static_cast<From>(Limits::min())) {
        return static_cast<To>(value);
    }
    return value < 0 ? Limits::min() : 0;
}

inline int FloorToInt(double value) {
    return SaturatingCast(std::floor(value));
}

inline int CeilToInt(double value) {
    return SaturatingCast(std::ceil(value));
}

/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return SaturatingCast(std::nearbyint(value));
}

/// Equal but for the last digits of a float. Near zero the tolerance keeps a floor of a few of the smallest
/// subnormals, so that values which differ only by rounding noise there still count as equal.
inline bool Approximately(float a, float b) {
    const float tolerance =
        std::max(1e-6F * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
    return a == b || std::abs(a - b) < tolerance;
}

/// Unlike std::clamp this accepts inverted limits: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> lower, std::type_identity_t<T> upper) {
    if (value < lower) {
        return lower;
    }
    return value > upper ? upper : value;
}

/// NaN gives 0.
constexpr float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0F) : 0;
}

/// A quotient of any two numbers as a float; 0 when the divisor is 0.
template <class Dividend, class Divisor>
constexpr float Ratio(Dividend dividend, Divisor divisor) {
    return divisor == 0 ? 0 : static_cast<float>(dividend) / static_cast<float>(divisor);
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}

/// `t` is held to [0, 1].
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, in [0, 1].
constexpr float InverseLerp(float from, float to, float value) {
    return Clamp01(Ratio(value - from, to - from));
}

constexpr float SmoothStep(float from, float to, float t) {
    const float held = Clamp01(t);
    return LerpUnclamped(from, to, held * held * (3 - 2 * held));
}

inline float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(1.0F, target - current) * maxStep;
}

/// Wraps into [0, length).
inline float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

/// The shortest turn between two angles, in degrees within (-180, 180].
inline float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

inline float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

} // namespace Com::Brenmoor
