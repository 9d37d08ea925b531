#pragma once

#include "base/RollingAvarage.h"

namespace Com::Brenmoor {

/// Turns increments into a rate per second, over the last five whole seconds. Only an increment closes a second, so
/// the rate stands still while nothing happens.
class RateTracker {
public:
    void Inc(double value);
    double Average() const { return avarage.Average(); }

private:
    static constexpr int SecondsKept = 5;

    static double Now();

    RollingAvarage avarage{SecondsKept};
    double last = Now();
    double current = 0;
};

} // namespace Com::Brenmoor
