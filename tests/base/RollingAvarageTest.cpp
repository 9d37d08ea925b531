/*
 * Checks the mean over a window of the latest samples, which is 0 before the first.
 */
#include "base/RollingAvarage.h"

#include <gmock/gmock.h>

namespace Com::Brenmoor {

TEST(RollingAvarage, AveragesOnlyTheLatestSamples) {
    RollingAvarage average(20);
    EXPECT_EQ(average.Average(), 0);
    for (int sample = 1; sample <= 21; ++sample) {
        average.Add(sample);
        // Sample 21 pushes out 1, leaving 2 to 21 with a mean of 11.5.
        EXPECT_EQ(average.Average(), sample <= 20 ? (sample + 1) / 2.0 : 11.5);
    }

    RollingAvarage smallest(0);
    smallest.Add(3);
    smallest.Add(7);
    EXPECT_EQ(smallest.Average(), 7);
}

} // namespace Com::Brenmoor
