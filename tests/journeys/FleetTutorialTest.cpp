/*
 * Plays the tutorials of the fleet bay and the shipyard for a player with an unused gift ship in
 * the hangar. The fixture's constructor prepares flags and station; a test then adjusts them,
 * starts at home, and waits for tutorials by their exact id before it taps. Following the cursor
 * performs the real action, so many checks look at the requests that the sandbox station received
 * or at the station itself. One long test walks the whole road from the gift to the fitting
 * screen, while the others start further along it by marking tutorials as seen in Preferences.
 * Changes made to the account in mid test reach the game through PushChanges.
 */
#include "engine/render/Display.h"
#include "model/codex/HardpointDefinition.h"
#include "model/codex/ItemDefinition.h"
#include "model/station/FleetInfo.h"
#include "model/station/Station.h"
#include "model/station/StationFleet.h"
#include "platform/Preferences.h"
#include "runtime/GameSettings.h"
#include "sandbox/world/DemoContent.h"
#include "startup/home/GameMenu.h"
#include "support/journeys/JourneyTest.h"
#include "support/journeys/PromptCover.h"
#include "tutorials/HelpPrompts.h"
#include "tutorials/TutorialBehaviour.h"
#include "tutorials/fleet/DestroyerGiftTutorials.h"
#include "tutorials/shipyard/ShipBuildTutorials.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/TimerCollectDisplay.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/input/InputElement.h"
#include "ui/input/ScrollingArea.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/RequirementsPopup.h"
#include "ui/windows/WindowController.h"
#include "views/WorldController.h"
#include "views/maps/galaxy/MapView.h"
#include "windows/economy/fleets/FleetHangerList.h"
#include "windows/economy/fleets/FleetRepairPanel.h"
#include "windows/economy/fleets/FleetScrollItem.h"
#include "windows/economy/fleets/FleetShipItem.h"
#include "windows/economy/fleets/FleetWindow.h"
#include "windows/economy/fleets/SelectFleetFromHangerWindow.h"
#include "windows/economy/fleets/ShipHangerView.h"
#include "windows/economy/items/HardpointInfoPopup.h"
#include "windows/economy/items/SubsystemMergeWindow.h"
#include "windows/economy/ships/ShipInspectorPopup.h"
#include "windows/economy/shipyard/ShipBuildWindow.h"
#include "windows/economy/shipyard/ShipFittingBuildWindow.h"
#include "windows/economy/shipyard/ShipFittingWindow.h"
#include "windows/economy/shipyard/ShipUpgradeWindow.h"

namespace Com::Brenmoor::Talvane {
namespace {

using Windows::ShipInspectorPopup;
using Windows::Fleets::FleetScrollItem;
using Windows::Fleets::FleetWindow;

/// The tutorials of the fleet bay and the shipyard. The others stay seen, so that only these can show.
constexpr std::array FleetAndShipyardTutorials{"ViewHangerGift",
                                               "HangerShip",
                                               "HangerMain",
                                               "SkillsMain",
                                               "FleetWindow",
                                               "FleetWindowCollect",
                                               "FleetWindowEdit",
                                               "FleetWindowRepairShip",
                                               "ShipInspector",
                                               "ShipInspectorM",
                                               "ShipInspectorE",
                                               "ShipFitting",
                                               "ShipEquip",
                                               "ShipCPU",
                                               "MainTutorial_CloseFitting",
                                               "ShipBuild",
                                               "ShipBuildRequire",
                                               "ShipUpgrade",
                                               "SubsystemMerge",
                                               "HardpointInfo"};

/// A new player back from the first mission: mission 1, and the security faction's destroyer in the hangar.
class FleetTutorials : public JourneyTest {
protected:
    // Runs before the test's body, so whatever a test sets itself, such as GiftSeen or a missing
    // mission, replaces this starting point. The game is not started here, which leaves room for
    // those changes.
    FleetTutorials() {
        for (const char* id : FleetAndShipyardTutorials) {
            // Makes these tutorials new again. A test that wants one out of the way sets its flag
            // to 1 under the same key, prefix and id together.
            Preferences::Remove(std::string(TutorialBehaviour::PreferencesPrefix) + id);
        }
        bonnie.station.missions = {._id = 1};
        // The daily drop is collected, so that its notice stays away.
        bonnie.station.dailyMissions.dropDay = Sandbox::Today() + 1;
        // The name matters: the tutorials lead to the gift by it, and the test that renames the
        // ship sees no prompt for it. No fleet takes the ship, so it waits in the hangar.
        bonnie.AddShip({.hull = "arbiter", .name = "PulseArb"});
    }

    // Asks the tutorials themselves and not the prompt on the screen. It returns the first one
    // that is being viewed, or null when none is.
    static Ref<TutorialBehaviour> Showing() {
        for (const Ref<TutorialBehaviour>& tutorial : Scene::FindAll<TutorialBehaviour>()) {
            if (tutorial->IsViewing()) {
                return tutorial;
            }
        }
        return nullptr;
    }

    // Gives an empty string when nothing shows, so callers can compare it with an id or print it
    // in a failure without testing for null.
    static std::string ShowingId() {
        const Ref<TutorialBehaviour> tutorial = Showing();
        return tutorial ? std::string(tutorial->ID()) : std::string();
    }

    void WaitForTutorial(std::string_view id) {
        // Compares the id itself, so a different tutorial on the screen keeps the wait going until
        // it runs out. That makes the order of the tutorials part of what the tests check.
        player.WaitUntil(id, [id] { return ShowingId() == id; });
        // Long enough for the box and the cursor to glide into place.
        player.Wait(1.5);
    }

    static HelpPrompts& Prompts() { return *HelpPrompts::Instance; }
    static bool CursorShows() { return Prompts().cursor->Object().IsActiveSelf(); }

    /// A tap away from the cursor, on the blocker.
    void TapScreen() { player.TapAt({60, 300}); }
    // Does not wait for the cursor, so it belongs after WaitForTutorial or a check of CursorShows.
    void TapCursor() { player.Tap(Prompts().cursor); }

    /// Taps the screen until the tutorial ends, for one of conversations and framed messages only.
    void TapThrough(std::string_view id, int taps) {
        for (int tap = 0; tap < taps; ++tap) {
            // Checked before every tap, so a tutorial that ends too early is reported with the tap
            // at which it was missing. With two taps the id is checked twice, and the flag once
            // after the second. A failed assertion leaves this helper but not the test that called
            // it.
            ASSERT_EQ(ShowingId(), id) << "tap " << tap;
            ASSERT_FALSE(CursorShows());
            TapScreen();
            player.Wait(0.3);
        }
        EXPECT_TRUE(TutorialBehaviour::HasViewedTutorial(id));
    }

    /// Fits the first ship of the first fleet with the costliest equipment its slots take, which is over its limit.
    void OverloadFirstShip() {
        // Stays in scope to the end of the method, because the lookups below go through the global
        // CodexDefinition::instance and the game that would otherwise provide it has not started
        // yet.
        const Sandbox::World::CodexInUse codex(sandbox.world);
        const Shared<Ship> ship = bonnie.station.GetFleet(0)->ships.at(0);
        const auto costliest = [](ItemType type) {
            std::string found;
            // Starting below zero lets an item that costs nothing be chosen when there is no
            // other. The comparison is strict, so of several equally costly items the first one
            // met is kept: from costs 5, 9 and 9 the second item is taken.
            int most = -1;
            for (const auto& [id, hardpoint] : CodexDefinition::instance->hardpointDefinitions) {
                if (CodexDefinition::GetItemDefinition(id)->type == type && hardpoint->cpu > most) {
                    found = id;
                    most = hardpoint->cpu;
                }
            }
            return found;
        };
        // Replaces the ship's equipment with one weapon for each weapon slot, and the fittings are
        // appended after them. The list thus holds as many entries as the ship has slots of both
        // kinds.
        ship->hardpoints.assign(ship->MaxWeaponHardpoints(), costliest(ItemType::Weapon));
        ship->hardpoints.insert(ship->hardpoints.end(), ship->MaxFittingHardpoints(), costliest(ItemType::Fitting));
        // Guards the premise: if the codex changed so that even the costliest items fitted, the
        // test about the waiting CPU tutorial would prove nothing.
        ASSERT_GT(ship->CurrentCpu(), ship->MaxCpu());
    }

    // Sets the same value on each ship of the fleet. Zero is an undamaged ship, as the test of the
    // job collected elsewhere uses it. The ships are shared with the station, so it changes at
    // once, while a running game learns of it with PushChanges.
    void SetFirstFleetDamage(int repair) {
        const Shared<StationFleet> fleet = bonnie.station.GetFleet(0);
        for (const Shared<Ship>& ship : fleet->ships) {
            ship->repair = repair;
        }
    }
    void DamageFirstFleet() { SetFirstFleetDamage(40); }

    /// Past the gift, for a test about the fleets page.
    static void GiftSeen() {
        // Call it before the start, otherwise the home screen may already be showing the gift's
        // prompt.
        Preferences::SetInt("Tutorial_ViewHangerGift", 1);
        Preferences::SetInt("Tutorial_HangerShip", 1);
    }

    Ref<FleetWindow> OpenFleetBay() {
        // Uses the button's English label. The Spanish test below taps the button under its
        // translated name instead.
        player.Tap("Fleet Bay (1)");
        return player.WaitFor<FleetWindow>();
    }

    // Counts the requests of one kind that the station has received since the test began, so a
    // test can tell a single request from none or from a repeated one.
    std::size_t Sent(Opcode opCode) const { return sandbox.station.Received(opCode).size(); }

    // Looks the window up at each call, so the fleet window has to be open; at(0) throws if it has
    // no cards.
    Ref<FleetScrollItem> FirstCard() const { return player.Find<FleetWindow>()->hangerList->All().at(0); }

    // Bound by its initialiser, before the constructor's body runs and fills the account in. It
    // refers to the sandbox's account, so changes made through it count for the station.
    Sandbox::Account& bonnie = Remember("Bonnie", Sandbox::AccountKind::NewPlayer);
};

} // namespace

TEST_F(FleetTutorials, TheGiftIsLedFromHomeIntoAFleetAndOnToTheFittingScreen) {
    // Done before the start, so the fitting screen opens on a ship that is over its limit and the
    // CPU tutorial has a reason to show.
    OverloadFirstShip();
    // Until the tutorial region is seen, the fitting window's close leads to the galaxy.
    Preferences::Remove("Tutorial_ViewTutRegion");
    StartAtHome();

    WaitForTutorial("ViewHangerGift");
    ASSERT_TRUE(CursorShows());
    EXPECT_TRUE(player.Sees("Tap on your Fleet Bay."));
    player.Screenshot("tutorial-fleet-gift");
    TapScreen();
    // The blocker swallows the tap, and the tutorial is neither ended nor moved on by it.
    EXPECT_EQ(ShowingId(), "ViewHangerGift") << "only the cursor leads on";
    // Empty until the first window update, which tells "no update came" apart from "not ended
    // yet". It is declared before the subscription, so it outlives the callback that writes to it.
    std::optional<bool> endedBeforeTheHangar;
    // Keeps the state at the first update alone. Later updates come after the tutorial has ended
    // and would overwrite the answer.
    const ScopedSubscription opening = WindowController::HandleWindowUpdate.Add([&] {
        if (!endedBeforeTheHangar) {
            endedBeforeTheHangar = TutorialBehaviour::HasViewedTutorial("ViewHangerGift");
        }
    });
    TapCursor();
    const Ref<FleetWindow> window = player.WaitFor<FleetWindow>();
    EXPECT_TRUE(window->hangerView->IsActiveInHierarchy()) << "it opens on the hangar";
    // An empty optional does not equal false, so this also fails when no window update was
    // reported at all.
    EXPECT_EQ(endedBeforeTheHangar, false) << "the hangar opens before the tutorial ends";
    EXPECT_TRUE(TutorialBehaviour::HasViewedTutorial("ViewHangerGift"));

    WaitForTutorial("HangerShip");
    // The first tap ends the conversation, and the same tutorial then goes on with a cursor over
    // the ship.
    TapScreen();
    player.Wait(1.5);
    ASSERT_TRUE(CursorShows());
    player.Screenshot("tutorial-fleet-hangar-ship");
    TapCursor();
    Ref<ShipInspectorPopup> inspector = player.WaitFor<ShipInspectorPopup>();
    EXPECT_EQ(inspector->ShownShip()->name, "PulseArb");
    EXPECT_FALSE(Welcome_DestroyerGiftTutorial::ShouldShowDestroyerTutorial()) << "the gift road ends in the hangar";

    // The inspector explains itself, and the hangar's introduction beneath it may come first.
    for (int conversation = 0; conversation < 2; ++conversation) {
        // Waits for a conversation of either tutorial, as their order is not fixed. After both
        // passes the two flags show that each had its turn, whichever came first.
        player.WaitUntil("a conversation", [] { return Prompts().staticMessage->IsVisible(); });
        EXPECT_TRUE(ShowingId() == "ShipInspector" || ShowingId() == "HangerMain") << ShowingId();
        player.Wait(0.5);
        TapScreen();
        player.Wait(0.3);
    }
    EXPECT_TRUE(TutorialBehaviour::HasViewedTutorial("ShipInspector"));
    EXPECT_TRUE(TutorialBehaviour::HasViewedTutorial("HangerMain"));
    WaitForTutorial("ShipInspectorM");
    ASSERT_TRUE(CursorShows());
    player.Screenshot("tutorial-shipyard-move");
    EXPECT_EQ(CoveredByTheMessage(inspector->Object()), std::vector<std::string>());
    TapCursor();
    const Ref<Windows::Fleets::SelectFleetFromHangerWindow> choice =
        player.WaitFor<Windows::Fleets::SelectFleetFromHangerWindow>();
    player.Wait(0.5);
    player.Tap("Move Here");
    player.WaitUntilGone<Windows::Fleets::SelectFleetFromHangerWindow>();
    // The move took place on the station and not just on the screen: the gift was the hangar's one
    // ship, so nothing is left there.
    EXPECT_EQ(bonnie.station.fleetBay.HangerUsedSpace(), 0);

    // The fleets page: what a fleet is, then the first ship to refit. The gift no longer waits.
    WaitForTutorial("FleetWindow");
    // Two taps, one for the conversation and one for the framed message, as the repair test below
    // pictures them.
    TapThrough("FleetWindow", 2);
    WaitForTutorial("FleetWindowEdit");
    ASSERT_TRUE(CursorShows());
    TapCursor();
    inspector = player.WaitFor<ShipInspectorPopup>();
    // The cursor now leads to a ship that was in the fleet before, the one overloaded at the top
    // of this test.
    EXPECT_NE(inspector->ShownShip()->name, "PulseArb");
    WaitForTutorial("ShipInspectorE");
    player.Screenshot("tutorial-shipyard-edit");
    EXPECT_EQ(CoveredByTheMessage(inspector->Object()), std::vector<std::string>());
    TapCursor();
    const Ref<Windows::Shipyard::ShipFittingBuildWindow> editor =
        player.WaitFor<Windows::Shipyard::ShipFittingBuildWindow>();

    // Four prompts of the first look, while the CPU tutorial waits its turn though the fitting is over the limit.
    WaitForTutorial("ShipFitting");
    // The conversation types itself out.
    player.Wait(1.5);
    player.Screenshot("tutorial-shipyard-fitting-intro");
    // Shows that the CPU tutorial has its cause already and is waiting behind the first look, not
    // missing its condition.
    ASSERT_TRUE(editor->IsOverCPU());
    // Three taps move from the first prompt to the fourth, with the tutorial still running after
    // each. The tap after the picture is the one that ends it.
    for (int prompt = 0; prompt < 3; ++prompt) {
        TapScreen();
        player.Wait(1.5);
        EXPECT_EQ(ShowingId(), "ShipFitting") << prompt;
    }
    player.Screenshot("tutorial-shipyard-fitting");
    TapScreen();
    WaitForTutorial("ShipEquip");
    player.Screenshot("tutorial-shipyard-equip");
    // The equipment prompt takes one tap, and the CPU prompt that has waited since the window
    // opened follows it.
    TapThrough("ShipEquip", 1);
    WaitForTutorial("ShipCPU");
    player.Screenshot("tutorial-shipyard-cpu");
    TapThrough("ShipCPU", 1);
    player.Wait(1);
    EXPECT_FALSE(HelpPrompts::IsShowingHelp()) << "the first mission is behind the player";

    // The fitting window's own close leads a young station on to the galaxy.
    player.Tap(player.Find<Windows::Shipyard::ShipFittingWindow>()->closeButton);
    player.WaitFor<Maps::MapView>();
    // Depends on the region's flag that was removed at the top. With the flag in place, closing
    // the window would not have to lead here.
    EXPECT_TRUE(WorldController::IsViewingGalaxyMap());
}

TEST_F(FleetTutorials, FromAnotherViewTheGiftLeadsHomeFirst) {
    // Held back during the start so that the player can reach the galaxy without a prompt in the
    // way. Removing the flag below brings the tutorial up in that view.
    Preferences::SetInt("Tutorial_ViewHangerGift", 1);
    StartAtHome();
    player.Tap("Galaxy");
    player.WaitFor<Maps::MapView>();
    Preferences::Remove("Tutorial_ViewHangerGift");

    WaitForTutorial("ViewHangerGift");
    EXPECT_TRUE(player.Sees("let's get it into our fleets."));
    EXPECT_FALSE(player.Sees("Tap on your Fleet Bay."));
    player.Screenshot("tutorial-fleet-gift-away");
    // In this view the cursor leads home and the tutorial stays open. There it shows new words and
    // a second cursor, which opens the fleet bay.
    TapCursor();
    player.WaitUntil("the home view", WorldController::IsViewingHome);
    player.Wait(1.5);
    EXPECT_TRUE(player.Sees("Your Fleet Bay contains all your ships and fleets, tap on it to view."));
    TapCursor();
    EXPECT_TRUE(player.WaitFor<FleetWindow>()->hangerView->IsActiveInHierarchy());
    WaitForTutorial("HangerShip");
}

TEST_F(FleetTutorials, ADamagedFleetIsRepairedCollectedAndRefitted) {
    GiftSeen();
    DamageFirstFleet();
    StartAtHome();
    OpenFleetBay();
    WaitForTutorial("FleetWindow");
    TapScreen();
    player.Wait(1.5);
    player.Screenshot("tutorial-fleet-strength");
    // One tap is left of the two, because the first was made above for the picture.
    TapThrough("FleetWindow", 1);

    WaitForTutorial("FleetWindowRepairShip");
    player.Screenshot("tutorial-fleet-repair");
    TapScreen();
    player.Wait(1.5);
    ASSERT_TRUE(CursorShows());
    TapScreen();
    // Counted before the cursor is tapped, so that the single request found afterwards can only
    // come from the cursor.
    EXPECT_EQ(Sent(Opcode::RepairFleet), 0) << "a tap beside the cursor does nothing";
    TapCursor();
    player.Wait(0.5);
    EXPECT_EQ(Sent(Opcode::RepairFleet), 1);
    // Asserted, since the next step reaches into the repair job and there would be none to change.
    ASSERT_TRUE(bonnie.station.IsFleetBeingRepaired(0));

    // Once the repair is done, the card offers to collect it. A repair takes minutes, so the yard ends it early.
    bonnie.station.production.fleet->end = DateTime::UtcNow();
    // Sends the shortened repair to the game, which then shows the fleet as ready to collect
    // without a reload.
    sandbox.station.PushChanges();
    WaitForTutorial("FleetWindowCollect");
    player.Screenshot("tutorial-fleet-collect");
    TapCursor();
    player.Wait(0.5);
    EXPECT_EQ(Sent(Opcode::CollectProduction), 1);
    EXPECT_EQ(bonnie.station.GetFleet(0)->Damage(), 0);

    WaitForTutorial("FleetWindowEdit");
    player.Screenshot("tutorial-fleet-edit");
    TapCursor();
    // Compared by the ship's id and not by its name, as ships in a fleet may share a name.
    EXPECT_EQ(player.WaitFor<ShipInspectorPopup>()->ShownShip()->_id, FirstCard()->shipItems.at(0)->HeldShip()->_id);
}

TEST_F(FleetTutorials, TheFleetsPageIsHeldAtTheTopUnderItsIntroduction) {
    GiftSeen();
    // Out of the way so that no prompt follows the introduction: the page has to be free to scroll
    // at the end.
    Preferences::SetInt("Tutorial_FleetWindowEdit", 1);
    for (const char* name : {"Second", "Third", "Fourth"}) {
        bonnie.station.fleetBay.fleets.push_back(MakeShared<FleetInfo>(FleetInfo{.name = name}));
    }
    StartAtHome();
    const Ref<FleetWindow> window = OpenFleetBay();
    WaitForTutorial("FleetWindow");
    // The premise of the test: on a page that fits its window the position would stay at zero with
    // or without the prompt.
    ASSERT_GT(window->scrollingArea->ContentHeight(), window->scrollingArea->BoundsHeight());

    // The wheel and a slow drag over the prompt leave the framed card where it is.
    player.TurnWheel({640, 360}, -3);
    player.Drag({640, 600}, {640, 200});
    player.Wait(1);
    EXPECT_NEAR(window->scrollingArea->ScrollPositionMulti().y, 0, 0.01);
    TapScreen();
    player.Wait(1.5);
    ASSERT_EQ(ShowingId(), "FleetWindow");
    // Nor does the page being sent to another fleet while the prompt shows.
    window->hangerList->ViewFleet(3);
    // Index 3 is the fleet named Fourth, after the account's own at 0 and Second and Third at 1
    // and 2. It lies at the end of the page, so showing it would need a scroll.
    player.Wait(1);
    EXPECT_NEAR(window->scrollingArea->ScrollPositionMulti().y, 0, 0.01);

    // Once it is done, the page scrolls again.
    TapScreen();
    player.Wait(0.5);
    ASSERT_FALSE(HelpPrompts::IsShowingHelp()) << ShowingId();
    // The same turn of the wheel as before, now with an effect. This shows that the prompt held
    // the page earlier and not that the wheel missed it.
    player.TurnWheel({640, 360}, -3);
    player.Wait(1);
    EXPECT_GT(window->scrollingArea->ScrollPositionMulti().y, 0);
}

TEST_F(FleetTutorials, AJobCollectedBeforeTheTapIsNotCollectedAgain) {
    GiftSeen();
    Preferences::SetInt("Tutorial_FleetWindow", 1);
    DamageFirstFleet();
    // The repair began five minutes ago and ended one minute ago, so it is finished but not
    // collected, and the collect prompt is due at once.
    bonnie.station.production.fleet = {{DateTime::UtcNow().AddMinutes(-5), DateTime::UtcNow().AddMinutes(-1)}, 0};
    StartAtHome();
    OpenFleetBay();
    WaitForTutorial("FleetWindowCollect");

    // Collected on another device while the prompt shows.
    bonnie.station.production.fleet.reset();
    // The damage goes together with the job, as after a real collection. Otherwise the fleet would
    // still need a repair and the repair prompt would be due.
    SetFirstFleetDamage(0);
    sandbox.station.PushChanges();
    player.Wait(0.5);
    // The cursor was placed for a job that no longer exists. Tapping it has to end the tutorial
    // without a request to the station.
    TapCursor();
    player.Wait(0.5);
    EXPECT_EQ(Sent(Opcode::CollectProduction), 0);
    EXPECT_TRUE(TutorialBehaviour::HasViewedTutorial("FleetWindowCollect"));
    EXPECT_NE(ShowingId(), "FleetWindowCollect");
}

TEST_F(FleetTutorials, WhileTheGiftWaitsTheFleetsPageDoesNotLeadToARefit) {
    // The step that leads from home is seen, but HangerShip is not, so the gift still waits in the
    // hangar.
    Preferences::SetInt("Tutorial_ViewHangerGift", 1);
    Preferences::SetInt("Tutorial_FleetWindow", 1);
    StartAtHome();
    const Ref<FleetWindow> window = OpenFleetBay();
    player.Wait(3);
    // FleetWindowEdit has not been seen either, so it is the waiting gift that holds it back.
    EXPECT_FALSE(HelpPrompts::IsShowingHelp()) << ShowingId();

    // Turning to the hangar by hand picks the gift's road up again at its second step.
    player.Tap(window->hangerButton);
    WaitForTutorial("HangerShip");
}

TEST_F(FleetTutorials, ARenamedGiftIsNoLongerLedTo) {
    // The constructor added the gift after the account's own ships, so it is the last one in the
    // list.
    bonnie.station.fleetBay.ships.Values().back()->name = "Spare";
    Preferences::SetInt("Tutorial_FleetWindow", 1);
    Preferences::SetInt("Tutorial_FleetWindowEdit", 1);
    StartAtHome();
    player.Wait(3);
    EXPECT_FALSE(HelpPrompts::IsShowingHelp()) << ShowingId();

    const Ref<FleetWindow> window = OpenFleetBay();
    player.Tap(window->hangerButton);
    WaitForTutorial("HangerMain");
    // The hangar's general introduction still shows for a renamed ship; what must not follow is
    // the cursor to the gift.
    TapThrough("HangerMain", 1);
    player.Wait(1);
    EXPECT_FALSE(HelpPrompts::IsShowingHelp()) << ShowingId();

    // Its inspector explains itself, but does not move the ship.
    player.Tap(player.Find<Windows::Fleets::ShipHangerView>()->Places().at(0));
    player.WaitFor<ShipInspectorPopup>();
    WaitForTutorial("ShipInspector");
    TapThrough("ShipInspector", 1);
    player.Wait(3);
    EXPECT_FALSE(HelpPrompts::IsShowingHelp()) << ShowingId();
    // The flag is still unset, so the prompt to move the ship was absent because of the ship and
    // not because it had been seen.
    EXPECT_FALSE(TutorialBehaviour::HasViewedTutorial("ShipInspectorM"));
}

TEST_F(FleetTutorials, TheRepairReadsInSpanishOnTheNarrowestScreen) {
    Display::SetSize(1280, 1024);
    GiftSeen();
    Preferences::SetInt("Tutorial_FleetWindow", 1);
    DamageFirstFleet();
    StartAtHome();
    // Changes the language through the settings window while the game is running, unlike the next
    // test, which sets it before the start.
    player.Tap(player.WaitFor<Startup::GameMenu>()->settingsButton);
    player.Tap("Español");
    // Waits for a Spanish word before going on, since the fleet bay's button is tapped by its
    // translated label below.
    player.WaitForText("Idioma");
    player.Back();
    player.Tap("Astillero (1)");
    player.WaitFor<FleetWindow>();
    WaitForTutorial("FleetWindowRepairShip");
    EXPECT_TRUE(player.Sees("Nuestra flota ha sufrido"));
    player.Screenshot("tutorial-fleet-repair-es-5x4");
    TapScreen();
    player.Wait(1.5);
    EXPECT_TRUE(player.Sees("Toca el botón REPARAR"));
    player.Screenshot("tutorial-fleet-repair-cursor-es-5x4");
    TapCursor();
    player.Wait(0.5);
    EXPECT_EQ(Sent(Opcode::RepairFleet), 1);
}

TEST_F(FleetTutorials, TheInspectorsMessagesLeaveItsButtonsInSightInSpanishOnTheNarrowestScreen) {
    Display::SetSize(1280, 1024);
    // Chosen in the settings on an earlier run.
    GameSettings::SetLanguage("ES");
    StartAtHome();
    // Walks the same road as the long test above, without its checks of each step, to reach both
    // inspector prompts on a 5:4 screen.
    WaitForTutorial("ViewHangerGift");
    TapCursor();
    player.WaitFor<FleetWindow>();
    WaitForTutorial("HangerShip");
    TapScreen();
    player.Wait(1.5);
    TapCursor();
    Ref<ShipInspectorPopup> inspector = player.WaitFor<ShipInspectorPopup>();
    // The inspector's and the hangar's conversations come in either order here too, so two are
    // tapped away without asking which is which.
    for (int conversation = 0; conversation < 2; ++conversation) {
        player.WaitUntil("a conversation", [] { return Prompts().staticMessage->IsVisible(); });
        player.Wait(0.5);
        TapScreen();
        player.Wait(0.3);
    }

    WaitForTutorial("ShipInspectorM");
    player.Screenshot("tutorial-shipyard-move-es-5x4");
    // One of the inspector's buttons by its Spanish label: it has to be readable while the message
    // is up.
    EXPECT_TRUE(player.Sees("Desguazar"));
    // The ship's figures are labels with a number after them, which the walk through every window cannot tell apart
    // from English.
    for (const char* figure : {"BLINDAJE: ", "ESCUDO: ", "ENERGÍA: "}) {
        EXPECT_TRUE(player.Sees(figure)) << figure;
    }
    EXPECT_FALSE(player.Sees("/sec"));
    EXPECT_EQ(CoveredByTheMessage(inspector->Object()), std::vector<std::string>());
    TapCursor();
    const Ref<Windows::Fleets::SelectFleetFromHangerWindow> choice =
        player.WaitFor<Windows::Fleets::SelectFleetFromHangerWindow>();
    player.Wait(0.5);
    // Taps the button itself, because its words are translated here and the English "Move Here"
    // would not be found.
    player.Tap(choice->FleetItems().at(0)->moveButton);
    player.WaitUntilGone<Windows::Fleets::SelectFleetFromHangerWindow>();

    WaitForTutorial("FleetWindow");
    TapThrough("FleetWindow", 2);
    WaitForTutorial("FleetWindowEdit");
    TapCursor();
    inspector = player.WaitFor<ShipInspectorPopup>();
    WaitForTutorial("ShipInspectorE");
    player.Screenshot("tutorial-shipyard-edit-es-5x4");
    EXPECT_EQ(CoveredByTheMessage(inspector->Object()), std::vector<std::string>());
}

TEST_F(FleetTutorials, EachShipyardWindowExplainsItselfOnceAndOnlyWhileShown) {
    GiftSeen();
    // The upgrade window has a second tutorial about requirements, which gets its own test below.
    // Left unseen, it would break the check that nothing follows.
    Preferences::SetInt("Tutorial_ShipBuildRequire", 1);
    // A target and a donor of one kind; an exact copy of the target would not count as a donor.
    bonnie.station.subsystems = {{SubsystemId::Corvette_ECM_Good, {{{ShipEffect::DamageBoostPercent, 4}}}},
                                 {SubsystemId::Corvette_ECM_Good, {{{ShipEffect::ShieldBoostPercent, 6}}}}};
    StartAtHome();
    // Read from the game's own copy of the station, which is why it comes after the start.
    const int shipId = StationManager::station->GetFleet(0)->ships.at(0)->_id;

    struct Case {
        const char* id;
        // Called twice for each case: first to show the tutorial, then to show that it stays away.
        std::function<void()> open;
        /// The conversation's one tap, and one for each framed message.
        int taps;
    };
    const std::vector<Case> cases{
        {"SkillsMain",
         [] {
             GameWindowController::OpenFleet(-1);
             Player::Find<FleetWindow>()->ViewSkills();
         },
         1},
        {"HardpointInfo", [] { GameWindowController::OpenHardpointInfo("pulsecannonm1c", false); }, 1},
        {"SubsystemMerge", [] { GameWindowController::OpenMergeSubsytem(StationManager::station->subsystems.front()); },
         4},
        {"ShipBuild",
         [] { GameWindowController::OpenNewShipbuild(0, CodexDefinition::GetShipPurchaseDefinition("arbiter")); }, 1},
        {"ShipUpgrade", [shipId] { GameWindowController::OpenShipUpgrade(0, shipId); }, 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.id);
        // Each case runs in the same game after the others, so this also shows that no earlier
        // window spent this tutorial.
        EXPECT_FALSE(TutorialBehaviour::HasViewedTutorial(each.id)) << "not before its window shows";
        each.open();
        WaitForTutorial(each.id);
        EXPECT_TRUE(Prompts().staticMessage->IsVisible()) << "each begins with a conversation";
        // Each framed message is pictured on its way.
        for (int tap = 1; tap < each.taps; ++tap) {
            // Leaves the last tap to TapThrough. For SubsystemMerge with its four taps, this runs
            // for 1, 2 and 3 and takes the pictures -1 to -3; a case with one tap skips it.
            TapScreen();
            player.Wait(1.5);
            player.Screenshot(std::string("tutorial-shipyard-") + each.id + "-" + std::to_string(tap));
        }
        TapThrough(each.id, 1);
        player.Wait(0.5);
        EXPECT_FALSE(HelpPrompts::IsShowingHelp()) << ShowingId();

        // Seen once, it stays seen.
        WindowController::CloseAll();
        // Lets the closing finish, so that the second opening shows a fresh window and not the one
        // that is on its way out.
        player.Wait(0.5);
        each.open();
        player.Wait(1);
        EXPECT_FALSE(HelpPrompts::IsShowingHelp()) << ShowingId();
        WindowController::CloseAll();
        player.Wait(0.5);
    }
}

TEST_F(FleetTutorials, TheRequirementsCursorShowsTheUpgradesRequirements) {
    GiftSeen();
    // Marks the window's own introduction as seen, so the requirements prompt is the first to
    // appear.
    Preferences::SetInt("Tutorial_ShipUpgrade", 1);
    StartAtHome();
    const int shipId = StationManager::station->GetFleet(0)->ships.at(0)->_id;
    GameWindowController::OpenShipUpgrade(0, shipId);
    WaitForTutorial("ShipBuildRequire");
    ASSERT_TRUE(CursorShows());
    player.Screenshot("tutorial-shipyard-requirements");
    TapScreen();
    EXPECT_FALSE(player.Find<Windows::RequirementsPopup>()) << "only the cursor leads on";
    TapCursor();
    player.WaitFor<Windows::RequirementsPopup>();
    // The upgrade window has to remain beneath, so that the player returns to it after reading the
    // requirements.
    EXPECT_TRUE(player.Find<Windows::Shipyard::ShipUpgradeWindow>()) << "the requirements open over it";
}

TEST_F(FleetTutorials, BeforeTheFirstMissionTheFittingScreenSendsThePlayerHome) {
    // Takes back the mission that the constructor set, so the station is that of a player who has
    // not finished the first one.
    bonnie.station.missions = {};
    // These are the prompts on the way to the fitting screen. Any of them left unseen could catch
    // the taps below, which press the buttons directly.
    for (const char* seen : {"FleetWindow", "FleetWindowEdit", "ShipInspector", "ShipInspectorE", "ShipFitting"}) {
        Preferences::SetInt(std::string("Tutorial_") + seen, 1);
    }
    StartAtHome();
    OpenFleetBay();
    player.Tap(player.WaitFor<FleetWindow>()->hangerList->All().at(0)->shipItems.at(0)->containerInput);
    player.Tap(player.WaitFor<ShipInspectorPopup>()->editButton);
    player.WaitFor<Windows::Shipyard::ShipFittingWindow>();
    WaitForTutorial("MainTutorial_CloseFitting");
    // Also shows why the closing prompt is up: the equipment prompt, which comes next after the
    // first mission, did not take its place.
    EXPECT_FALSE(TutorialBehaviour::HasViewedTutorial("ShipEquip")) << "not before the first mission";
    player.Screenshot("tutorial-shipyard-close");
    TapCursor();
    player.WaitUntilGone<Windows::Shipyard::ShipFittingWindow>();
    EXPECT_TRUE(WorldController::IsViewingHome());
    // The close leads all the way home: the fleet bay from which the fitting screen was opened is
    // gone as well.
    EXPECT_FALSE(player.Find<FleetWindow>());
}

} // namespace Com::Brenmoor::Talvane
