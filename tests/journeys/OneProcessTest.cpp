#include "support/platform/SeparateStarts.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor::Talvane {

// Each journey starts the game afresh against servers of its own. Run one after another, as the whole program runs
// them, a later one must neither sign in with what an earlier one was given nor find the station or the news that it
// left.
TEST(OneProcess, JourneysRunOneAfterAnother) {
    EXPECT_TRUE(PassInOneProcess("Corporations.AFounderDesignsAnEmblemNamesTheCorporationAndLeadsIt:"
                                 "Corporations.FoundingWaitsForTheChipsAndARefusalKeepsTheForm:"
                                 "Corporations.TheFeedTabSaysSoWhenThereIsNoNews:"
                                 "SignIn.ANewPlayerIsRefusedBadAndTakenNamesAndThenReachesHome"));
}

} // namespace Com::Brenmoor::Talvane
