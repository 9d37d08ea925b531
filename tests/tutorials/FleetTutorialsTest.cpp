/*
 * Checks when the gift ship counts as waiting in the hangar and when its tutorial may show. Ships
 * are written straight into the signed-in station's fleet bay, and the mission number and a stored
 * preference are set beside them, so no request is needed. The two questions are asked together
 * because the ship can be waiting while its tutorial stays hidden.
 */
#include "client/managers/StationManager.h"
#include "model/station/Station.h"
#include "platform/Preferences.h"
#include "support/ui/GameViewTest.h"
#include "tutorials/fleet/DestroyerGiftTutorials.h"

namespace Com::Brenmoor::Talvane {
namespace {

using Gift = Welcome_DestroyerGiftTutorial;

class DestroyerGift : public GameViewTest {
protected:
    static void AddToHangar(const std::string& hull, const std::string& name, int fleet = Ship::NoFleetIndex) {
        // The id grows with the number of ships, so two ships added in a row differ: with two in
        // the bay they get 902 and 903.
        const int id = 900 + static_cast<int>(StationManager::station->fleetBay.ships.size());
        StationManager::station->fleetBay.ships.Set(
            std::to_string(id), MakeShared<Ship>(Ship{._id = id, .hull = hull, .name = name, .fleet = fleet}));
    }
};

} // namespace

TEST_F(DestroyerGift, WaitsInTheHangarUnderItsNameAloneAfterTheFirstMission) {
    // Before sign-in both questions must answer false, not fail for want of a station.
    EXPECT_FALSE(Gift::HasWelcomeDestroyerInHanger()) << "without a station";
    EXPECT_FALSE(Gift::ShouldShowDestroyerTutorial());

    struct Case {
        const char* what;
        int mission;
        std::vector<std::pair<std::string, std::string>> hangar;
        bool hangarShipSeen;
        bool inHanger;
        bool shows;
    };
    const std::vector<Case> cases{
        {"the gift after the first mission", 1, {{"arbiter", "PulseArb"}}, false, true, true},
        {"before the first mission", 0, {{"arbiter", "PulseArb"}}, false, true, false},
        {"beside another ship outside the fleets",
         1,
         {{"arbiter", "PulseArb"}, {"arbiter", "Spare"}},
         false,
         false,
         false},
        {"renamed", 1, {{"arbiter", "Pulse"}}, false, false, false},
        {"of another hull", 1, {{"predator", "PulseArb"}}, false, false, false},
        {"once shown in the hangar", 3, {{"arbiter", "PulseArb"}}, true, true, false},
        {"an empty hangar", 1, {}, false, false, false},
    };
    SignIn("Bonnie", Sandbox::AccountKind::NewPlayer);
    const auto fleets = StationManager::station->fleetBay.ships;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Each case starts from the ships the player signed in with. Otherwise the gift of an
        // earlier case would remain beside the next one's.
        StationManager::station->fleetBay.ships = fleets;
        StationManager::station->missions._id = each.mission;
        for (const auto& [hull, name] : each.hangar) {
            AddToHangar(hull, name);
        }
        // A stored 0 counts as not seen, so the key needn't be removed between cases.
        Preferences::SetInt("Tutorial_HangerShip", each.hangarShipSeen ? 1 : 0);
        EXPECT_EQ(Gift::HasWelcomeDestroyerInHanger(), each.inHanger);
        EXPECT_EQ(Gift::ShouldShowDestroyerTutorial(), each.shows);
    }

    // In a fleet it is no longer waiting.
    StationManager::station->fleetBay.ships = fleets;
    AddToHangar("arbiter", "PulseArb", 0);
    EXPECT_FALSE(Gift::HasWelcomeDestroyerInHanger());
}

} // namespace Com::Brenmoor::Talvane
