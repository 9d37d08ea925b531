#include "base/Culture.h"
#include "runtime/EngineLogger.h"
#include "sandbox/web/Pictures.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor::Talvane::Sandbox {

/// Only what the player reads follows the desktop's locale: the log, the wire's round-trip dates and the pictures that
/// the sandbox draws read the same under every desktop.
TEST(InvariantForms, StayTheSameUnderASpanishDesktop) {
    const DateTime time = DateTime::FromDate(2026, 12, 29, 18, 5, 9);
    const auto written = [&] {
        return std::vector<std::string>{
            EngineLogger::Line(time, "Fleets", Logger::Tag::INFO,
                               Format("Strength {0:N0}, {1:N2} a second", 486200, 2.5)),
            Format("{0:O}", time),
            PaintPicture("offer.png", 96, 64).body,
        };
    };
    Culture::SetDesktop(Culture::Invariant());
    const std::vector<std::string> invariant = written();
    Culture::SetDesktop(Culture::Named("es_ES.UTF-8"));
    ASSERT_EQ(DisplayValue(486200, "N0"), "486.200");
    EXPECT_EQ(written(), invariant);
    EXPECT_EQ(invariant[0], "[2026-12-29 18:05:09] | Fleets | INFO | Strength 486,200, 2.50 a second");
    EXPECT_EQ(invariant[1], "2026-12-29T18:05:09.0000000Z");
    Culture::SetDesktop(Culture::Invariant());
}

} // namespace Com::Brenmoor::Talvane::Sandbox
