/*
 * Drives the inventory window and the popups that open from it by simulated taps, against a
 * station that runs inside the test. A test sets up the station through ann, calls Open, and
 * reaches an item with TapItem or StoredTile. It then checks two sides: what the widgets show, and
 * what the station received or now holds. Changes that a test makes to the station while the
 * window is open are sent on with PushChanges. Requests can be held back, released or refused,
 * which lets a test choose the moment at which an answer meets the popup.
 */
#include "windows/economy/inventory/InventoryWindow.h"

#include "base/Format.h"
#include "engine/canvas/UiRect.h"
#include "engine/render/Display.h"
#include "model/codex/CodexDefinition.h"
#include "model/codex/HardpointDefinition.h"
#include "model/codex/SubsystemCodex.h"
#include "model/station/Station.h"
#include "sandbox/servers/Refusal.h"
#include "support/journeys/JourneyTest.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/input/ScrollingArea.h"
#include "ui/items/ItemDisplay.h"
#include "ui/items/SubsystemDisplay.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"
#include "ui/windows/ItemRewardsPopup.h"
#include "ui/windows/SubsystemRewardPopup.h"
#include "ui/windows/UIContainer.h"
#include "windows/economy/fleets/FleetWindow.h"
#include "windows/economy/inventory/InventoryGeneralView.h"
#include "windows/economy/inventory/InventorySubsystemView.h"
#include "windows/economy/items/FleetSlotInfoPopup.h"
#include "windows/economy/items/HardpointInfoPopup.h"
#include "windows/economy/items/ItemConsumePopup.h"
#include "windows/economy/items/ItemInfoArea.h"
#include "windows/economy/items/ItemInfoPopup.h"
#include "windows/economy/items/MixedInventoryList.h"
#include "windows/economy/items/RewardsListDisplay.h"
#include "windows/economy/items/RiggingInfoPopup.h"
#include "windows/economy/items/ScrapItemPopup.h"
#include "windows/economy/items/SubsystemInfoPopup.h"
#include "windows/economy/items/SubsystemItemInfoPopup.h"
#include "windows/economy/items/SubsystemMergeWindow.h"

namespace Com::Brenmoor::Talvane::Windows::Items {
namespace {

/// The veteran's hold, from the home screen's menu.
class Hold : public JourneyTest {
protected:
    // Sets window, which the helpers below dereference, so a test calls this before any of them.
    // Changes to the station made before this call are in place when the window first draws.
    Ref<InventoryWindow> Open() {
        StartAtHome();
        player.Tap("Inventory");
        window = player.WaitFor<InventoryWindow>();
        player.Wait(0.3);
        return window;
    }

    // Cells without an item and cells that are switched off are left out, so the result can be far
    // shorter than Cells(). The ids keep the order of the grid, which lets tests compare the
    // sorting too.
    std::vector<std::string> ShownIds() const {
        std::vector<std::string> ids;
        for (const Ref<ItemDisplay>& cell : window->generalView->Cells()) {
            if (cell->Object().IsActiveSelf() && cell->Item()) {
                ids.push_back(cell->Item()->_id);
            }
        }
        return ids;
    }

    // A set drops repeats and order, so comparing it for equality means that each expected type
    // occurs at least once and that no other type occurs. An id has to be in the codex, as its
    // definition is dereferenced at once.
    std::set<ItemType> ShownTypes() const {
        std::set<ItemType> types;
        for (const std::string& id : ShownIds()) {
            types.insert(CodexDefinition::GetItemDefinition(id)->type);
        }
        return types;
    }

    /// Pushes the grid up by slow drags until the tile can be tapped, then taps it.
    void TapTile(SceneObject& tile) {
        // The loop ends as soon as the tile can be tapped, at once if it already is in view. After
        // ten drags it gives up, and the tap below is tried all the same.
        for (int drag = 0; drag < 10 && !player.CanTap(tile); ++drag) {
            const Vector2 start = player.PositionOf(window->container->Object()) - Vector2(0, 100);
            Press(start);
            // Sixty moves of 4 carry the pointer from 4 to 240 above the start. The count begins
            // at 1, so the first move already leaves the point of the press.
            for (int frame = 1; frame <= 60; ++frame) {
                MovePointer(start + Vector2(0, 4.0F * static_cast<float>(frame)));
            }
            Release();
            // The grid gets time to come to rest before CanTap is asked again or the tile is
            // tapped.
            player.Wait(0.5);
        }
        player.Tap(tile);
    }

    // Switches to the tab first, because the cells are read from the view as it then stands.
    // Tapping a tab that is already open is harmless to the search.
    void TapItem(const Ref<UISubmenuButton>& tab, const std::string& id) {
        player.Tap(tab);
        // Held as a vector of its own, so the iterator found below stays valid while TapTile
        // scrolls the grid.
        const auto cells = window->generalView->Cells();
        const auto cell = std::ranges::find_if(
            cells, [&](const Ref<ItemDisplay>& each) { return each->Object().IsActiveSelf() && each->Id() == id; });
        // A failed ASSERT returns from this helper only, not from the test that called it. The
        // test then goes on to wait for a popup that no tap has asked for, so the id printed here
        // is the first thing to look at.
        ASSERT_NE(cell, cells.end()) << id;
        TapTile((*cell)->Object());
    }

    // The place counts from 0 in the order of the tiles, which is not the order of the station's
    // own list. In the merge test, tile 4 is the station's subsystem 1.
    Ref<SubsystemDisplay> StoredTile(std::size_t place) {
        player.Tap(window->subsystemButton);
        return window->subsystemView->Cells().at(place);
    }

    // Counts from the start of the test and never resets, so a second request of the same kind
    // makes it 2. A request counts on arrival, even while the station is kept silent and has not
    // answered.
    std::size_t Sent(Opcode opCode) const { return sandbox.station.Received(opCode).size(); }

    // A reference to the station's own account, not a copy, so tests see what requests did to it
    // and can change it themselves. It is set when the fixture is built, before the test's body
    // and so before Open.
    Sandbox::Account& ann = Remember();
    Ref<InventoryWindow> window;
};

} // namespace

// Visits the tabs one after another in a single window, so it also checks that each tab clears
// away what the one before it showed.
TEST_F(Hold, TheFiveTabsShowTheirKindsOfItem) {
    Open();
    player.Screenshot("inventory");
    const std::vector<std::string> resources = ShownIds();
    // Has to stop the test if it fails, since the next check reads up to begin() + 6, past the end
    // of a shorter list.
    ASSERT_GE(resources.size(), 6U);
    EXPECT_EQ(std::vector(resources.begin(), resources.begin() + 6),
              (std::vector<std::string>{"credits", "chips", "oxi", "helium3", "pyrite", "ore"}));
    EXPECT_EQ(ShownTypes(), (std::set{ItemType::Crafting, ItemType::Currency}));
    EXPECT_EQ(window->creditCountText->Text(), Format("{0:N0}", ann.station.inventory.CountOf("credits")));
    EXPECT_EQ(window->resourcesButton->CurrentState(), GenericButton::State::Highlight);
    // At least six full rows, and the rest of the last row, of which some are empty.
    EXPECT_EQ(std::ranges::count_if(window->generalView->Cells(),
                                    [](const Ref<ItemDisplay>& cell) { return cell->Object().IsActiveSelf(); }) %
                  11,
              0);

    player.Tap(window->equipmentButton);
    // Equality of the sets fails on a missing kind as well as on a stray one, so the remembered
    // station has to hold both a weapon and a fitting.
    EXPECT_EQ(ShownTypes(), (std::set{ItemType::Weapon, ItemType::Fitting}));
    EXPECT_EQ(window->resourcesButton->CurrentState(), GenericButton::State::Enabled);
    player.Tap(window->cratesButton);
    EXPECT_EQ(ShownTypes(), std::set{ItemType::Crate});
    player.Tap(window->specialButton);
    EXPECT_EQ(ShownTypes(), (std::set{ItemType::Rigging, ItemType::PowerCell, ItemType::FleetSlot, ItemType::WarpKey,
                                      ItemType::Subsystem}));

    player.Tap(window->subsystemButton);
    EXPECT_FALSE(window->generalView->Object().IsActiveSelf());
    // The 5 is the number of subsystems that the remembered station holds. Other tests build on
    // it: crafting one makes 6, and merging two leaves 4.
    EXPECT_EQ(window->subsystemView->storageLabel->Text(),
              "Subsystem Storage: 5/" + std::to_string(ann.station.SubsystemStorageSize()));
    // The battleship's before the destroyers', and the unique one before the excellent one.
    const auto& tiles = window->subsystemView->Cells();
    EXPECT_EQ(tiles.at(0)->subsystem->Id, SubsystemId::Battleship_TargetRelay_Masterpiece);
    EXPECT_EQ(tiles.at(1)->subsystem->Id, SubsystemId::Destroyer_Utility_Vamp_Unique);
    EXPECT_EQ(tiles.at(2)->subsystem->Id, SubsystemId::Destroyer_Stealth_Excellent);
    player.Screenshot("inventory-subsystems");
}

// The inventory set here has no entry for credits or chips, yet both are listed. Other resources
// that are not held, such as oxi, do not appear.
TEST_F(Hold, CountsFollowTheStationAndEmptyHoldsStillShowTheCurrencies) {
    ann.station.inventory = {{"pyrite", 5}};
    ann.station.subsystems.clear();
    Open();
    EXPECT_EQ(ShownIds(), (std::vector<std::string>{"credits", "chips", "pyrite"}));
    // 66 cells are six rows of eleven. Three of them hold an item here, and the other 63 are what
    // ShownIds skips.
    EXPECT_EQ(window->generalView->Cells().size(), 66U);

    // This changes the station alone. The open window learns of it through PushChanges, and the
    // short wait gives it time to redraw.
    ann.station.inventory.Inc("ore", 7);
    sandbox.station.PushChanges();
    player.Wait(0.1);
    // Ore takes its place at the end although it was added later than the window was opened, so
    // the list is built anew by a push and not only when a tab is tapped.
    EXPECT_EQ(ShownIds(), (std::vector<std::string>{"credits", "chips", "pyrite", "ore"}));
    EXPECT_EQ(window->oreButton->amountText->Text(), "7");
}

TEST_F(Hold, AWeaponOpensOnItsAttackAndHidesTheTabsItLacks) {
    Open();
    TapItem(window->equipmentButton, "fighterbaym1e");
    const Ref<HardpointInfoPopup> popup = player.WaitFor<HardpointInfoPopup>();
    player.Screenshot("item-hardpoint");
    const HardpointDefinition& bay = *popup->Definition();
    EXPECT_EQ(popup->cpuText->Text(), "CPU: " + std::to_string(bay.cpu));
    EXPECT_TRUE(popup->scrapArea->IsActiveSelf());
    EXPECT_TRUE(popup->figherStatsButton->Object().IsActiveSelf());

    const auto tabs = {popup->passiveButton, popup->activeButton, popup->abilityButton};
    for (const Ref<UISubmenuButton>& tab : tabs) {
        // A weapon need not have all three kinds of effect. A tab that it lacks is disabled and
        // passed over, while one that is enabled has to light up when tapped and give at least one
        // line.
        if (tab->CurrentState() != GenericButton::State::Disabled) {
            player.Tap(tab);
            EXPECT_EQ(tab->CurrentState(), GenericButton::State::Highlight);
            EXPECT_GT(popup->StatsLines().Count(), 0);
        }
    }

    player.Tap(popup->figherStatsButton);
    // The count runs from the start of the test, so 1 also means that opening the popup and
    // changing tabs had not yet asked for these figures.
    EXPECT_EQ(Sent(Opcode::FighterStats), 1);
}

TEST_F(Hold, AFittingWithOnlyBonusesShowsThemAndIgnoresTheAttackTabs) {
    Open();
    TapItem(window->equipmentButton, "armorm1c");
    const Ref<HardpointInfoPopup> popup = player.WaitFor<HardpointInfoPopup>();
    // Everything below rests on the fitting having no attack, so the test stops here if the codex
    // says otherwise.
    ASSERT_FALSE(popup->Definition()->autoAttack);
    EXPECT_EQ(popup->passiveButton->CurrentState(), GenericButton::State::Highlight);
    EXPECT_EQ(popup->activeButton->CurrentState(), GenericButton::State::Disabled);
    // OriginalText still has the translation token, which makes the check independent of the
    // language. Searching backwards from position 0 can match only at the very start, so a result
    // of 0 means that the text begins with the prefix.
    EXPECT_EQ(popup->StatsLines().All().front()->label->OriginalText().rfind("{T:Bonus_", 0), 0U);
    // Noted before the tap on the disabled tab, which has to leave both the view and the number of
    // lines as they were.
    const int lines = popup->StatsLines().Count();
    player.Tap(popup->activeButton);
    EXPECT_EQ(popup->CurrentlyViewing, HardpointInfoPopup::Viewing::Passive);
    EXPECT_EQ(popup->StatsLines().Count(), lines);
    EXPECT_FALSE(popup->figherStatsButton->Object().IsActiveSelf());
}

// Works through four items in one window. Each popup is closed before the next item is tapped,
// since it would otherwise lie over the grid.
TEST_F(Hold, EachKindOfItemHasItsPopup) {
    Open();
    TapItem(window->specialButton, "rigcaru");
    const Ref<RiggingInfoPopup> rigging = player.WaitFor<RiggingInfoPopup>();
    EXPECT_TRUE(rigging->scrapContainer->IsActiveSelf());
    EXPECT_EQ(rigging->titleText->Text().rfind("Rigging", 0), 0U);
    EXPECT_GT(rigging->StatsLines().Count(), 0);
    player.Back();

    TapItem(window->specialButton, "subcu");
    const Ref<SubsystemItemInfoPopup> kit = player.WaitFor<SubsystemItemInfoPopup>();
    player.Tap(kit->CraftButton);
    player.WaitFor<SubsystemRewardPopup>();
    // The five subsystems held at the start and the one just crafted.
    EXPECT_EQ(ann.station.subsystems.size(), 6U);
    // Accept closes the reward, and going back closes the kit's popup beneath it, which frees the
    // ore button for the next tap.
    player.Tap("Accept");
    player.Back();

    player.Tap(window->oreButton);
    const Ref<ItemInfoPopup> ore = player.WaitFor<ItemInfoPopup>();
    EXPECT_TRUE(ore->getMoreButton->Object().IsActiveSelf());
    EXPECT_EQ(ore->info->ownedText->Text(), Format("Owned: {0:N0}", ann.station.inventory.CountOf("ore")));
    player.Back();

    TapItem(window->resourcesButton, "oxi");
    // The counterpart to ore above: both open the same type of popup, but this one does not offer
    // to get more.
    EXPECT_FALSE(player.WaitFor<ItemInfoPopup>()->getMoreButton->Object().IsActiveSelf());
}

TEST_F(Hold, AFleetBoostIsFittedToAFleetThatIsFree) {
    Open();
    TapItem(window->specialButton, "fsexpaddr");
    const Ref<FleetSlotInfoPopup> popup = player.WaitFor<FleetSlotInfoPopup>();
    player.Screenshot("item-fleet-slot");
    // In long words, and a boost of whole hours says nothing of minutes.
    EXPECT_EQ(popup->durationText->Text(), "Duration:\n3 hours  ");
    // Strictly more rows than fleets means at least one locked row, and that is the row which
    // back() returns below.
    ASSERT_GT(popup->equips.size(), ann.station.fleetBay.fleets.size());
    EXPECT_EQ(popup->equips[0]->fleetName->Text(), ann.station.fleetBay.fleets.at(0)->name);
    EXPECT_EQ(popup->equips[0]->equipButton->CurrentState(), GenericButton::State::Enabled);
    // Rows for fleets that the station does not have are locked.
    EXPECT_EQ(popup->equips.back()->equipButton->CurrentState(), GenericButton::State::Disabled);
    EXPECT_TRUE(player.Sees("Fleet Locked"));
    // Measures the header's background, which stands for the width of the whole frame. The result
    // is 0 when it has no area on the screen, so the widths are taken only while the popup is
    // open.
    const auto frameWidth = [](const Ref<FleetSlotInfoPopup>& shown) {
        const std::optional<Rect> frame =
            Screen::RectOf(shown->AttachedObject().GetInChildren<UIContainer>()->headerBackground->Object());
        return frame ? frame->Width() : 0.0F;
    };
    // Has to be read now, as the popup is closed before the narrow one opens.
    const float wide = frameWidth(popup);

    // Shown only to be read, without the fleets' column, it narrows.
    player.Back();
    GameWindowController::OpenFleetSlotInfo("fsexpaddr", false);
    const Ref<FleetSlotInfoPopup> readOnly = player.WaitFor<FleetSlotInfoPopup>();
    player.Wait(0.5);
    player.Screenshot("item-fleet-slot-read-only");
    EXPECT_FALSE(readOnly->rightContainer->IsActiveSelf());
    EXPECT_EQ(readOnly->durationText->Text(), "Duration:\n3 hours  ");
    // At a full width of 1000, for example, the narrow frame would have to stay under 700, so a
    // difference of a few pixels does not pass.
    EXPECT_LT(frameWidth(readOnly), 0.7F * wide);
    player.Back();
    TapItem(window->specialButton, "fsexpaddr");
    const Ref<FleetSlotInfoPopup> again = player.WaitFor<FleetSlotInfoPopup>();
    player.Wait(0.5);
    // The narrowing must not carry over: opened from the grid again, the popup has its full width
    // back. The wait before this lets the layout settle, as the comparison allows only for
    // rounding.
    EXPECT_FLOAT_EQ(frameWidth(again), wide);

    player.Tap(again->equips[0]->equipButton);
    player.WaitFor<Fleets::FleetWindow>();
    EXPECT_EQ(Sent(Opcode::EqiupFleetSlot), 1);
    // Read from the station's own fleet, so the boost was really fitted and not merely drawn in
    // the window that opened.
    EXPECT_EQ(ann.station.GetFleet(0)->info->primarySlot->_id, "fsexpaddr");
}

TEST_F(Hold, CratesAreOpenedInTheNumberChosen) {
    // Set before Open, so that the amounts below follow from a known 5 and not from what the
    // remembered station holds.
    ann.station.inventory.Set("cresourcesu", 5);
    Open();
    TapItem(window->cratesButton, "cresourcesu");
    const Ref<ItemConsumePopup> popup = player.WaitFor<ItemConsumePopup>();
    player.Screenshot("consume");
    // The popup starts with all that is held, which is why adding is disabled from the outset and
    // only taking away is possible.
    EXPECT_EQ(popup->Amount(), 5);
    EXPECT_EQ(popup->addButton->CurrentState(), GenericButton::State::Disabled);
    EXPECT_EQ(popup->minusButton->CurrentState(), GenericButton::State::Enabled);
    EXPECT_FALSE(popup->rewardList->Rows().empty());

    player.Tap(popup->minusButton);
    player.Tap(popup->minusButton);
    EXPECT_EQ(popup->Amount(), 3);
    // A push of the station's state redraws the popup while 5 are still held. The 3 that the
    // player chose must not jump back to 5.
    sandbox.station.PushChanges();
    player.Wait(0.1);
    EXPECT_EQ(popup->Amount(), 3);

    player.Tap(popup->openButton);
    player.WaitFor<ItemRewardsPopup>();
    EXPECT_EQ(sandbox.station.Received(Opcode::ConsumeItem).at(0).Required<int>("amount"), 3);
    EXPECT_EQ(ann.station.inventory.CountOf("cresourcesu"), 2);
    player.Tap("Accept");
    EXPECT_TRUE(popup);
    // The popup outlives the opening. Of 5 crates 3 are gone, so the chosen 3 is more than the 2
    // left and has to come down to 2.
    EXPECT_EQ(popup->Amount(), 2);
}

TEST_F(Hold, ADoubleClickOpensTheCratesOnceAndATapASecondLaterOpensMore) {
    ann.station.inventory.Set("cresourcesu", 5);
    Open();
    TapItem(window->cratesButton, "cresourcesu");
    const Ref<ItemConsumePopup> popup = player.WaitFor<ItemConsumePopup>();
    // Leaves 4 of the 5 chosen, so one crate remains for the later tap to open.
    player.Tap(popup->minusButton);
    // As a slow station does, which leaves the popup under the pointer for the second click.
    sandbox.station.StaySilent(Opcode::ConsumeItem);
    player.DoubleTap(*popup->openButton);
    // Both clicks land on the button before any answer has come, and only the first may send a
    // request. A second one would ask for 4 crates when just 1 is left.
    EXPECT_EQ(Sent(Opcode::ConsumeItem), 1);
    sandbox.station.Resume(Opcode::ConsumeItem);
    player.WaitFor<ItemRewardsPopup>();
    EXPECT_EQ(ann.station.inventory.CountOf("cresourcesu"), 1);
    player.Tap("Accept");

    // Puts the next tap clearly apart from the double click, so it has to count as a new opening.
    player.Wait(1);
    player.Tap(popup->openButton);
    player.WaitFor<ItemRewardsPopup>();
    EXPECT_EQ(Sent(Opcode::ConsumeItem), 2);
    // The popup's amount followed the stock down to 1, so the second request takes exactly the
    // last crate: 5 - 4 - 1 = 0.
    EXPECT_EQ(ann.station.inventory.CountOf("cresourcesu"), 0);
}

TEST_F(Hold, ARefusedOpeningShowsTheErrorAndKeepsTheAmount) {
    Open();
    TapItem(window->cratesButton, "rcrate1s");
    const Ref<ItemConsumePopup> popup = player.WaitFor<ItemConsumePopup>();
    // The refusal is set up once the popup is open and before the tap that sends the request.
    sandbox.station.Refuse(Opcode::ConsumeItem, RequestError(500, "The crate is jammed"));
    player.Tap(popup->openButton);
    player.WaitForText("The crate is jammed");
    EXPECT_TRUE(GenericPopup::IsOpen());
    player.Tap("Accept");
    EXPECT_TRUE(popup);
    // The popup opened with every crate chosen. That this still equals the stock shows that the
    // refusal neither used up a crate nor reset the choice.
    EXPECT_EQ(popup->Amount(), ann.station.inventory.CountOf("rcrate1s"));
}

// Changing the count asks the station for a preview, but only after a pause without further
// changes. The preview and the scrap itself use the same opcode and differ in the dryrun field.
TEST_F(Hold, AScrapPreviewWaitsForTheLastCountAndTheScrapLeadsBack) {
    Open();
    TapItem(window->equipmentButton, "pulsecannonm1c");
    player.Tap(player.WaitFor<HardpointInfoPopup>()->scrapButton);
    const Ref<ScrapItemPopup> popup = player.WaitFor<ScrapItemPopup>();
    const int held = ann.station.inventory.CountOf("pulsecannonm1c");
    EXPECT_EQ(popup->amountText->Text(), Format("1/{0}", held));
    player.Tap(popup->incButton);
    player.Tap(popup->incButton);
    // The count has gone from 1 to 3 by now. Nothing may have been sent for 1 or 2, because each
    // tap starts the pause afresh.
    EXPECT_EQ(Sent(Opcode::ScrapItem), 0);
    player.Wait(1.5);
    // Taken before the scrap button is tapped, as that sends a further request under this opcode.
    const auto asked = sandbox.station.Received(Opcode::ScrapItem);
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_EQ(asked[0].Required<int>("count"), 3);
    EXPECT_TRUE(asked[0].Required<bool>("dryrun"));
    EXPECT_EQ(popup->scrapButton->CurrentState(), GenericButton::State::Enabled);
    EXPECT_EQ(popup->rewardList->TotalCount(), 2);
    player.Screenshot("scrap-items");

    player.Tap(popup->scrapButton);
    player.WaitFor<ItemRewardsPopup>();
    // Only the real scrap takes items away. The dry run for the same 3 left the station's count at
    // held.
    EXPECT_EQ(ann.station.inventory.CountOf("pulsecannonm1c"), held - 3);
    player.Tap("Accept");
    EXPECT_TRUE(player.WaitFor<HardpointInfoPopup>());
}

TEST_F(Hold, ALatePreviewOfAnEarlierCountIsIgnored) {
    Open();
    TapItem(window->equipmentButton, "pulsecannonm1c");
    player.Tap(player.WaitFor<HardpointInfoPopup>()->scrapButton);
    const Ref<ScrapItemPopup> popup = player.WaitFor<ScrapItemPopup>();
    // The preview for a count of 1 is asked for during the wait that follows, and its answer is
    // held back.
    sandbox.station.StaySilent(Opcode::ScrapItem);
    player.Wait(1.5);
    player.Tap(popup->incButton);
    // Lets the answer for 1 through when 2 is already chosen. The wait of 0.1 is too short for the
    // preview of 2 to have been asked for, so whatever shows now could only come from the old
    // answer.
    sandbox.station.Resume(Opcode::ScrapItem);
    player.Wait(0.1);
    EXPECT_EQ(popup->Count(), 2);
    EXPECT_EQ(popup->scrapButton->CurrentState(), GenericButton::State::Disabled);
    EXPECT_EQ(popup->rewardList->TotalCount(), 0);

    player.Wait(1.5);
    // The preview for 2 has arrived by now, and it is what makes scrapping possible.
    EXPECT_EQ(popup->scrapButton->CurrentState(), GenericButton::State::Enabled);
}

// The refusing counterpart to the test above: an error for a count that is no longer chosen must
// stay hidden, while the same error for the current count is shown.
TEST_F(Hold, ARefusedPreviewShowsOnlyForTheCountStillChosen) {
    Open();
    TapItem(window->equipmentButton, "pulsecannonm1c");
    player.Tap(player.WaitFor<HardpointInfoPopup>()->scrapButton);
    const Ref<ScrapItemPopup> popup = player.WaitFor<ScrapItemPopup>();
    sandbox.station.StaySilent(Opcode::ScrapItem);
    player.Wait(1.5);
    // Put in place while the preview for a count of 1 is still unanswered. The count then moves on
    // to 2 before the answer is let through.
    sandbox.station.On(Opcode::ScrapItem,
                       [](Sandbox::Request&) { throw Sandbox::Refusal(std::string("The scrapper is offline")); });
    player.Tap(popup->incButton);
    sandbox.station.Resume(Opcode::ScrapItem);
    player.Wait(0.1);
    EXPECT_FALSE(GenericPopup::IsOpen());

    player.Wait(1.5);
    // One request for 1 and one for 2. The first check that no popup is open came between them, so
    // the error that shows now belongs to the second.
    ASSERT_EQ(sandbox.station.Received(Opcode::ScrapItem).size(), 2U);
    player.WaitForText("The scrapper is offline");
    EXPECT_TRUE(GenericPopup::IsOpen());
    EXPECT_EQ(popup->scrapButton->CurrentState(), GenericButton::State::Disabled);
}

TEST_F(Hold, AScrapThatEndsAfterThePopupClosedStillShowsItsRewards) {
    const int held = ann.station.inventory.CountOf("pulsecannonm1c");
    Open();
    TapItem(window->equipmentButton, "pulsecannonm1c");
    player.Tap(player.WaitFor<HardpointInfoPopup>()->scrapButton);
    const Ref<ScrapItemPopup> popup = player.WaitFor<ScrapItemPopup>();
    // The preview has to come in before the station falls silent, since the scrap button stays
    // disabled without it. What is held back afterwards is the scrap itself.
    player.Wait(1.5);
    sandbox.station.StaySilent(Opcode::ScrapItem);
    player.Tap(popup->scrapButton);
    // Closes the popup while its request is under way, so the rewards have to be shown by
    // something that does not depend on the popup still being there.
    player.Back();
    player.WaitUntilGone<ScrapItemPopup>();
    sandbox.station.Resume(Opcode::ScrapItem);
    player.WaitFor<ItemRewardsPopup>();
    // The count was never raised from its initial 1.
    EXPECT_EQ(ann.station.inventory.CountOf("pulsecannonm1c"), held - 1);
}

TEST_F(Hold, ASubsystemThatIsGoneAsksForNoPreview) {
    Open();
    player.Tap(StoredTile(4));
    const Ref<SubsystemInfoPopup> info = player.WaitFor<SubsystemInfoPopup>();
    player.Screenshot("item-subsystem");
    EXPECT_TRUE(info->scrapContainer->IsActiveSelf());
    player.Tap(info->scrapButton);
    const Ref<ScrapItemPopup> popup = player.WaitFor<ScrapItemPopup>();
    EXPECT_TRUE(popup->subsystemContainer->IsActiveSelf());
    EXPECT_EQ(popup->amountText->Text(), "1/1");

    // Follows directly on the popup's opening, before the pause ahead of a preview is over. The
    // wait of 2 is longer than that pause, so a preview that had not been called off would show up
    // in the count below.
    ann.station.subsystems.clear();
    sandbox.station.PushChanges();
    player.Wait(2);
    EXPECT_EQ(popup->amountText->Text(), "0/0");
    EXPECT_EQ(popup->incButton->CurrentState(), GenericButton::State::Disabled);
    EXPECT_EQ(popup->decButton->CurrentState(), GenericButton::State::Disabled);
    EXPECT_EQ(popup->scrapButton->CurrentState(), GenericButton::State::Disabled);
    EXPECT_EQ(Sent(Opcode::ScrapSubsystem), 0);

    // The close button, unlike the back button, leads back to the subsystem.
    player.Tap(popup->closeButton);
    EXPECT_TRUE(player.WaitFor<SubsystemInfoPopup>());
}

TEST_F(Hold, ASubsystemTakesADonorsEffectIntoOneSlotThatItCanGive) {
    // The two ECM suites: the target holds a shield and a range bonus, the donor a damage and a speed bonus.
    const Subsystem target = ann.station.subsystems.at(1);
    // Takes the first entry of the costs, a part and the number needed. Holding one fewer than
    // needed makes this single part the reason that the merge is disabled.
    const auto [part, needed] = *sandbox.world.codex->subsystemCodex->GetMergeCosts(target).begin();
    ann.station.inventory.Set(part, needed - 1);
    Open();
    player.Tap(StoredTile(4));
    player.Tap(player.WaitFor<SubsystemInfoPopup>()->mergeButton);
    const Ref<SubsystemMergeWindow> merge = player.WaitFor<SubsystemMergeWindow>();
    ASSERT_EQ(merge->TargetSubsystem(), target);
    // Of the four other subsystems only one can be a donor for this target.
    ASSERT_EQ(merge->ValidSubsystems().size(), 1U);
    EXPECT_EQ(merge->DonorSubsystem(), ann.station.subsystems.at(0));

    // Neither has an effect in slot C, which looks merely inactive.
    player.Tap(merge->mergeRowC->swapButton);
    // No slot is chosen at -1. Row B then gives 1, so the index counts from 0.
    EXPECT_EQ(merge->StatSwapIndex, -1);
    EXPECT_FALSE(merge->mergeRowC->incompatable->IsActiveSelf());
    player.Tap(merge->mergeRowB->swapButton);
    EXPECT_EQ(merge->StatSwapIndex, 1);
    EXPECT_TRUE(merge->mergeRowB->isSelected);
    EXPECT_EQ(merge->requestMergeButton->CurrentState(), GenericButton::State::Disabled);
    EXPECT_EQ(merge->CostList().All().at(0)->amountText->Color(), Color(1, 0, 0, 1));

    // Supplies the one part that was short. The slot chosen before the push has to survive it,
    // since nothing is selected again before the merge.
    ann.station.inventory.Set(part, needed);
    sandbox.station.PushChanges();
    player.Wait(0.5);
    player.Screenshot("merge");
    ASSERT_EQ(merge->requestMergeButton->CurrentState(), GenericButton::State::Enabled);
    player.Tap(merge->requestMergeButton);
    player.Tap("Accept");
    player.WaitFor<SubsystemRewardPopup>();
    EXPECT_EQ(ann.station.subsystems.size(), 4U);
    EXPECT_EQ(sandbox.station.Received(Opcode::SubsystemMerge).at(0).Required<int>("slotId"), 1);
    // The donor stood at index 0 and was used up, so the target is now looked for at 0 instead of
    // 1. Its second slot carries the donor's speed bonus in place of its own.
    EXPECT_EQ(ann.station.subsystems.at(0).slots[1].effect, ShipEffect::SectorSpeed);
    player.Tap("Accept");
    EXPECT_TRUE(player.WaitFor<InventoryWindow>()->subsystemView->Object().IsActiveSelf());
}

TEST_F(Hold, EscapeClosesOnlyThePopupOnTop) {
    Open();
    TapItem(window->cratesButton, "rcrate1s");
    player.WaitFor<ItemConsumePopup>();
    player.Back();
    player.WaitUntilGone<ItemConsumePopup>();
    // A Ref tests true while its window still exists, so the first step back closed the popup and
    // left the inventory open beneath it.
    EXPECT_TRUE(window);
    EXPECT_TRUE(window->IsActiveAndEnabled());
    player.Back();
    player.WaitUntilGone<InventoryWindow>();
}

TEST_F(Hold, TheBusiestViewsWorkInSpanishOnTheNarrowestScreen) {
    Display::SetSize(1280, 1024);
    Open();
    // Changed while the window is open, then the window is closed and opened again, so that its
    // texts are built in the new language.
    Translation::SetCurrentLanguage("ES");
    player.Back();
    // The menu keeps the words it was drawn with.
    player.Tap("Inventory");
    // The earlier window was closed, and TapItem works on this member, so it has to be set to the
    // new one.
    window = player.WaitFor<InventoryWindow>();
    player.Screenshot("inventory-5x4-es");
    TapItem(window->equipmentButton, "fighterbaym1e");
    player.WaitFor<HardpointInfoPopup>();
    player.Screenshot("item-hardpoint-5x4-es");
    EXPECT_TRUE(player.Sees("Tienes: 1"));
    EXPECT_TRUE(player.Sees("Objetivo: enemigo"));
    EXPECT_TRUE(player.Sees("Recarga: 12.0 s"));
}

} // namespace Com::Brenmoor::Talvane::Windows::Items
