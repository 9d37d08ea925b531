/*
 * Sums increments and passes each finished stretch to a rolling average.
 */
#include "net/client/RateTracker.h"

#include "base/TimeSource.h"

#include <utility>

namespace Com::Brenmoor {

void RateTracker::Inc(double value) {
    if (const double now = Now(); now > last + 1) {
        // After a gap of 3.4 s this adds the sum and then two zeros for the idle seconds.
        for (int second = 1; second <= SecondsKept && second <= now - last; ++second) {
            avarage.Add(std::exchange(current, 0));
        }
        last = now;
    }
    current += value;
}

double RateTracker::Now() {
    return TimeSource::Current().Elapsed().TotalSeconds();
}

} // namespace Com::Brenmoor
