#pragma once

namespace Com::Brenmoor::Talvane {

enum class EasingType { Step, Linear, Sine, Quadratic, Cubic, Quartic, Quintic };

/// Curves from 0 to 1 over a step from 0 to 1. The step is not clamped.
namespace Easing {

/// Each throws for a value outside EasingType.
float EaseIn(double step, EasingType type);
float EaseOut(double step, EasingType type);
float EaseInOut(double step, EasingType type);
float EaseInOut(double step, EasingType easeInType, EasingType easeOutType);

/// A blend from the plain step towards EaseIn (an acceleration up to 1) or EaseOut (down to -1).
float Ease(double step, float acceleration, EasingType type);

namespace Sine {
float EaseIn(double step);
float EaseOut(double step);
float EaseInOut(double step);
} // namespace Sine

namespace Power {
float EaseIn(double step, int power);
float EaseOut(double step, int power);
float EaseInOut(double step, int power);
} // namespace Power

} // namespace Easing

} // namespace Com::Brenmoor::Talvane
