#pragma once

namespace Com::Brenmoor::Talvane {

enum class EasingType { Step, Linear, Sine, Quadratic, Cubic, Quartic, Quintic };

/// Curves from 0 to 1 over a step from 0 to 1. The step is not clamped.
namespace Easing {

float EaseIn(double step, EasingType type);
float EaseOut(double step, EasingType type);
float EaseInOut(double step, EasingType type);
float EaseInOut(double step, EasingType easeInType, EasingType easeOutType);

/// A blend from the plain step towards EaseIn (an acceleration up to 1) or EaseOut (down to -1).
float Ease(double step, float acceleration, EasingType type);

} // namespace Easing

} // namespace Com::Brenmoor::Talvane
