/*
 * Converts between experience and levels along power curves, where LevelAt is the inverse of
 * StartOf.
 */
#include "model/Exp.h"

#include "base/Numbers.h"

#include <algorithm>
#include <cmath>

namespace Com::Brenmoor::Talvane {

namespace {

/// Level L begins at `scale * L^exponent` experience.
struct Curve {
    double scale;
    double exponent;

    int LevelAt(int exp) const {
        // On the drone curve 899 gives the root of 8.99, just under 3, and so level 2; 900 gives
        // level 3. Without the clamp, a negative base would make pow return NaN.
        return SaturatingCast(std::floor(std::pow(std::max(exp, 0) / scale, 1.0 / exponent)));
    }

    // Rounds up to whole points: fleet level 2 begins at about 3429.7, hence 3430.
    int StartOf(int level) const { return SaturatingCast(std::ceil(std::pow(std::max(level, 0), exponent) * scale)); }
};

constexpr Curve DroneCurve{.scale = 100.0, .exponent = 2.0};
constexpr Curve FleetCurve{.scale = 800.0, .exponent = 2.1};
constexpr Curve ShipCurve{.scale = 25.0, .exponent = 1.3};

} // namespace

int Exp::DroneExpToLevel(int exp) {
    return DroneCurve.LevelAt(exp);
}

int Exp::DroneLevelToExp(int level) {
    return DroneCurve.StartOf(level);
}

int Exp::FleetExpToLevel(int exp) {
    return FleetCurve.LevelAt(exp);
}

int Exp::FleetLevelToExp(int level) {
    return FleetCurve.StartOf(level);
}

int Exp::ShipExpToLevel(int exp) {
    // The curve counts from 0: 24 experience gives level 1, and 25 gives level 2.
    return ShipCurve.LevelAt(exp) + 1;
}

} // namespace Com::Brenmoor::Talvane
