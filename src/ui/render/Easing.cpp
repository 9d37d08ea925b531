#include "ui/render/Easing.h"

#include "base/Numbers.h"

#include <stdexcept>

namespace Com::Brenmoor::Talvane::Easing {

namespace {

double In(double step, EasingType type) {
    switch (type) {
    case EasingType::Step:
        return step < 0.5 ? 0 : 1;
    case EasingType::Linear:
        return step;
    case EasingType::Sine:
        return 1 - std::cos(step * std::numbers::pi / 2);
    case EasingType::Quadratic:
        return std::pow(step, 2);
    case EasingType::Cubic:
        return std::pow(step, 3);
    case EasingType::Quartic:
        return std::pow(step, 4);
    case EasingType::Quintic:
        return std::pow(step, 5);
    }
    throw std::logic_error("This easing type has no curve");
}

} // namespace

float EaseIn(double step, EasingType type) {
    return static_cast<float>(In(step, type));
}

float EaseOut(double step, EasingType type) {
    return type == EasingType::Step ? EaseIn(step, type) : static_cast<float>(1 - In(1 - step, type));
}

float EaseInOut(double step, EasingType type) {
    if (type == EasingType::Step) {
        return EaseIn(step, type);
    }
    return static_cast<float>(step < 0.5 ? In(2 * step, type) / 2 : 1 - In(2 - 2 * step, type) / 2);
}

float EaseInOut(double step, EasingType easeInType, EasingType easeOutType) {
    return EaseInOut(step, step < 0.5 ? easeInType : easeOutType);
}

float Ease(double step, float acceleration, EasingType type) {
    const double eased = acceleration > 0 ? EaseIn(step, type) : EaseOut(step, type);
    return static_cast<float>(step + (eased - step) * std::abs(acceleration));
}

} // namespace Com::Brenmoor::Talvane::Easing
