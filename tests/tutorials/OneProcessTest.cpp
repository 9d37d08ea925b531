#include "support/platform/SeparateStarts.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor::Talvane {

// A test that signs a player in, and then one that expects no station until it signs in itself.
TEST(OneProcess, TutorialTestsRunOneAfterAnother) {
    EXPECT_TRUE(PassInOneProcess("FirstTutorials.CollectingAMissionHoldsThePromptUntilTheReply:"
                                 "DestroyerGift.WaitsInTheHangarUnderItsNameAloneAfterTheFirstMission"));
}

} // namespace Com::Brenmoor::Talvane
