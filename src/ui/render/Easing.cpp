#include "ui/render/Easing.h"

#include "base/Numbers.h"

#include <stdexcept>

namespace Com::Brenmoor::Talvane::Easing {

namespace {

// The curves are worked out in double precision from the single-precision constants that the effects were tuned with.
constexpr double Pi = Brenmoor::Pi;
constexpr double HalfPi = Brenmoor::Pi / 2;

/// Minus for an even power, so that a curve built on a negative base still rises.
double PowerSign(int power) {
    return power % 2 == 0 ? -1 : 1;
}

/// The curves of one kind: in, out or in and out.
template <class SineCurve, class PowerCurve>
float Curve(double step, EasingType type, SineCurve sine, PowerCurve power) {
    switch (type) {
    case EasingType::Step:
        return step < 0.5 ? 0 : 1;
    case EasingType::Linear:
        return static_cast<float>(step);
    case EasingType::Sine:
        return sine(step);
    case EasingType::Quadratic:
    case EasingType::Cubic:
    case EasingType::Quartic:
    case EasingType::Quintic:
        // Quadratic is the third type and the second power.
        return power(step, static_cast<int>(type) - 1);
    }
    throw std::logic_error("This easing type has no curve");
}

} // namespace

float EaseIn(double step, EasingType type) {
    return Curve(step, type, Sine::EaseIn, Power::EaseIn);
}

float EaseOut(double step, EasingType type) {
    return Curve(step, type, Sine::EaseOut, Power::EaseOut);
}

float EaseInOut(double step, EasingType type) {
    return Curve(step, type, Sine::EaseInOut, Power::EaseInOut);
}

float EaseInOut(double step, EasingType easeInType, EasingType easeOutType) {
    return EaseInOut(step, step < 0.5 ? easeInType : easeOutType);
}

float Ease(double step, float acceleration, EasingType type) {
    if (acceleration == 0) {
        return static_cast<float>(step);
    }
    const double eased = acceleration > 0 ? EaseIn(step, type) : EaseOut(step, type);
    return static_cast<float>((eased - step) * std::abs(acceleration) + step);
}

float Sine::EaseIn(double step) {
    return static_cast<float>(std::sin(step * HalfPi - HalfPi)) + 1;
}

float Sine::EaseOut(double step) {
    return static_cast<float>(std::sin(step * HalfPi));
}

float Sine::EaseInOut(double step) {
    return static_cast<float>(std::sin(step * Pi - HalfPi) + 1) * 0.5F;
}

float Power::EaseIn(double step, int power) {
    return static_cast<float>(std::pow(step, power));
}

float Power::EaseOut(double step, int power) {
    const double sign = PowerSign(power);
    return static_cast<float>(sign * (std::pow(step - 1, power) + sign));
}

float Power::EaseInOut(double step, int power) {
    const double twice = 2 * step;
    if (twice < 1) {
        return EaseIn(twice, power) * 0.5F;
    }
    const double sign = PowerSign(power);
    return static_cast<float>(sign * 0.5 * (std::pow(twice - 2, power) + 2 * sign));
}

} // namespace Com::Brenmoor::Talvane::Easing
