/*
 * Plays through the fleet bay as a user would, with taps, drags, wheel turns and key presses, and
 * then checks two sides: what the window's controls show, and what the sandboxed station holds or
 * was asked to do. The usual path is to arrange the account, call Open, which fills the shared
 * window that the Card and Slot lookups depend on, then act, wait and assert. Account edits made
 * before Open are there when the window loads, while direct edits made afterwards need PushChanges
 * to reach the client. Fleets, places and rows are counted from zero, so fleet 1 is the second
 * card.
 */
#include "windows/economy/fleets/FleetWindow.h"

#include "client/managers/PlayerStatusManager.h"
#include "engine/input/SoftKeyboard.h"
#include "engine/render/Display.h"
#include "model/station/Station.h"
#include "support/journeys/JourneyTest.h"
#include "ui/controls/TimerCollectDisplay.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/input/ScrollingArea.h"
#include "ui/input/TextInputElement.h"
#include "ui/items/ShipIcon.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/Translation.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"
#include "windows/economy/fleets/FleetFormationIcon.h"
#include "windows/economy/fleets/FleetFormationPopup.h"
#include "windows/economy/fleets/FleetHangerList.h"
#include "windows/economy/fleets/FleetRepairPanel.h"
#include "windows/economy/fleets/FleetShipItem.h"
#include "windows/economy/fleets/FleetSkillsItem.h"
#include "windows/economy/fleets/FleetSkillsView.h"
#include "windows/economy/fleets/SelectFleetFromHangerWindow.h"
#include "windows/economy/fleets/ShipHangerView.h"
#include "windows/economy/ships/ScrapShipWindow.h"
#include "windows/economy/ships/ShipInspectorPopup.h"

namespace Com::Brenmoor::Talvane::Windows::Fleets {
namespace {

/// The veteran's first fleet is whole and full, and the second damaged.
class FleetBay : public JourneyTest {
protected:
    // Has to run before Card, Slot or InspectHangarShip, since they dereference window without
    // checking it. It goes through Ann's module label, so a test for another account has to open
    // the window itself.
    void Open() {
        StartAtHome();
        player.Tap(ModuleLabel("Fleet Bay", ann, ModuleType::ShipYard));
        window = player.WaitFor<FleetWindow>();
        player.Wait(0.2);
    }

    // Looks the card up again on every call, and at() throws for an index the list lacks, so a
    // missing card fails the test instead of reading past the end.
    FleetScrollItem& Card(std::size_t fleet) const { return *window->hangerList->All().at(fleet); }
    // A slot exists whether or not a ship stands in it; test HeldShip() before using it where the
    // place may be empty.
    FleetShipItem& Slot(std::size_t fleet, std::size_t place) const { return *Card(fleet).shipItems.at(place); }

    /// Keeps the finger on the target while the list scrolls under it.
    void DragShip(FleetShipItem& from, FleetShipItem& to) {
        Press(player.PositionOf(from.Object()));
        // The target's position is read again on each of the three frames, because a value taken
        // before the loop would go stale as soon as the list scrolled.
        for (int frame = 0; frame < 3; ++frame) {
            MovePointer(player.PositionOf(to.Object()));
        }
        Release();
        // Callers assert right after this returns, so the wait is what gives the request and its
        // reply time to arrive.
        player.Wait(0.5);
    }

    // Works on the account, not on the window: call it before Open, or follow it with PushChanges
    // as the refusal test does.
    void MendSecondFleet() { MendFleets(ann, {1}); }

    // Starts from an open fleet window and leaves the inspector on top of the hangar. The place is
    // an index into the hangar's own list, not a slot of a fleet.
    Ref<ShipInspectorPopup> InspectHangarShip(std::size_t place) {
        player.Tap(window->hangerButton);
        player.Tap(player.WaitFor<ShipHangerView>()->Places().at(place));
        return player.WaitFor<ShipInspectorPopup>();
    }

    // The first row is the damage skill, which is why tests that press its button read the result
    // from DamageSkill().
    Ref<FleetSkillsItem> OpenFirstSkill() {
        player.Tap(window->skillsButton);
        return player.WaitFor<FleetSkillsView>()->Rows().front();
    }

    // A running total for the test, not a count since the last call. Comparing it with 0 proves
    // that a gesture stayed on the client, which the look of the window alone could not show.
    std::size_t Sent(Opcode opCode) const { return sandbox.station.Received(opCode).size(); }
    // Reads the client's copy of the station, while ann.station is the server's side. The two may
    // differ during a press: the client can already show level 5 while no SetSkills request has
    // been sent.
    static int DamageSkill() { return StationManager::station->skills.GetLevel(SkillType::AllDamage); }

    /// Ann, her first and third fleets whole as the windows' layout expects, her second as it came out of her latest
    /// battle.
    Sandbox::Account& ann = [this]() -> Sandbox::Account& {
        Sandbox::Account& veteran = Remember();
        MendFleets(veteran, {0, 2});
        return veteran;
    }();
    Ref<FleetWindow> window;
};

} // namespace

TEST_F(FleetBay, ASecondVeteransFleetsAreNamedBoostedAndFilledTheirOwnWay) {
    // Cora registers after Ann and opens her fleet bay.
    Sandbox::Account& cora = Remember("Cora");
    // Open() is not used here because it would look for the module through Ann's account instead
    // of Cora's.
    StartAtHome();
    player.Tap(ModuleLabel("Fleet Bay", cora, ModuleType::ShipYard));
    window = player.WaitFor<FleetWindow>();
    player.Wait(0.5);
    EXPECT_TRUE(player.Sees(cora.station.fleetBay.fleets.at(0)->name));
    // This check relies on the two veterans' fleets having different names; a name they shared
    // would fail it even with the right account on screen.
    for (const auto& fleet : ann.station.fleetBay.fleets) {
        EXPECT_FALSE(player.Sees(fleet->name)) << fleet->name;
    }
    player.Screenshot("second-veteran-fleets");
}

TEST_F(FleetBay, AnEmptyFleetAsksForShipsUntilOneJoinsIt) {
    Open();
    ASSERT_TRUE(Card(3).Fleet()->IsEmpty());
    EXPECT_TRUE(Card(3).readyContainer->IsActiveSelf());
    EXPECT_EQ(Card(3).readyText->Text(), "Add ships to launch");
    EXPECT_EQ(Card(0).readyText->Text(), "Ready to launch");
    // The texts above were read straight from the controls, which works for a card outside the
    // view. The list is scrolled down before asking what the player sees.
    player.TurnWheel({640, 360}, -12);
    player.Wait(2);
    EXPECT_TRUE(player.Sees("Add ships to launch"));
    player.Screenshot("fleet-empty");

    // The ship is moved on the server's side instead of by a drag, so the card has to react to a
    // pushed update. Fleet and index are both set before the push, so the client receives one
    // complete move.
    const Shared<Ship> ship = ann.station.GetShip(Slot(0, 2).HeldShip()->_id);
    ship->fleet = 3;
    ship->fleetIndex = 0;
    sandbox.station.PushChanges();
    player.WaitUntil("the ship in the fourth fleet", [&] { return !Card(3).Fleet()->IsEmpty(); });
    EXPECT_EQ(Card(3).readyText->Text(), "Ready to launch");
}

TEST_F(FleetBay, AShipIsDraggedIntoAnotherFleet) {
    MendSecondFleet();
    Open();
    const int shipId = Slot(0, 0).HeldShip()->_id;
    // Dropping a ship on its own slot must not send a move.
    DragShip(Slot(0, 0), Slot(0, 0));
    EXPECT_EQ(Sent(Opcode::ChangeShipFleet), 0);
    // A press and release on one slot amounts to a tap, and a tap on a ship opens its inspector.
    // Back is pressed before the next drag, which needs the cards uncovered.
    player.Back();

    DragShip(Slot(0, 0), Slot(1, 2));
    EXPECT_EQ(Slot(1, 2).HeldShip()->_id, shipId);
    EXPECT_EQ(ann.station.GetShip(shipId)->fleet, 1);
    EXPECT_FALSE(window->hangerList->dragIcon->Object().IsActiveSelf());
}

TEST_F(FleetBay, AShipDraggedSlowlyLandsWhereItIsLetGoAndTheListStaysPut) {
    MendSecondFleet();
    Open();
    const int shipId = Slot(0, 0).HeldShip()->_id;
    const Vector2 scrolled = window->hangerList->scrollingArea->ScrollPositionMulti();
    // Both positions are taken once, unlike in DragShip: the list is expected to stay still, so
    // the target must still be there when the finger arrives.
    const Vector2 from = player.PositionOf(Slot(0, 0).Object());
    const Vector2 to = player.PositionOf(Slot(1, 2).Object());
    // Out sideways along the first card, then down to the target, over a second and a half, and a rest before letting
    // go, as a hand moves.
    const Vector2 aside{to.x, from.y};
    Press(from);
    // Counting from 1 to 40 makes the last step 40 / 40 = 1, so the finger ends exactly on the
    // corner where the second leg begins. The float divisor matters, as integer division would
    // give 0 until the last frame.
    for (int frame = 1; frame <= 40; ++frame) {
        MovePointer(Lerp(from, aside, frame / 40.0F));
    }
    for (int frame = 1; frame <= 35; ++frame) {
        MovePointer(Lerp(aside, to, frame / 35.0F));
    }
    Step(15);
    Release();
    player.Wait(0.5);

    // Compared exactly, without a tolerance, so even a slight scroll during the drag fails the
    // test.
    EXPECT_EQ(window->hangerList->scrollingArea->ScrollPositionMulti(), scrolled);
    EXPECT_EQ(ann.station.GetShip(shipId)->fleet, 1);
    EXPECT_EQ(Slot(1, 2).HeldShip()->_id, shipId);
}

TEST_F(FleetBay, TheBackButtonClosesTheConfirmFirstAndTheConfirmGoesWithItsWindow) {
    Open();
    player.Tap(window->skillsButton);
    player.Tap(player.WaitFor<FleetSkillsView>()->resetButton);
    player.WaitForText("Reset Skill Points?");
    player.Screenshot("confirm-over-window");

    // The first Back may take away the question but not the window beneath it, whose reset button
    // is tapped again next.
    player.Back();
    EXPECT_FALSE(GenericPopup::IsOpen());
    EXPECT_TRUE(window);
    player.Tap(player.Find<FleetSkillsView>()->resetButton);
    player.Tap("Accept");
    EXPECT_EQ(Sent(Opcode::ResetSkills), 1);

    player.Tap(player.Find<FleetSkillsView>()->resetButton);
    player.WaitForText("Reset Skill Points?");
    // As a battle link or a toast would, while the question is up.
    GameWindowController::OpenFleet(-1);
    player.Wait(0.2);
    EXPECT_FALSE(GenericPopup::IsOpen());
    // One Back is enough to close the window only if the question has already gone; otherwise the
    // press would be spent on the question.
    player.Back();
    player.WaitUntilGone<FleetWindow>();
}

TEST_F(FleetBay, ADamagedAbsentOrLockedFleetTakesNoShip) {
    Open();
    player.Screenshot("fleets");
    // The count of moves is never reset, so it must stay at 0 through all three calls, and the
    // text passed in tells which state let a ship through. Scrolling to the top first brings the
    // first two cards back within reach of the drag.
    const auto expectRefused = [&](const char* why) {
        sandbox.station.PushChanges();
        player.Wait(0.1);
        window->ScrollToTop();
        DragShip(Slot(0, 0), Slot(1, 0));
        EXPECT_EQ(Sent(Opcode::ChangeShipFleet), 0) << why;
    };
    expectRefused("damaged");

    // The previous reason for refusal is removed before the next is set up. Were the fleet still
    // damaged, the absent case would pass without testing absence; clearing the status before the
    // locked case serves the same end.
    MendSecondFleet();
    PlayerStatusManager::SetStatus({.regionFleetStatus = RegionFleetStatus{.stationFleetId = 1}});
    expectRefused("absent");
    EXPECT_TRUE(Card(1).spaceContainer->IsActiveSelf());

    PlayerStatusManager::SetStatus({});
    ann.station.modules = {{ModuleType::ControlCenter, 0}, {ModuleType::ShipYard, 0}};
    expectRefused("locked");
    EXPECT_TRUE(Card(1).lockedContainer->IsActiveSelf());
}

TEST_F(FleetBay, AccentedLettersTypedOneAtATimeReachTheFleetsName) {
    Open();
    player.Tap(*Card(0).nameText);
    // The length is read once, before the first press. Checking a rising counter against the
    // shrinking text would stop about halfway and leave part of the old name.
    for (std::size_t left = SoftKeyboard::Text().size(); left > 0; --left) {
        player.PressKey(Key::Backspace);
    }
    // Accented letters take more than one byte in UTF-8, so input handled byte by byte would spoil
    // this name while a plain ASCII one would pass.
    player.TypeLetters("Épée Niño");
    player.PressKey(Key::Enter);
    EXPECT_EQ(ann.station.fleetBay.fleets[0]->name, "Épée Niño");
}

TEST_F(FleetBay, ACardBuildsItsLevelAndBoostTextsOnlyWhenTheyChange) {
    Open();
    BaseTextDisplay& level = *Card(0).levelProgressText;
    BaseTextDisplay& boost = *Card(0).slotBonus;
    // The planted text works as a marker: a card that rewrote its labels on every frame would
    // replace it within the second that follows.
    level.SetText("unchanged");
    boost.SetText("unchanged");
    player.Wait(1);
    EXPECT_EQ(level.Text(), "unchanged");
    EXPECT_EQ(boost.Text(), "unchanged");

    // Shows the other half of the rule: once the experience really changes, the card has to
    // replace the marker with a text of its own.
    ann.station.fleetBay.fleets[0]->exp += 1000;
    sandbox.station.PushChanges();
    player.WaitUntil("the new experience", [&] { return level.Text() != "unchanged"; });
    EXPECT_THAT(level.Text(), testing::HasSubstr("Skill Points +"));
}

TEST_F(FleetBay, AFleetIsRenamedAndRegrouped) {
    Open();
    player.Fill(*Card(0).nameText, "Home Guard");
    EXPECT_EQ(ann.station.fleetBay.fleets[0]->name, "Home Guard");
    EXPECT_EQ(Sent(Opcode::RenameFleet), 1);

    player.Tap(Card(0).fleetFormationIcon);
    const Ref<FleetFormationPopup> popup = player.WaitFor<FleetFormationPopup>();
    player.Screenshot("fleet-formation");
    player.Tap(popup->formations[1]);
    // The reference turns false once the popup is gone, so this checks that choosing a formation
    // also closes the popup.
    EXPECT_FALSE(popup);
    EXPECT_EQ(ann.station.fleetBay.fleets[0]->formation, (std::vector<Vector2>{{0, 0.45F}, {0, 0}, {0, -0.45F}}));
}

TEST_F(FleetBay, ADamagedFleetIsRepairedWithoutTheListMoving) {
    Open();
    player.TurnWheel({640, 360}, -2);
    player.Wait(2);
    const float scrolled = window->scrollingArea->ScrollPositionMulti().y;
    // Without a real scroll offset, the later checks that the position is unchanged would pass
    // trivially at the top of the list.
    ASSERT_GT(scrolled, 0);

    player.Tap(Card(1).damagedContainer->repairButton);
    player.Screenshot("fleets-repairing");
    EXPECT_TRUE(Card(1).IsFleetUnderRepair());
    player.Tap(Card(1).timeDisplay->button);
    player.Wait(0.1);

    EXPECT_TRUE(Card(1).readyContainer->IsActiveSelf());
    EXPECT_EQ(Slot(1, 1).repairText->Text(), "100%");
    EXPECT_NEAR(window->scrollingArea->ScrollPositionMulti().y, scrolled, 0.01);

    // Closing and reopening checks that the scroll position outlives the window. The new window is
    // read directly from WaitFor, as the member still refers to the closed one.
    player.Back();
    player.Tap(ModuleLabel("Fleet Bay", ann, ModuleType::ShipYard));
    EXPECT_NEAR(player.WaitFor<FleetWindow>()->scrollingArea->ScrollPositionMulti().y, scrolled, 0.01);
}

TEST_F(FleetBay, ADoubleClickOnRepairStartsItWithoutPayingToFinishIt) {
    // Hit hard enough that hurrying the repair costs credits.
    const Shared<StationFleet> hit = ann.station.GetFleet(1);
    for (const Shared<Ship>& ship : hit->ships) {
        ship->repair = 70;
    }
    const int credits = ann.station.inventory.CountOf("credits");
    Open();
    player.TurnWheel({640, 360}, -2);
    player.Wait(2);
    // The speed-up comes up over the top right of the button.
    const Rect repair = Screen::RectOf(Card(1).damagedContainer->repairButton->Object()).value();
    // The size is scaled per axis: on a button 100 wide and 40 high the click lands 80 across and
    // 34 up from the minimum corner.
    const Vector2 click = repair.min + repair.Size() * Vector2(0.8F, 0.85F);
    player.DoubleTapAt(click);
    // These conditions give the test its meaning: the first click must have started the repair,
    // and the speed-up must now lie under the same point at a price above zero. Otherwise
    // unchanged credits would prove nothing about the second click.
    ASSERT_TRUE(Card(1).IsFleetUnderRepair());
    ASSERT_TRUE(Screen::RectOf(Card(1).timeDisplay->button->Object()).value().Contains(click));
    EXPECT_GT(Card(1).timeDisplay->CreditCost(), 0);
    player.Wait(0.2);
    EXPECT_EQ(Sent(Opcode::CollectProduction), 0);
    EXPECT_EQ(ann.station.inventory.CountOf("credits"), credits);

    player.Wait(0.3);
    // A separate, later tap on the same control does pay, so the protection against a double click
    // must not leave the button dead.
    player.Tap(Card(1).timeDisplay->button);
    player.Wait(0.1);
    EXPECT_TRUE(Card(1).readyContainer->IsActiveSelf());
    EXPECT_LT(ann.station.inventory.CountOf("credits"), credits);
}

TEST_F(FleetBay, ShipsAndFormationsThatDoNotFitTheCardAreLeftOut) {
    // Index 7 lies beyond the card's slots, and the formation is cut to a single position. The
    // window has to open regardless, leaving place 0 empty and still showing the ship at place 1,
    // which no longer has a formation position.
    ann.station.GetFleet(0)->ships[0]->fleetIndex = 7;
    ann.station.fleetBay.fleets[0]->formation.resize(1);
    Open();

    EXPECT_FALSE(Slot(0, 0).HeldShip());
    EXPECT_TRUE(Slot(0, 1).HeldShip());
}

TEST_F(FleetBay, SkillPointsAreSpentByHoldingAndBoughtBack) {
    Open();
    const Ref<FleetSkillsItem> skill = OpenFirstSkill();
    player.Screenshot("fleet-skills");
    // The skill starts at level 4: the tap makes it 5, and holding for 0.6 seconds adds two more,
    // giving 7. These levels are read from the server's side, so the raises must have been sent as
    // well as shown.
    player.Tap(skill->incrementButton);
    EXPECT_EQ(ann.station.skills.GetLevel(SkillType::AllDamage), 5);
    player.Hold(skill->incrementButton->Object(), 0.6);
    EXPECT_EQ(ann.station.skills.GetLevel(SkillType::AllDamage), 7);

    player.Tap(player.Find<FleetSkillsView>()->resetButton);
    player.Tap("Accept");
    EXPECT_EQ(DamageSkill(), 0);
}

TEST_F(FleetBay, APressThatSlidesOffASkillIsUndoneAndAnUpdateDoesNotRaiseIt) {
    Open();
    const Vector2 button = player.PositionOf(OpenFirstSkill()->incrementButton->Object());
    Press(button);
    Step();
    // The update arrives while the button is still held down. The level must stay at 5, the single
    // raise from the press; 6 would mean the refresh had counted the press again.
    StationManager::DispatchUpdate();
    Step();
    EXPECT_EQ(DamageSkill(), 5);

    // Sliding 200 to the left takes the finger off the button before release. The level falls back
    // from 5 to 4, and the two seconds spent away neither raise it nor cause a request.
    MovePointer(button - Vector2(200, 0));
    Advance(2);
    Release();
    Settle();
    EXPECT_EQ(DamageSkill(), 4);
    EXPECT_EQ(Sent(Opcode::SetSkills), 0);
}

TEST_F(FleetBay, AShipIsRenamedOnceAndMovedToTheHangar) {
    Open();
    player.Tap(Slot(0, 0));
    const Ref<ShipInspectorPopup> inspector = player.WaitFor<ShipInspectorPopup>();
    player.Screenshot("ship-inspector");
    const int shipId = inspector->ShownShip()->_id;

    player.Tap(inspector->nameInputText);
    player.Type("Short");
    player.Type(" Temper");
    // Text typed in two pieces must not produce a rename for either; the name goes out on Enter.
    EXPECT_EQ(Sent(Opcode::RenameShip), 0);
    player.PressKey(Key::Enter);
    EXPECT_EQ(ann.station.GetShip(shipId)->name, "Short Temper");

    // The refusal is set up first to show that the inspector survives it: the same button is
    // tapped again once the station answers normally.
    sandbox.station.Refuse(Opcode::ChangeShipFleet, {600, "The hangar is full"});
    player.Tap(inspector->moveToHangerButton);
    player.WaitForText("The hangar is full");
    player.Tap("Accept");
    sandbox.station.Resume(Opcode::ChangeShipFleet);
    player.Tap(inspector->moveToHangerButton);
    player.WaitUntilGone<ShipInspectorPopup>();
    EXPECT_FALSE(Slot(0, 0).HeldShip());
}

TEST_F(FleetBay, EveryPageCanBeWorkedInSpanishOnTheNarrowestScreen) {
    // Set before Open so that the window is laid out for this size from the start.
    Display::SetSize(1280, 1024);
    Open();
    Translation::SetCurrentLanguage("ES");
    // The window was built before the language changed, so it is closed and opened again. The
    // member must be assigned anew, because later steps use it.
    player.Back();
    GameWindowController::OpenFleet(-1);
    window = player.WaitFor<FleetWindow>();
    player.Screenshot("fleets-5x4-es");
    // Uses the middle of the current display, 640 by 512 here, instead of the fixed point the
    // other tests use.
    player.TurnWheel(Display::Size() / 2.0F, -12);
    player.Wait(2);
    EXPECT_TRUE(player.Sees("Añade naves para despegar"));
    player.Screenshot("fleets-bottom-5x4-es");
    window->ScrollToTop();
    player.Tap(Card(1).damagedContainer->repairButton);
    player.Screenshot("fleets-repairing-5x4-es");
    player.Tap(OpenFirstSkill()->incrementButton);
    player.Screenshot("fleet-skills-5x4-es");
    player.Tap(window->upgradeButton);
    player.Screenshot("shipyard-upgrade-5x4-es");
    const Ref<ShipInspectorPopup> inspector = InspectHangarShip(0);
    player.Screenshot("ship-inspector-5x4-es");
    player.Tap(inspector->moveToFleetButton);
    player.Screenshot("select-fleet-5x4-es");

    // Screenshots alone would not show that the buttons worked in this layout; the two counts
    // confirm that the repair and the skill raise reached the station.
    EXPECT_EQ(Sent(Opcode::RepairFleet), 1);
    EXPECT_EQ(Sent(Opcode::SetSkills), 1);
}

TEST_F(FleetBay, AHangarShipJoinsAFleetThatHasRoom) {
    Open();
    player.Tap(window->hangerButton);
    player.Screenshot("hangar");
    const Ref<ShipInspectorPopup> inspector = InspectHangarShip(0);
    const int shipId = inspector->ShownShip()->_id;
    player.Tap(inspector->moveToFleetButton);

    const std::vector<Ref<SelectFleetMoveItem>> rows = player.WaitFor<SelectFleetFromHangerWindow>()->FleetItems();
    player.Screenshot("select-fleet");
    // The first fleet is full, so its row is marked invalid. The third has room, and the ship is
    // expected in its place 2.
    EXPECT_TRUE(rows[0]->invalidContainer->IsActiveSelf());
    player.Tap(rows[2]->moveButton);

    player.WaitUntilGone<SelectFleetFromHangerWindow>();
    window = player.WaitFor<FleetWindow>();
    EXPECT_EQ(Slot(2, 2).HeldShip()->_id, shipId);
    // The test has not scrolled, so the window itself must have brought the third card within
    // reach.
    EXPECT_TRUE(player.CanTap(Slot(2, 2).Object()));
}

TEST_F(FleetBay, AScrappedShipPaysOutAndCannotBeScrappedAgain) {
    Open();
    const Ref<ShipInspectorPopup> inspector = InspectHangarShip(1);
    const int shipId = inspector->ShownShip()->_id;
    player.Tap(inspector->scrapButton);
    const Ref<ScrapShipWindow> scrap = player.WaitFor<ScrapShipWindow>();
    player.Screenshot("scrap-ship");
    EXPECT_NE(scrap->warCreditCount->Text(), "x0");

    // The player leaves before the server answers, and is paid all the same.
    sandbox.station.StaySilent(Opcode::ScrapShip);
    player.Tap(scrap->sellButton);
    player.Tap("Accept");
    player.Back();
    // Leaving may destroy the scrap window or merely hide it, and both count as closed. The
    // reference is tested first so that a destroyed window is not dereferenced.
    EXPECT_FALSE(scrap && scrap->Object().IsActiveInHierarchy());
    EXPECT_FALSE(player.Sees("You have received"));
    sandbox.station.Resume(Opcode::ScrapShip);
    player.WaitForText("You have received");
    EXPECT_FALSE(ann.station.GetShip(shipId));

    // Asking for the window with the id of a ship that no longer exists must open nothing.
    GameWindowController::OpenScrapShip(shipId);
    EXPECT_FALSE(player.Find<ScrapShipWindow>());
}

TEST_F(FleetBay, EachTimerSendsOneRequestForEachReply) {
    // Both timers began an hour ago and end in three, so they are a quarter done and still running
    // when the window opens.
    const DateTime now = DateTime::UtcNow();
    ann.station.production.ship =
        ShipProduction{{now.AddHours(-1), now.AddHours(3)}, ann.station.GetFleet(0)->ships[0]->_id};
    ann.station.production.fleet = FleetRepairProduction{{now.AddHours(-1), now.AddHours(3)}, 1};
    Open();
    // Waits for the popup before pressing Back, since a press sent too early would close the fleet
    // window instead.
    const auto dismissRefusal = [&] {
        player.WaitUntil("the refusal", [] { return GenericPopup::IsOpen(); });
        player.Back();
    };

    // The timer is passed as a lambda so that it can be looked up again from the card, not held
    // across updates that might replace it.
    ClickTimerOncePerReply([&] { return Card(0).timeDisplay; }, Opcode::CollectProduction, dismissRefusal);
    EXPECT_FALSE(ann.station.production.ship);
    player.TurnWheel({640, 360}, -2);
    player.Wait(2);
    ClickTimerOncePerReply([&] { return Card(1).timeDisplay; }, Opcode::CollectProduction, dismissRefusal);
    EXPECT_FALSE(ann.station.production.fleet);
    EXPECT_TRUE(Card(1).readyContainer->IsActiveSelf());
    EXPECT_FALSE(GenericPopup::IsOpen());
}

TEST_F(FleetBay, ADragThatStartsOnAShipOrARowsButtonScrollsTheListAndThePressDoesNotAct) {
    // With the second fleet mended, a drop there would be accepted, so the absence of a move
    // cannot be put down to damage.
    MendSecondFleet();
    Open();
    const Ref<ScrollingArea> area = window->scrollingArea;
    // A ship held near the window's lower end brings up the fleets below; nothing is opened or moved.
    const int shipId = Slot(0, 0).HeldShip()->_id;
    const Vector2 from = player.PositionOf(Slot(0, 0).Object());
    const Vector2 nearEnd = player.PositionOf(Card(1).levelText->Object());
    Press(from);
    for (int frame = 1; frame <= 60; ++frame) {
        MovePointer(Lerp(from, nearEnd, frame / 60.0F));
    }
    // The finger rests for 30 steps near the lower end, where the list should scroll even without
    // further movement. Back at the start, 90 steps give it time to return almost to the top.
    Step(30);
    EXPECT_GT(area->ScrollPositionMulti().y, 0.1F);
    MovePointer(from);
    Step(90);
    EXPECT_LT(area->ScrollPositionMulti().y, 0.02F);
    MovePointer(from + Vector2(40, 0));
    Release();
    player.Wait(0.5);
    EXPECT_FALSE(player.Find<ShipInspectorPopup>());
    EXPECT_EQ(ann.station.GetShip(shipId)->fleet, 0);
    EXPECT_EQ(Sent(Opcode::ChangeShipFleet), 0);

    // A slow drag that starts on a skill's button follows the finger and spends nothing.
    const Ref<FleetSkillsItem> skill = OpenFirstSkill();
    player.Wait(0.5);
    const Vector2 button = player.PositionOf(skill->incrementButton->Object());
    const float before = area->ScrollPositionMulti().y;
    Press(button);
    for (int frame = 1; frame <= 60; ++frame) {
        // Moves 150 in all, 2.5 per frame, slowly enough that the press could be mistaken for a
        // hold. The level must still end at its starting value of 4.
        MovePointer(button + Vector2(0, 150.0F * frame / 60));
    }
    Release();
    Settle();
    EXPECT_GT(area->ScrollPositionMulti().y, before + 0.05F);
    EXPECT_EQ(DamageSkill(), 4);
    EXPECT_EQ(Sent(Opcode::SetSkills), 0);
}

} // namespace Com::Brenmoor::Talvane::Windows::Fleets
