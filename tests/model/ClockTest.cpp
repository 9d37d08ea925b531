/*
 * Checks that the game's clock is the device's time plus an offset in seconds, which may be
 * fractional or negative.
 */
#include "model/Clock.h"

#include "base/TimeSource.h"
#include "base/TimeSpan.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor::Talvane {
namespace {

TEST(Clock, RunsAheadOfTheDeviceByTheServersOffset) {
    ManualTimeSource time;
    const DateTime device = time.UtcNow();
    EXPECT_EQ(Clock::UtcNow(), device);

    Clock::NTPOffset = 2.5;
    EXPECT_EQ(Clock::UtcNow(), device + TimeSpan::FromMilliseconds(2500));
    Clock::NTPOffset = -0.25;
    EXPECT_EQ(Clock::UtcNow(), device - TimeSpan::FromMilliseconds(250));
    // The offset is static and would otherwise shift the clock for later tests in the same
    // process.
    Clock::NTPOffset = 0;
}

} // namespace
} // namespace Com::Brenmoor::Talvane
