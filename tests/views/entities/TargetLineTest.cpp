/*
 * Checks the direction, length and pulsing of a target line, whose pulse runs on game time.
 */
#include "views/entities/TargetLine.h"

#include "engine/scene/Time.h"
#include "support/engine/EngineTest.h"

namespace Com::Brenmoor::Talvane {
namespace {

using TargetLines = EngineTest;

TEST_F(TargetLines, TheArrowLeavesItsCircleTowardTheEndAndPulsesOnGameTime) {
    TargetLine& line = TargetLine::Create(nullptr, {0, 1, 0});
    line.Set({2, 1, 0}, {8, 9, 0});
    EXPECT_LT(glm::distance(line.Object().Up(), Vector3(0.6F, 0.8F, 0)), 1e-5F);
    // From (2, 1) to (8, 9) is 10 long; the first 1.56 belong to the circle, leaving 8.44.
    EXPECT_EQ(line.line->Object().LocalPosition(), Vector3(0, 1.56F, 0));
    EXPECT_NEAR(line.line->Size().y, 10 - 1.56F, 1e-5F);

    // Full at every even second and half at every odd one.
    for (const auto& [seconds, alpha] : {std::pair{0.5, 0.75F}, {0.5, 0.5F}, {0.9, 0.95F}}) {
        // Times add up to 0.5, 1.0 and 1.9 seconds.
        Advance(seconds, 0.05);
        EXPECT_NEAR(line.line->Tint().a, alpha, 0.02F) << Time::GameTime();
        EXPECT_EQ(line.circle->Tint(), line.line->Tint());
    }
    // With time stopped, twenty frames must leave the alpha alone.
    Time::SetScale(0);
    Step(20);
    EXPECT_NEAR(line.line->Tint().a, 0.95F, 0.02F);
}

} // namespace
} // namespace Com::Brenmoor::Talvane
