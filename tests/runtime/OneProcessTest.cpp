#include "support/platform/SeparateStarts.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor::Talvane {

// The first test sets the log sink up for its run; the second must still find its early lines held back for its frame.
TEST(OneProcess, RuntimeTestsRunOneAfterAnother) {
    EXPECT_TRUE(PassInOneProcess("Logging.EachLineIsWrittenOnceInTheFixedFormat:"
                                 "Logging.EarlyLinesAndThoseOfOtherThreadsWaitForTheFrameWithTheirOwnTime"));
}

} // namespace Com::Brenmoor::Talvane
