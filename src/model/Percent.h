#pragma once

namespace Com::Brenmoor::Talvane {

/// 25 gives 0.25. The servers multiply by the float nearest one hundredth, and prices must match theirs.
constexpr float PercentFraction(int percent) {
    return static_cast<float>(percent) * 0.01f;
}

/// The multiplier of a bonus: 25 gives 1.25.
constexpr float PercentMulti(int percent) {
    return 1 + PercentFraction(percent);
}

} // namespace Com::Brenmoor::Talvane
