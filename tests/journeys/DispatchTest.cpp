/*
 * Drives a simulated player through sending fleets out, to a region's gate, an outpost or a hunt,
 * and checks both what the screen shows and which requests reached the sandbox's servers. Tests
 * first shape the account or the servers' answers, then tap their way to the dispatch window,
 * whose rows the fixture's helpers read. From there a fleet leaves, is refused, or leaves the
 * loader waiting. Checks that something does not happen come after a pause, so that a late popup
 * or a repeated request would be caught.
 */
#include "battle/screen/BattleResultPopup.h"
#include "battle/screen/GameWindow.h"
#include "client/SecondaryClient.h"
#include "client/StaticClients.h"
#include "engine/render/Display.h"
#include "net/client/Opcode.h"
#include "support/journeys/MapJourney.h"
#include "ui/controls/GenericButton.h"
#include "ui/windows/GenericPopup.h"
#include "views/WorldController.h"
#include "views/dispatch/DispatchFleetWindow.h"
#include "views/dispatch/FleetDispatchFlow.h"
#include "views/dispatch/InstantBattleWindow.h"
#include "views/maps/galaxy/InstantBattleIcon.h"

namespace Com::Brenmoor::Talvane::Maps {
namespace {

using Windows::DispatchFleetItem;
using Windows::DispatchFleetWindow;

class Dispatch : public MapJourney {
protected:
    // Waits for the dispatch window before reading it, so an empty result means the window is open
    // without fleets, not that it is still missing.
    std::vector<Ref<DispatchFleetItem>> Rows() {
        return player.WaitFor<DispatchFleetWindow>()->GetAllInChildren<DispatchFleetItem>();
    }

    // The bounds-checked at(0) throws when no fleet is listed, so a missing row ends the test here
    // instead of tapping nothing.
    void ChooseFirstFleet() { player.Tap(Rows().at(0)->dispatchButton); }

    // Returns right after the fleet is chosen. Callers wait for what they expect next, the battle
    // or the loader.
    void DispatchToHunt() {
        player.Tap(OpenGalaxy()->HuntIcon());
        player.Tap(player.WaitFor<Windows::InstantBattleWindow>()->dispatchButton);
        ChooseFirstFleet();
    }
};

TEST_F(Dispatch, AFleetGoesThroughAGateIntoItsRegionAndIsRecalled) {
    Sandbox::Account& ann = StartAtHome();
    const int gateId = TapGate(*OpenRegion(RegionOverview::DeltaID));
    // The second row stands for fleet 1, counted from zero, which is the fleet_id the request must
    // carry.
    player.Tap(Rows().at(1)->dispatchButton);
    player.WaitUntil("the region view", WorldController::IsViewingRegion);

    // The region view opening shows that the request has been handled, so the first FleetStart can
    // be read here without a further wait.
    const MessageDictionary request = sandbox.station.Received(Opcode::FleetStart).at(0);
    EXPECT_EQ(request.Required<int>("fleet_id"), 1);
    EXPECT_EQ(request.Required<std::string>("sector_id"), "r_delta");
    EXPECT_EQ(request.Required<int>("warpTargetId"), gateId);

    player.Tap("Recall");
    player.WaitUntil("home", WorldController::IsViewingHome);
    EXPECT_TRUE(ann.status.IsFleetAvailable());
}

TEST_F(Dispatch, AHuntLeadsIntoItsBattleOnceAndBackHome) {
    Sandbox::Account& ann = StartAtHome();
    DispatchToHunt();
    player.WaitFor<Battles::GameWindow>();
    // Leaves time for a second observe request to arrive. Without the pause the count of one could
    // pass before a repeat shows up.
    player.Wait(2);
    EXPECT_EQ(sandbox.station.Received(Opcode::JoinBattle).at(0).Required<std::string>("battle_id"), "tinypirate1");
    EXPECT_EQ(sandbox.battle.Received(Opcode::ObserveBattle).size(), 1);

    // Ends the battle on the sandbox's side by beating the defender. The id comes from the
    // account's own fleet status, and value() throws if the fleet is in no battle.
    sandbox.battles.Find(ann.status.battleFleetStatus.value().battleId)->Defeat(BattleSide::Defender);
    EXPECT_TRUE(player.WaitFor<Windows::BattleResultPopup>()->victoryAnimation->IsActiveSelf());
    player.Tap("Accept");
    player.WaitUntil("home", WorldController::IsViewingHome, 30);
    EXPECT_FALSE(GenericPopup::IsOpen());

    // The hunt beaten is gone from the map, the others stay.
    const Ref<MapView> galaxy = OpenGalaxy();
    player.Screenshot("galaxy-hunt-beaten");
    std::vector<std::string> hunts;
    for (const Ref<InstantBattleIcon>& icon : galaxy->InstantBattles()) {
        // Icons without a bounty are skipped, so the list below holds hunts alone. Their order
        // matters too, as the vectors are compared element by element.
        if (icon->BountyDefinition) {
            hunts.push_back(icon->BountyDefinition->_id);
        }
    }
    EXPECT_EQ(hunts, (std::vector<std::string>{"pulsetheif1", "catapult1", "battleship1"}));
}

TEST_F(Dispatch, OnlyTheMapOfItsOwnRegionSteersAFleet) {
    Sandbox::Account& ann = StartAtHome();
    // Puts fleet 0 straight into the region, without the dispatch window, so the test starts with
    // a fleet already out.
    sandbox.regions.Launch(ann, 0, RegionOverview::DeltaID, Vector2(0, -60));
    player.Wait(1);
    player.Tap("Fleet");
    player.WaitUntil("the region's server", [] { return StaticClients::Region->IsConnected(); });
    // A point given as a share of the display: 1000 by 800 would give (300, 120). It has to miss
    // every icon, since the tap is meant as a move order.
    const Vector2 openSpace = Display::Size() * Vector2(0.3F, 0.15F);

    const Ref<MapView> galaxy = OpenGalaxy();
    player.Screenshot("galaxy-fleet");
    EXPECT_EQ(galaxy->fleetPositionIcon->Position(), galaxy->regionIcons.At("r_delta")->Object().Position());

    const Ref<RegionMapWorld> map = OpenRegion(RegionOverview::WarID);
    // A lost connection would also keep the move list empty, so the check after the tap means
    // something only while the fleet's region is still connected.
    ASSERT_TRUE(StaticClients::Region->IsConnected());
    player.TapAt(openSpace);
    EXPECT_TRUE(sandbox.region.Received(RegionOpcode::Move).empty());
    TapGate(*map);
    player.WaitForText("already out");
    // The window does open for a busy player, with the message in place of rows.
    EXPECT_TRUE(Rows().empty());
    player.Screenshot("dispatch-busy");
    player.Back();

    OpenRegion(RegionOverview::DeltaID);
    // The map taken from the other region is read again here, so the test relies on the same world
    // object showing both regions.
    player.WaitUntil("the fleet's marker", [&] { return map->selfIcon->IsActiveSelf(); });
    player.Screenshot("region-overview-fleet");
    // Taps beside the marker, 120 away from it, to give a direction. The earlier tap on the
    // foreign map sent nothing, so this one must bring the count to exactly one.
    player.TapAt(player.PositionOf(*map->selfIcon) + Vector2(0, 120));
    EXPECT_EQ(sandbox.region.Received(RegionOpcode::Move).size(), 1);
    const int gateId = TapGate(*map);
    EXPECT_EQ(sandbox.region.Received(RegionOpcode::FleetJump).at(0).Required<int>("t"), gateId);
}

TEST_F(Dispatch, FleetsThatCannotGoShowWhy) {
    // The station and the region are changed before StartAtHome, so the client meets these
    // conditions from its first load.
    Station& station = Remember().station;
    const Shared<StationFleet> wrecked = station.GetFleet(2);
    for (const Shared<Ship>& ship : wrecked->ships) {
        // Damage on each ship of fleet 2 makes its row offer repair, checked below as rows[2].
        ship->repair = 100;
    }
    // The strength limits return as the text "Min: 5 Max: 1,500", with the thousands separated.
    // Fleet 0 falls outside the restriction and fleet 1 within it.
    FindBy(sandbox.world.regions, &RegionOverview::_id, RegionOverview::DeltaID)->restriction = {
        .ValidShips = {ShipCategory::Corvette, ShipCategory::Destroyer, ShipCategory::Utility},
        .minFleetStrength = 5,
        .maxFleetStrength = 1500};
    StartAtHome();
    TapGate(*OpenRegion(RegionOverview::DeltaID));

    const std::vector<Ref<DispatchFleetItem>> rows = Rows();
    // Stops the test on a wrong count, because the rows are indexed up to 2 below.
    ASSERT_EQ(rows.size(), 3) << "the fleet without ships has no row";
    player.Screenshot("dispatch-faces");
    EXPECT_TRUE(player.Sees("Min: 5 Max: 1,500"));
    EXPECT_TRUE(rows[0]->restrictedContainer->IsActiveSelf());
    EXPECT_FALSE(player.Find<DispatchFleetWindow>()->HasFirstItemAvailable());
    EXPECT_TRUE(player.CanTap(rows[1]->dispatchButton->Object()));
    EXPECT_TRUE(player.CanTap(rows[2]->repairButton->Object()));

    // Marks fleet 1 as being refitted while the window is open. The rows fetched earlier are kept,
    // so this checks that the open window updates in place: the button goes, the fleet's name
    // stays.
    station.production.fleet = {Production{}, 1};
    sandbox.station.PushChanges();
    Settle();
    player.Screenshot("dispatch-refitting");
    EXPECT_FALSE(rows[1]->dispatchButton->Object().IsActiveInHierarchy());
    EXPECT_TRUE(player.Sees(station.fleetBay.fleets.at(1)->name));
}

TEST_F(Dispatch, OutpostsTakeFleetsOnlyFromTheirFriends) {
    StartAtHome();
    const Ref<RegionMapWorld> map = OpenRegion(RegionOverview::DeltaID);
    for (const auto& [owner, isFriend] :
         {std::pair(Sandbox::World::AlliedCorporation, true), std::pair(Sandbox::World::EnemyCorporation, false)}) {
        player.Tap(map->IconOf(FindBy(map->Overview()->items, &RegionOverviewItem::corporationId, owner)->id));
        // Find does not wait as Rows does, which lets the enemy's outpost be checked for opening
        // no window at all.
        EXPECT_EQ(static_cast<bool>(player.Find<DispatchFleetWindow>()), isFriend) << owner;
        player.Back();
        // Lets the view settle before the next owner, so a window still closing is not mistaken
        // for one the enemy's outpost opened.
        player.Wait(2);
    }
}

TEST_F(Dispatch, ALeagueThatIsNotAdmittedSeesNoFleets) {
    StartAtHome();
    TapGate(*OpenRegion(RegionOverview::BronzeID));
    player.WaitForText("You are in the Gold League.");
    player.Screenshot("dispatch-league");
    EXPECT_TRUE(Rows().empty());
}

TEST_F(Dispatch, ARefusalShowsItsText) {
    StartAtHome();
    // The refusal's text is chosen here and has to reach the popup word for word.
    sandbox.station.Refuse(Opcode::JoinBattle, RequestError(400, "The trail has gone cold"));
    player.Tap(OpenGalaxy()->MissionIcon());
    player.WaitFor<Windows::InstantBattleWindow>();
    player.Screenshot("instant-battle");
    player.Tap("Dispatch");
    player.WaitFor<DispatchFleetWindow>();
    player.Screenshot("dispatch");
    ChooseFirstFleet();

    player.WaitForText("The trail has gone cold");
    player.Tap("Accept");
    // The pause after accepting would reveal a second popup for the same refusal.
    player.Wait(10);
    EXPECT_FALSE(GenericPopup::IsOpen());
}

TEST_F(Dispatch, AFleetThatNeverShowsUpIsReportedOnce) {
    StartAtHome();
    // Answers the join with nothing in it, so the request succeeds but no fleet ever follows, and
    // the loader is left waiting.
    sandbox.station.Answer(Opcode::JoinBattle, {});
    DispatchToHunt();
    player.WaitFor<FleetDispatchLoader>();
    player.Screenshot("dispatch-overlay");
    player.Wait(5);
    // Too early for the failure message: the loader must first give the fleet some time.
    EXPECT_FALSE(GenericPopup::IsOpen());

    player.WaitForText("Failed to dispatch fleet");
    player.Tap("Accept");
    player.Wait(10);
    EXPECT_FALSE(GenericPopup::IsOpen());
    EXPECT_FALSE(player.Find<FleetDispatchLoader>());
}

TEST_F(Dispatch, MovingTheMapEndsTheWaitWithoutAMessage) {
    StartAtHome();
    sandbox.station.Answer(Opcode::JoinBattle, {});
    DispatchToHunt();
    player.WaitFor<FleetDispatchLoader>();
    player.Drag({300, 100}, {500, 100});

    // Read straight after the drag, so the loader has to vanish with the movement and not through
    // its own time limit.
    EXPECT_FALSE(player.Find<FleetDispatchLoader>());
    // Long enough for the failure message of an abandoned wait to come up if the drag had not
    // ended it.
    player.Wait(10);
    EXPECT_FALSE(GenericPopup::IsOpen());
}

} // namespace
} // namespace Com::Brenmoor::Talvane::Maps
