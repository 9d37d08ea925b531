#include "base/Strings.h"
#include "engine/render/Display.h"
#include "model/station/Station.h"
#include "platform/Preferences.h"
#include "support/journeys/JourneyTest.h"
#include "ui/controls/GenericButton.h"
#include "ui/input/InputElement.h"
#include "ui/items/ItemDisplay.h"
#include "ui/items/SubsystemDisplay.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/Translation.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/RequirementsPopup.h"
#include "views/WorldController.h"
#include "views/maps/galaxy/MapView.h"
#include "windows/economy/fleets/FleetHangerList.h"
#include "windows/economy/fleets/FleetScrollItem.h"
#include "windows/economy/fleets/FleetShipItem.h"
#include "windows/economy/fleets/FleetWindow.h"
#include "windows/economy/items/MixedInventoryList.h"
#include "windows/economy/ships/ShipInspectorPopup.h"
#include "windows/economy/ships/ShipyardStatsArea.h"
#include "windows/economy/shipyard/BuildShipWindow.h"
#include "windows/economy/shipyard/FittingSlots.h"
#include "windows/economy/shipyard/ShipBuildRequirementArea.h"
#include "windows/economy/shipyard/ShipBuildWindow.h"
#include "windows/economy/shipyard/ShipFittingBuildWindow.h"
#include "windows/economy/shipyard/ShipFittingWindow.h"
#include "windows/economy/shipyard/ShipUpgradeWindow.h"

namespace Com::Brenmoor::Talvane::Windows::Shipyard {
namespace {

/// The veteran's shipyard. The destroyer in the first fleet's third place has every weapon slot full, one fitting of
/// two, and an empty rigging and cell; the corvette in the hangar is one CPU point under its limit.
class ShipyardJourney : public JourneyTest {
protected:
    Ref<Fleets::FleetWindow> OpenFleets() {
        player.Tap(ModuleLabel("Fleet Bay", *sandbox.world.FindAccount("Ann"), ModuleType::ShipYard));
        return player.WaitFor<Fleets::FleetWindow>();
    }

    Fleets::FleetShipItem& Place(std::size_t fleet, std::size_t place) {
        return *player.Find<Fleets::FleetWindow>()->hangerList->All().at(fleet)->shipItems.at(place);
    }

    /// Through the inspector's refit button, as a player does.
    Ref<ShipFittingBuildWindow> OpenFitting(std::size_t fleet, std::size_t place) {
        player.Tap(Place(fleet, place).containerInput);
        player.Tap(player.WaitFor<ShipInspectorPopup>()->editButton);
        player.WaitFor<ShipFittingWindow>();
        editor = player.WaitFor<ShipFittingBuildWindow>();
        return editor;
    }

    /// The equipment's tile of an item, scrolled into reach.
    ItemDisplay& Tile(const std::string& id) {
        const auto find = [&]() -> Ref<ItemDisplay> {
            for (const Ref<ItemDisplay>& tile : editor->inventoryList->AllItems()) {
                if (tile->Id() == id) {
                    return tile;
                }
            }
            return nullptr;
        };
        for (int turn = 0; find() && !player.CanTap(find()->Object()) && turn < 8; ++turn) {
            player.TurnWheel(player.PositionOf(editor->inventoryList->Object()), -1);
            player.Wait(0.5);
        }
        const Ref<ItemDisplay> tile = find();
        EXPECT_TRUE(tile) << id << " is not listed";
        return *tile;
    }

    void DragItem(const std::string& id, SceneObject& slot, const std::function<void()>& midway = {}) {
        player.Drag(InReach(Tile(id).Object()), slot, midway);
    }

    /// A tile of the inventory's list, which is scrolled, down and then up, until the tile can be reached.
    SceneObject& InReach(SceneObject& tile) {
        for (const float notches : {-2.0F, 4.0F}) {
            if (player.CanTap(tile)) {
                break;
            }
            player.TurnWheel(player.PositionOf(editor->inventoryList->Object()), notches);
            player.Wait(1);
        }
        return tile;
    }

    HardpointDisplay& Weapon(std::size_t slot) const { return *editor->weaponHardpoints.at(slot); }
    HardpointDisplay& Fitting(std::size_t slot) const { return *editor->fittingHardpoints.at(slot); }

    MessageDictionary LastBuild() const { return sandbox.station.Received(Opcode::BuildShip).back(); }
    std::size_t Sent(Opcode opCode) const { return sandbox.station.Received(opCode).size(); }

    /// The first of the stored subsystems, which come after the items.
    Ref<SubsystemDisplay> FirstStoredSubsystem() {
        const Ref<SubsystemDisplay> stored = editor->inventoryList->AllSubsystems().front();
        InReach(stored->Object());
        return stored;
    }

    /// Ann, her fleets whole: a ship is refitted only in a fleet that is, and how hers came out of their latest
    /// battles is her own.
    Sandbox::Account& ann = [this]() -> Sandbox::Account& {
        Sandbox::Account& veteran = Remember();
        MendFleets(veteran, {0, 1, 2});
        return veteran;
    }();
    Ref<ShipFittingBuildWindow> editor;
};

using NewPlayerShipyard = JourneyTest;

} // namespace

TEST_F(ShipyardJourney, AShipIsFittedByHandAndBuilt) {
    StartAtHome();
    OpenFleets();
    OpenFitting(0, 2);
    const int shipId = editor->WorkingShip()._id;
    EXPECT_EQ(editor->WorkingShip()._id, ann.station.GetFleet(0)->ships.at(2)->_id);
    // What the veteran had fitted: the first weapon is replaced below, the fittings gain one.
    const std::vector<std::string> fitted = editor->WorkingShip().hardpoints;
    const std::string replaced = fitted.front();
    const std::int64_t held = ann.station.inventory.CountOf(replaced);
    EXPECT_EQ(editor->buildButton->CurrentState(), GenericButton::State::Disabled) << "nothing changed yet";
    // Nothing to clear from the empty rigging and cell, nor from the locked cell.
    EXPECT_FALSE(player.CanTap(editor->riggingDisplay->clearButton->Object()));
    EXPECT_FALSE(player.CanTap(editor->cellDisplays.at(0)->clearButton->Object()));
    EXPECT_FALSE(player.CanTap(editor->cellDisplays.at(1)->clearButton->Object()));
    player.Screenshot("fitting");

    // A fitting into the free slot, while the station changes under the finger and the list is made anew.
    DragItem("armorm1c", Fitting(1).Object(), [&] {
        sandbox.station.PushChanges();
        player.Wait(0.1);
        player.Screenshot("fitting-drag");
    });
    EXPECT_EQ(Fitting(1).newItem, "armorm1c");
    EXPECT_EQ(editor->GetRemaining("armorm1c"), ann.station.inventory.CountOf("armorm1c") - 1);

    DragItem("rigdarr", editor->riggingDisplay->Object());
    EXPECT_EQ(editor->riggingDisplay->newItem->_id, "rigdarr");
    EXPECT_EQ(editor->riggingDisplay->newItem->durability, 100);

    // The hull has one cell: the second place is locked and takes nothing.
    DragItem("celdreu", editor->cellDisplays.at(1)->Object());
    EXPECT_FALSE(editor->cellDisplays.at(1)->newItem);
    DragItem("celdreu", editor->cellDisplays.at(0)->Object());
    EXPECT_EQ(editor->cellDisplays.at(0)->newItem->_id, "celdreu");

    const Ref<SubsystemDisplay> stored = FirstStoredSubsystem();
    const Subsystem chosen = *stored->subsystem;
    player.Drag(stored->Object(), editor->subsystemDisplay->Object());
    EXPECT_EQ(editor->subsystemDisplay->subsystem, chosen);

    // Cleared again, and put back.
    player.Tap(Fitting(1).clearButton);
    EXPECT_FALSE(Fitting(1).newItem);
    player.Tap(editor->subsystemClearButton);
    EXPECT_FALSE(editor->subsystemDisplay->subsystem);
    EXPECT_FALSE(player.CanTap(editor->subsystemClearButton->Object()));
    DragItem("armorm1c", Fitting(1).Object());
    player.Drag(FirstStoredSubsystem()->Object(), editor->subsystemDisplay->Object());

    // Replacing a fitted weapon warns once that it will be destroyed.
    DragItem("vulcancannonm2u", Weapon(0).Object());
    EXPECT_EQ(Weapon(0).newItem, "vulcancannonm2u");
    ASSERT_EQ(editor->buildButton->CurrentState(), GenericButton::State::Enabled);
    player.Tap(editor->buildButton);
    player.WaitForText("destroyed if replaced");
    player.Tap("Cancel");
    EXPECT_EQ(Sent(Opcode::BuildShip), 0) << "the warning was turned down";
    player.Tap(editor->buildButton);
    player.Tap("Accept");

    const MessageDictionary order = LastBuild();
    EXPECT_EQ(order.Required<int>("ship_id"), shipId);
    std::vector<std::string> equipment = fitted;
    equipment.front() = "vulcancannonm2u";
    equipment.emplace_back("armorm1c");
    EXPECT_EQ(order.Item("equipment").ToStringList(), equipment) << "weapons, then fittings";
    EXPECT_EQ(order.Required<ShipRigging>("rigging"), (ShipRigging{"rigdarr", 100}));
    EXPECT_TRUE(order.Optional<Subsystem>("subsystem"));

    // The build makes the fleet busy, which closes the window and leads on to the fleets.
    player.WaitUntilGone<ShipFittingWindow>();
    player.WaitFor<Fleets::FleetWindow>();
    const Shared<Ship> refitted = ann.station.GetShip(shipId);
    EXPECT_EQ(std::ranges::count(refitted->hardpoints, replaced), std::ranges::count(equipment, replaced))
        << "destroyed, not stored";
    EXPECT_EQ(ann.station.inventory.CountOf(replaced), held);
}

TEST_F(ShipyardJourney, AnswersForAClosedEditorTouchNothingAndTheWarningComesOnce) {
    StartAtHome();
    OpenFleets();
    OpenFitting(0, 0);
    player.Tap(Weapon(0).clearButton);
    player.Tap(editor->buildButton);
    player.WaitForText("destroyed if replaced");
    // The back button takes the question away unanswered, and then the window; nothing is built.
    player.Back();
    player.Wait(0.5);
    EXPECT_FALSE(player.Sees("destroyed if replaced"));
    ASSERT_TRUE(player.Find<ShipFittingWindow>()) << "the question went first";
    player.Back();
    player.WaitUntilGone<ShipFittingWindow>();
    EXPECT_EQ(Sent(Opcode::BuildShip), 0);
    EXPECT_FALSE(ShipFittingBuildWindow::hasBeenWarnedAboutLosingEquipment);

    // The window is left while the build is on its way, and its answer comes to nothing.
    OpenFleets();
    OpenFitting(0, 0);
    player.Tap(Weapon(0).clearButton);
    sandbox.station.StaySilent(Opcode::BuildShip);
    player.Tap(editor->buildButton);
    player.Tap("Accept");
    EXPECT_EQ(editor->buildButton->CurrentState(), GenericButton::State::Disabled) << "while the build is sent";
    player.Back();
    player.WaitUntilGone<ShipFittingWindow>();
    sandbox.station.Resume(Opcode::BuildShip);
    player.Wait(0.5);
    EXPECT_EQ(Sent(Opcode::BuildShip), 1);

    // Asked once a run: the next replacement is sent at once, and a refusal is shown with the button back on. The first
    // fleet is busy with the build above.
    sandbox.station.Refuse(Opcode::BuildShip, {600, "The yard is busy"});
    OpenFleets();
    player.TurnWheel({640, 360}, -6);
    player.Wait(1);
    OpenFitting(2, 0);
    player.Tap(Weapon(0).clearButton);
    player.Tap(editor->buildButton);
    player.WaitForText("The yard is busy");
    EXPECT_FALSE(player.Sees("destroyed if replaced"));
    player.Tap("Accept");
    EXPECT_EQ(editor->buildButton->CurrentState(), GenericButton::State::Enabled);
}

TEST_F(ShipyardJourney, TheCpuLimitHolds) {
    // Into the reserve's last place, where the inspector offers a refit.
    for (const auto& [id, ship] : ann.station.fleetBay.ships) {
        if (ship->hull == "predator3" && ship->fleet < 0) {
            ship->fleet = 3;
            ship->fleetIndex = 2;
        }
    }
    StartAtHome();
    OpenFleets();
    player.TurnWheel({640, 360}, -6);
    player.Wait(1);
    OpenFitting(3, 2);
    const Ship& ship = editor->WorkingShip();
    ASSERT_EQ(ship.CurrentCpu(), ship.MaxCpu() - 1);
    EXPECT_FALSE(editor->IsOverCPU());

    // Any fitting takes it over the limit: the build stays off and the figure turns red.
    DragItem("armorm1c", Fitting(1).Object());
    EXPECT_EQ(Fitting(1).newItem, "armorm1c");
    EXPECT_TRUE(editor->IsOverCPU());
    EXPECT_EQ(editor->buildButton->CurrentState(), GenericButton::State::Disabled);
    EXPECT_LT(editor->statsArea->cpuStats->Color().b, 1);

    player.Tap(Fitting(1).clearButton);
    EXPECT_FALSE(editor->IsOverCPU());
    EXPECT_FLOAT_EQ(editor->statsArea->cpuStats->Color().b, 1);
    // An empty slot has nothing to clear.
    EXPECT_FALSE(player.CanTap(Fitting(1).clearButton->Object()));

    // Let go over a slot's button, which takes the release: the drag ends with nothing dropped, so the slot keeps
    // what it held rather than the other fitting.
    DragItem("armorm1c", Fitting(1).Object());
    DragItem("shieldm2u", Fitting(1).clearButton->Object());
    EXPECT_EQ(Fitting(1).newItem, "armorm1c");
    EXPECT_FALSE(editor->dragIcon->Object().IsActiveSelf());
}

TEST_F(ShipyardJourney, ASwappedSubsystemTradesPlacesWithTheFittedOne) {
    StartAtHome();
    OpenFleets();
    OpenFitting(0, 0);
    const Subsystem fitted = *editor->subsystemDisplay->subsystem;
    const auto listed = [&] {
        std::vector<Subsystem> shown;
        for (const Ref<SubsystemDisplay>& tile : editor->inventoryList->AllSubsystems()) {
            shown.push_back(*tile->subsystem);
        }
        return shown;
    };
    const std::vector<Subsystem> stored = listed();
    ASSERT_EQ(stored.size(), 1U) << "only the battleship's own class is offered";

    player.Drag(FirstStoredSubsystem()->Object(), editor->subsystemDisplay->Object());
    EXPECT_EQ(editor->subsystemDisplay->subsystem, stored.front());
    EXPECT_EQ(listed(), std::vector<Subsystem>{fitted});
    EXPECT_EQ(editor->buildButton->CurrentState(), GenericButton::State::Enabled);

    player.Tap(editor->subsystemClearButton);
    EXPECT_EQ(listed(), (std::vector<Subsystem>{stored.front(), fitted}));
}

TEST_F(ShipyardJourney, EquipmentBeyondTheSlotsIsLeftOut) {
    ann.station.GetFleet(0)->ships.at(2)->hardpoints.assign(8, "pulsecannonm1c");
    StartAtHome();
    OpenFleets();
    OpenFitting(0, 2);
    for (std::size_t slot = 0; slot < editor->weaponHardpoints.size(); ++slot) {
        EXPECT_EQ(Weapon(slot).Object().IsActiveSelf(), slot < 3) << slot;
        EXPECT_EQ(Weapon(slot).oldItem, "pulsecannonm1c") << "dealt while there were slots: " << slot;
    }
    EXPECT_EQ(editor->WorkingShip().hardpoints, std::vector<std::string>(3, "pulsecannonm1c"));
}

TEST_F(ShipyardJourney, AHullIsBoughtForAnEmptyPlace) {
    StartAtHome();
    OpenFleets();
    player.TurnWheel({640, 360}, -6);
    player.Wait(1);
    player.Tap(Place(3, 0).containerInput);
    const Ref<BuildShipWindow> list = player.WaitFor<BuildShipWindow>();
    player.Wait(0.5);
    player.Screenshot("build-ship-list");
    EXPECT_EQ(list->FleetId(), 3);

    const auto rows = list->shipItemList->All();
    const auto predator =
        std::ranges::find_if(rows, [](const auto& row) { return row->definition()->_id == "predator"; });
    ASSERT_NE(predator, rows.end());
    player.Tap((*predator)->buildButton);
    const Ref<ShipBuildWindow> build = player.WaitFor<ShipBuildWindow>();
    player.Screenshot("build-ship");
    EXPECT_TRUE(build->upgradeArea->unlockedContainer->IsActiveSelf());

    player.Tap(build->upgradeArea->requirementsButton);
    player.WaitFor<RequirementsPopup>();
    player.Back();
    player.WaitUntilGone<RequirementsPopup>();

    player.Tap(build->upgradeArea->buildButton);
    player.WaitFor<Fleets::FleetWindow>();
    const MessageDictionary order = LastBuild();
    EXPECT_EQ(order.Required<int>("fleet_id"), 3);
    EXPECT_EQ(order.Required<int>("ship_id"), 0);
    EXPECT_EQ(order.Required<std::string>("hull"), "predator");
}

TEST_F(ShipyardJourney, AHullThatNeedsOnlyResearchIsListedFirstOfItsClassAndShowsItsLock) {
    ann.station.research.Set("corvettes", 1);
    StartAtHome();
    OpenFleets();
    player.TurnWheel({640, 360}, -6);
    player.Wait(1);
    player.Tap(Place(3, 1).containerInput);
    const Ref<BuildShipWindow> list = player.WaitFor<BuildShipWindow>();
    const auto rows = list->shipItemList->All();
    EXPECT_EQ(rows.at(0)->definition()->_id, "xenoca") << "needs only research, which counts as module level -1";
    EXPECT_EQ(rows.at(1)->definition()->_id, "predator") << "needs the shipyard at level index 1";
    EXPECT_TRUE(Strings::Contains(rows.at(0)->requirementText->Text(), " 3</color>"));

    player.Tap(rows.at(0)->buildButton);
    const Ref<ShipBuildWindow> build = player.WaitFor<ShipBuildWindow>();
    EXPECT_TRUE(build->upgradeArea->lockedContainer->IsActiveSelf());
    player.Tap(build->upgradeArea->requirementsButton);
    player.WaitFor<RequirementsPopup>();
    player.Back();

    // Its own close goes back to the list, and the list's to the fleets.
    player.Tap(build->closeButton);
    player.WaitFor<BuildShipWindow>();
    player.Tap(player.Find<BuildShipWindow>()->closeButton);
    player.WaitFor<Fleets::FleetWindow>();
}

TEST_F(ShipyardJourney, AHullIsUpgradedFromTheFittingWindow) {
    const std::string hull = StartAtHome().station.GetFleet(0)->ships.at(2)->hull;
    OpenFleets();
    OpenFitting(0, 2);
    player.Tap(editor->upgradeButton);
    const Ref<ShipUpgradeWindow> upgrade = player.WaitFor<ShipUpgradeWindow>();
    player.Screenshot("ship-upgrade");
    EXPECT_TRUE(player.Sees("Armor: "));

    player.Tap(upgrade->upgradeArea->requirementsButton);
    player.WaitFor<RequirementsPopup>();
    player.Back();
    player.WaitUntilGone<RequirementsPopup>();

    player.Tap(upgrade->upgradeArea->buildButton);
    player.WaitUntilGone<ShipUpgradeWindow>();
    const MessageDictionary order = sandbox.station.Received(Opcode::UpgradeShip).back();
    const auto& upgrades = sandbox.world.codex->shipUpgradeDefinitions;
    const auto next = std::ranges::find_if(upgrades, [&](const auto& upgrade) { return upgrade->oldHull == hull; });
    ASSERT_NE(next, upgrades.end()) << hull;
    EXPECT_EQ(order.Required<std::string>("upgrade_id"), (*next)->newHull);
    // The fitting window opened again, and closed at once for the busy fleet.
    player.WaitFor<Fleets::FleetWindow>();
}

TEST_F(ShipyardJourney, TheFittingWindowWorksInSpanishOnTheNarrowestScreen) {
    Display::SetSize(1280, 1024);
    StartAtHome();
    OpenFleets();
    Translation::SetCurrentLanguage("ES");
    player.Back();
    OpenFleets();
    OpenFitting(0, 0);
    player.Screenshot("fitting-5x4-es");
    // The figures and the build time read in Spanish too.
    EXPECT_TRUE(player.Sees("ESCUDO: "));
    EXPECT_TRUE(player.Sees("Daño de energía: "));
    EXPECT_TRUE(player.Sees("0 s"));
    EXPECT_FALSE(player.Sees("sec"));
    EXPECT_TRUE(player.CanTap(editor->buildButton->Object()));
    EXPECT_TRUE(player.CanTap(Weapon(0).clearButton->Object()));
}

TEST_F(NewPlayerShipyard, ClosingTheFittingWindowLeadsANewPlayerToTheGalaxyUntilTheTutorialRegionWasSeen) {
    Remember("Bonnie", Sandbox::AccountKind::NewPlayer);
    Preferences::Remove("Tutorial_ViewTutRegion");
    StartAtHome();
    const auto refitAndClose = [&] {
        player.Tap("Fleet Bay (1)");
        player.Tap(player.WaitFor<Fleets::FleetWindow>()->hangerList->All().at(0)->shipItems.at(0)->containerInput);
        player.Tap(player.WaitFor<ShipInspectorPopup>()->editButton);
        player.Tap(player.WaitFor<ShipFittingWindow>()->closeButton);
        player.WaitUntilGone<ShipFittingWindow>();
    };
    refitAndClose();
    player.WaitFor<Maps::MapView>();
    EXPECT_FALSE(player.Find<Fleets::FleetWindow>());

    Preferences::SetInt("Tutorial_ViewTutRegion", 1);
    player.Tap("Station");
    player.WaitUntil("the home view", WorldController::IsViewingHome);
    refitAndClose();
    player.WaitFor<Fleets::FleetWindow>();
}

} // namespace Com::Brenmoor::Talvane::Windows::Shipyard
