/*
 * Checks that a class's logger drops trace messages and writes the others under the class name,
 * with exceptions preceded by their type. The LogCapture must exist before the first message.
 */
#include "support/base/LogCapture.h"

#include <gmock/gmock.h>

namespace Com::Brenmoor {

TEST(Logger, PassesOnAllButTraceUnderTheNameOfTheClass) {
    const LogCapture log;
    const ILogger& logger = Logger::GetLogger<DateTime>();
    logger.Trace("hidden");
    logger.Debug("shown");
    logger.Error(std::out_of_range("too late"));

    EXPECT_THAT(log.Lines(Logger::Tag::TRACE),
                testing::ElementsAre("DateTime: shown", "DateTime: out_of_range: too late"));
    EXPECT_EQ(&Logger::GetLogger<DateTime>(), &logger);
    EXPECT_EQ(TypeName::Of<DateTime>().nameSpace, "Com.Brenmoor");
}

} // namespace Com::Brenmoor
