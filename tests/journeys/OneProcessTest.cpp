#include "support/platform/SeparateStarts.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor::Talvane {

// Each journey starts the game afresh against servers of its own. Run one after another, as the whole program runs
// them, a later one must neither sign in with what an earlier one was given nor find the station, the news, the codex,
// the game's status or the windows' scroll positions, tabs and login notice that it left.
TEST(OneProcess, JourneysRunOneAfterAnother) {
    EXPECT_TRUE(PassInOneProcess("Corporations.AFounderDesignsAnEmblemNamesTheCorporationAndLeadsIt:"
                                 "Corporations.FoundingWaitsForTheChipsAndARefusalKeepsTheForm:"
                                 "Corporations.TheFeedTabSaysSoWhenThereIsNoNews:"
                                 "SignIn.ANewPlayerIsRefusedBadAndTakenNamesAndThenReachesHome:"
                                 "FleetBay.AnEmptyFleetAsksForShipsUntilOneJoinsIt:"
                                 "FleetBay.AShipIsDraggedIntoAnotherFleet:"
                                 "Home.IsReachedWithNothingButTheRequiredKeys:"
                                 "Market.TheChosenResourceStaysChosenAcrossTabsAndOpenings:"
                                 "Market.WhatCannotBeTradedShowsItsDisabledFace:"
                                 "MissionsJourney.TheNoticeCollectsTheDrop:"
                                 "SignIn.ADroppedConnectionSignsInAgainWithTheCodexItHolds:"
                                 "SignIn.AnOfflineGameIsWaitedForWithoutConnecting"));
}

} // namespace Com::Brenmoor::Talvane
