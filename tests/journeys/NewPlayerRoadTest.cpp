#include "battle/screen/BattleResultPopup.h"
#include "battle/screen/GameWindow.h"
#include "client/ClientManager.h"
#include "client/managers/RegionOverviewManager.h"
#include "client/managers/StationManager.h"
#include "client/web/ApiClient.h"
#include "engine/canvas/UiRect.h"
#include "engine/render/Display.h"
#include "model/station/Station.h"
#include "platform/AppFolders.h"
#include "platform/Preferences.h"
#include "runtime/GameSettings.h"
#include "sandbox/DemoProgram.h"
#include "sandbox/world/DemoContent.h"
#include "startup/home/FleetStatusArea.h"
#include "startup/home/GameMenu.h"
#include "support/journeys/MapJourney.h"
#include "support/journeys/PromptCover.h"
#include "support/journeys/Screen.h"
#include "support/tutorials/TutorialIds.h"
#include "tutorials/HelpPrompts.h"
#include "tutorials/TutorialBehaviour.h"
#include "tutorials/fleet/DestroyerGiftTutorials.h"
#include "ui/input/InputElement.h"
#include "ui/items/ItemDisplay.h"
#include "ui/text/Translation.h"
#include "ui/windows/ItemRewardsPopup.h"
#include "ui/windows/WindowController.h"
#include "views/WorldController.h"
#include "views/dispatch/DispatchFleetItem.h"
#include "views/dispatch/DispatchFleetWindow.h"
#include "windows/economy/fleets/FleetWindow.h"
#include "windows/economy/fleets/SelectFleetFromHangerWindow.h"
#include "windows/economy/items/MixedInventoryList.h"
#include "windows/economy/shipyard/FittingSlots.h"
#include "windows/economy/shipyard/ShipFittingBuildWindow.h"
#include "windows/economy/shipyard/ShipFittingWindow.h"
#include "windows/social/chat/ChatPanel.h"
#include "windows/social/mail/BattleReportMailItem.h"
#include "windows/social/mail/FleetBattleReportWindow.h"
#include "windows/social/mail/MailList.h"
#include "windows/social/mail/MailWindow.h"
#include "windows/social/mail/PlayerMailView.h"
#include "windows/social/missions/LoginNoticeWindow.h"

#include <iostream>

namespace Com::Brenmoor::Talvane {
namespace {

/// The road of a new player across the tutorials of every view, and the veteran who is shown none of it.
class NewPlayerRoad : public MapJourney {
protected:
    static HelpPrompts& Prompts() { return *HelpPrompts::Instance; }
    static bool CursorShows() { return Prompts().cursor->Object().IsActiveInHierarchy(); }
    static bool Viewed(std::string_view id) { return TutorialBehaviour::HasViewedTutorial(id); }
    static void Forget(std::string_view id) {
        Preferences::Remove(std::string(TutorialBehaviour::PreferencesPrefix) + std::string(id));
    }

    static std::string ShowingId() {
        for (const Ref<TutorialBehaviour>& tutorial : Scene::FindAll<TutorialBehaviour>()) {
            if (tutorial->IsViewing()) {
                return std::string(tutorial->ID());
            }
        }
        return {};
    }

    /// Waits for the tutorial of that id to show, and for its prompt to glide into place. Any other tutorial that
    /// shows first fails the road.
    void WaitForTutorial(std::string_view id) {
        player.WaitUntil(id, [id] {
            const std::string showing = ShowingId();
            if (!showing.empty() && showing != id) {
                ADD_FAILURE() << showing << " shows where " << id << " was due";
                return true;
            }
            return showing == id;
        });
        player.Wait(1.5);
    }

    /// A prompt that names a label beside it, with the label; none for a prompt under whose box nothing of the screen
    /// may lie.
    struct NamedPrompt {
        std::string_view message;
        std::string_view label;
        std::string_view shot;
    };
    static constexpr NamedPrompt NamedPrompts[] = {
        {"Shipfitting_Tutorial_Step2", "", "fitting-prompt"},
        {"Shipfitting_Tutorial_Step3", "", "fitting-fittings-prompt"},
        {"Shipfitting_Tutorial_Step4", "", "fitting-stats-prompt"},
        {"Shipfittting_TutorialEquip_Step1", "", "fitting-equip-prompt"},
        {"Tutorial_SelectTutorialRegion", "", "home-region-space-prompt"},
        {"Tutorial_DestroyerGiftHome", "Module_ShipTitle", "label-fleet-bay"},
        {"Tutorial_DestroyerGiftFleetBay", "Module_ShipTitle", "label-fleet-bay"},
        {"Tutorial_ShipInspectorEdit", "Inspector_Refit", "label-edit"},
        {"Tutorial_ViewTutorialRegion", "Region_r_tutorialName", "label-tutorial-region"},
    };

    static bool NoWindowIsOpen() {
        return std::ranges::none_of(std::array{WindowLayer::Back, WindowLayer::Middle, WindowLayer::Front},
                                    [](WindowLayer layer) { return static_cast<bool>(WindowController::Get(layer)); });
    }

    static std::string Translated(std::string_view key) {
        return Translation::TranslateString("{T:" + std::string(key) + "}");
    }

    /// The first time a prompt of the table shows: its screenshot, and the label it names in sight beside its box.
    void ShootNamedPrompt() {
        const TutorialFloatingMessage& box = *Prompts().floatingMessage;
        if (!box.IsVisible()) {
            return;
        }
        for (const NamedPrompt& named : NamedPrompts) {
            const std::string name = std::string(named.shot) + shotSuffix;
            if (shot.contains(name) || box.messageText->Text() != Translated(named.message)) {
                continue;
            }
            shot.insert(name);
            // Long enough for the message to type out in full.
            player.Wait(2.5);
            player.Screenshot(name);
            if (named.label.empty()) {
                // The home's labels lie hidden beneath the fitting screen.
                const Ref<Windows::Shipyard::ShipFittingWindow> fitting =
                    player.Find<Windows::Shipyard::ShipFittingWindow>();
                EXPECT_EQ(fitting ? CoveredByTheMessage(fitting->Object()) : CoveredByTheMessage(),
                          std::vector<std::string>())
                    << name;
                continue;
            }
            // A module's label goes on with its level.
            const std::string label = Translated(named.label);
            const auto names = [&label](std::string_view text) {
                return text == label || text.starts_with(label + " (");
            };
            EXPECT_TRUE(std::ranges::any_of(Screen::Texts(), [&](const ShownText& text) { return names(text.text); }))
                << name << ": \"" << label << "\" is not in sight\n"
                << Screen::Describe();
            for (const std::string& covered : CoveredByTheMessage()) {
                // Each begins with its text in quotes. Without a window, whatever lies under the box is in sight, and
                // none of it may be covered; a window hides much of what lies beneath it.
                EXPECT_FALSE(NoWindowIsOpen() || names(covered.substr(1, covered.find('"', 1) - 1)))
                    << name << ": " << covered;
            }
        }
    }

    /// What is wrong with where the floating box lies: it must be whole on the screen. Empty when all is well.
    static std::string WhereTheBoxFails() {
        const TutorialFloatingMessage& box = *Prompts().floatingMessage;
        if (!box.IsVisible()) {
            return {};
        }
        const std::optional<Rect> shown = Screen::RectOf(box.container->Object());
        return shown ? std::string() : "\"" + box.messageText->Text() + "\" runs off the screen";
    }

    void TapCursor() { player.Tap(Prompts().cursor); }
    /// A tap on the left of the screen, away from any cursor, as a player reading a message does.
    void TapBeside() { player.TapAt(Display::Size() * Vector2(0.08F, 0.5F)); }

    /// The family that a tutorial belongs to, for one screenshot at the first prompt of each.
    static std::string_view GroupOf(std::string_view id) {
        const auto at = static_cast<std::size_t>(std::ranges::find(AllTutorialIds, id) - AllTutorialIds.begin());
        if (at < 12) {
            return "first";
        }
        if (at < 32) {
            return "fleet";
        }
        if (at < 36) {
            return "region";
        }
        return at < 42 ? "panels" : "intros";
    }

    /// Follows the prompts as a player reads them, until the tutorial of that id has been viewed: a tap beside a
    /// message or a frame, a tap on the cursor. Each tutorial that shows is noted in the order it came.
    void FollowUntil(std::string_view id, double patienceSeconds = 30) {
        double idle = 0;
        while (!Viewed(id)) {
            const std::string showing = ShowingId();
            if (showing.empty()) {
                ASSERT_LT(idle, patienceSeconds) << "no prompt leads on to " << id << " after " << Road();
                player.Wait(0.25);
                idle += 0.25;
                continue;
            }
            idle = 0;
            if (std::ranges::find(seen, showing) == seen.end()) {
                seen.push_back(showing);
            }
            // The box and the cursor glide into place, and the text types itself out.
            player.Wait(1.5);
            EXPECT_EQ(WhereTheBoxFails(), "") << showing;
            if (const std::string_view group = GroupOf(showing); !shot.contains(std::string(group))) {
                shot.insert(std::string(group));
                // Long enough for the message to type out in full.
                player.Wait(2.5);
                player.Screenshot(prefix + std::string(group));
            }
            ShootNamedPrompt();
            if (CursorShows()) {
                TapCursor();
            } else {
                TapBeside();
            }
            player.Wait(0.5);
        }
    }

    std::string Road() const {
        std::string road;
        for (const std::string& id : seen) {
            road += (road.empty() ? "" : " > ") + id;
        }
        return road;
    }

    /// The place of the tutorial in the road the player was led along.
    std::ptrdiff_t PlaceOf(std::string_view id) const {
        const auto found = std::ranges::find(seen, id);
        EXPECT_NE(found, seen.end()) << id << " never showed on " << Road();
        return found - seen.begin();
    }

    /// A brand-new account, registered on the sign-in screen, led by the prompts from the welcome to the chat.
    void PlayTheRoad(const std::string& name);

    /// From the gift's move into the first fleet to the fitting screen of that fleet's first ship, where the prompts
    /// end.
    void FollowTheGiftToTheFittingScreen() {
        FollowUntil("ShipInspectorM");
        const Ref<Windows::Fleets::SelectFleetFromHangerWindow> choice =
            player.WaitFor<Windows::Fleets::SelectFleetFromHangerWindow>();
        player.Wait(0.5);
        player.Tap(choice->FleetItems().at(0)->moveButton);
        player.WaitUntilGone<Windows::Fleets::SelectFleetFromHangerWindow>();
        FollowUntil("ShipEquip");
        if (player.Find<Windows::Shipyard::ShipFittingBuildWindow>()->IsOverCPU()) {
            FollowUntil("ShipCPU");
        }
        player.Wait(2);
        EXPECT_FALSE(HelpPrompts::IsShowingHelp()) << Road();
    }

    std::vector<std::string> seen;
    std::set<std::string> shot;
    std::string prefix = "tutorial-road-";
    /// After the name of each of the prompts' own screenshots.
    std::string shotSuffix;

    /// A player back from the first mission, with the gift destroyer in the hangar; the tutorials of the gift and of
    /// region space are yet to be seen.
    Sandbox::Account& RememberBackFromTheFirstMission(bool giftWaits = true) {
        Sandbox::Account& account = Remember("Ann", Sandbox::AccountKind::NewPlayer);
        account.station.missions = {._id = 1};
        account.station.dailyMissions.dropDay = Sandbox::Today() + 1;
        // Without it, as if the gift had gone into a fleet on another device before any tutorial here pointed at it.
        account.AddShip({.hull = giftWaits ? "arbiter" : "corsair", .name = giftWaits ? "PulseArb" : "Spare"});
        for (const std::string_view id : {"SelectTutorialRegionTutorial", "ViewHangerGift", "HangerShip", "HangerMain",
                                          "ViewTutRegion", "RegionMapTutorial", "ViewChat"}) {
            Forget(id);
        }
        return account;
    }
};

void NewPlayerRoad::PlayTheRoad(const std::string& name) {
    sandbox.accounts.newAccountKind = Sandbox::AccountKind::NewPlayer;
    ForgetTutorials();
    Start();
    player.Register(name);
    Sandbox::Account& account = *sandbox.accounts.FindSession(ApiClient::SessionKey().value());

    // The welcome: the back button waits for the prompt, and a tap beside the galaxy's cursor does nothing.
    player.WaitUntil("the welcome", HelpPrompts::IsShowingHelp);
    player.Wait(1.5);
    player.Back();
    player.Wait(0.5);
    EXPECT_EQ(ShowingId(), "Welcome") << "the back button waits for the prompt";
    FollowUntil("Welcome");
    player.WaitUntil("the way to the galaxy", [] { return ShowingId() == "ViewGalaxyTutorial"; });
    player.Wait(1.5);
    const Ref<Startup::FleetStatusArea> status = Scene::FindAll<Startup::FleetStatusArea>().at(0);
    player.TapAt(player.PositionOf(status->viewGalaxyButton->Object()) + Vector2(0, 70));
    player.Wait(0.5);
    EXPECT_TRUE(WorldController::IsViewingHome()) << "a tap beside the cursor does nothing";
    EXPECT_FALSE(Viewed("ViewGalaxyTutorial"));

    // The galaxy, the mission and its battle, which the player wins.
    FollowUntil("BattleTutorial01");
    player.WaitFor<Battles::GameWindow>();
    // Long enough for the pirates to leave their mark, which the fleet bay's repair comes back to.
    Sandbox::Skirmish& battle = *sandbox.battles.Find(account.status.battleFleetStatus.value().battleId);
    WaitForAHitOnTheHull(battle);
    battle.Defeat(BattleSide::Defender);
    player.WaitFor<Windows::BattleResultPopup>();
    player.Tap(Translation::TranslateString("{T:Button_Accept}"));
    player.WaitUntil("home", WorldController::IsViewingHome, 30);

    // The missions and the reward.
    FollowUntil("CollectMission");
    player.WaitFor<Windows::ItemRewardsPopup>();
    player.Back();
    player.WaitUntilGone<Windows::ItemRewardsPopup>();
    EXPECT_EQ(account.station.missions._id, 1);

    // The way to the galaxy once more, where the gift leads home to the hangar and on into a fleet, and the fleets
    // page, the ship's edit and the fitting screen; its close leads on to the galaxy.
    FollowTheGiftToTheFittingScreen();
    EXPECT_EQ(account.station.fleetBay.HangerUsedSpace(), 0);
    const Ref<Windows::Shipyard::ShipFittingWindow> fitting = player.Find<Windows::Shipyard::ShipFittingWindow>();
    ASSERT_TRUE(fitting);
    player.Tap(fitting->closeButton);
    player.WaitFor<Maps::MapView>();

    // The tutorial region, whose gate leads on to r_bronze.
    FollowUntil("ViewTutRegion");
    const Ref<Maps::MapView> galaxy = player.WaitFor<Maps::MapView>();
    player.Wait(1);
    player.Tap(galaxy->regionIcons.At(RegionOverview::TutorialID));
    const Ref<Maps::RegionMapWorld> trainee = player.WaitFor<Maps::RegionMapWorld>();
    player.Wait(1);
    TapGate(*trainee);
    player.Tap(player.WaitFor<Windows::DispatchFleetWindow>()
                   ->GetAllInChildren<Windows::DispatchFleetItem>()
                   .at(0)
                   ->dispatchButton);
    player.WaitUntil("the region view", WorldController::IsViewingRegion);
    player.WaitUntil("r_bronze",
                     [] { return static_cast<bool>(RegionOverviewManager::Get(RegionOverview::BronzeID)); });

    // r_bronze's tour, which ends in a dispatch through its gate.
    player.Tap(status->viewGalaxyButton);
    player.Wait(2);
    player.Tap(galaxy->regionIcons.At(RegionOverview::BronzeID));
    player.WaitFor<Maps::RegionMapWorld>();
    FollowUntil("RegionMapTutorial");
    const Ref<Windows::DispatchFleetWindow> dispatch = player.WaitFor<Windows::DispatchFleetWindow>();
    // The fleet went out through the tutorial region's gate, so there is none to send: Escape closes the window.
    player.Wait(1);
    EXPECT_TRUE(player.Sees(Translation::TranslateString("{T:Dispatch_FleetIsOut}")));
    player.Back();
    player.WaitUntilGone<Windows::DispatchFleetWindow>();

    // The chat comes last, and after it the day's notice that waited for it.
    FollowUntil("ViewChat");
    EXPECT_TRUE(TutorialBehaviour::ImportantTutorialsComplete());
    player.Wait(1);
    const Ref<Windows::Chat::ChatPanel> chat = Scene::FindAll<Windows::Chat::ChatPanel>().at(0);
    EXPECT_TRUE(chat->IsOpen());
    player.Tap(chat->toggleButton);
    player.Wait(1);
    player.Tap(status->viewHomeButton);
    player.WaitUntil("home", WorldController::IsViewingHome);
    player.WaitFor<Windows::Missions::LoginNoticeWindow>();
    player.Back();
    player.WaitUntilGone<Windows::Missions::LoginNoticeWindow>();

    // The first battle's report, read from the mail, with the Red Sun's remark.
    player.Tap(player.WaitFor<Startup::GameMenu>()->mailboxButton);
    Windows::Mail::MailList& mail =
        *player.WaitFor<Windows::Mail::MailWindow>()->playerMailView->conversationMailList->mailList;
    player.WaitUntil("the battle's report", [&] { return mail.BattleReports().size() == 1; });
    // The mail introduces itself first.
    FollowUntil("MailMain");
    player.Tap(dynamic_cast<Windows::Mail::BattleReportMailItem&>(*mail.BattleReports().front()).viewButton);
    player.WaitFor<Windows::FleetBattleReportWindow>();
    FollowUntil("FleetReportChat");
    EXPECT_TRUE(Viewed("FleetReportMain"));
}

} // namespace

TEST_F(NewPlayerRoad, TheDemoWithTheNewPlayerFlagWelcomesAPlayerWhoRegistersOnTheSignInScreen) {
    const std::string folder = AppFolders::Data().string();
    const char* flags[] = {"talvane-demo", "--data-dir", folder.c_str(), "--new-player"};
    ASSERT_EQ(Launch(Sandbox::DemoProgram(), static_cast<int>(std::size(flags)), flags,
                     [this](const LaunchOptions& options) {
                         Sandbox::PrepareDemo(sandbox, options);
                         return 0;
                     }),
              0);
    ForgetTutorials();
    Start();
    player.Register("Nell");
    player.WaitUntil("the welcome", HelpPrompts::IsShowingHelp);
    player.Wait(1.5);
    EXPECT_EQ(ShowingId(), "Welcome");
    player.Screenshot("new-player-welcome");
}

TEST_F(NewPlayerRoad, ANewAccountIsLedByTapsAloneFromTheWelcomeToTheChat) {
    PlayTheRoad("Nova");
    ASSERT_FALSE(HasFailure()) << Road();
    std::cout << "The road: " << Road() << "\n";

    // The road's order across the families of tutorials.
    const std::vector<std::string_view> order = {"Welcome",
                                                 "ViewGalaxyTutorial",
                                                 "GalaxyMap",
                                                 "GalaxyMapMission",
                                                 "BattleTutorial01",
                                                 "CollectMission",
                                                 "SelectTutorialRegionTutorial",
                                                 "ViewHangerGift",
                                                 "HangerShip",
                                                 "ShipInspectorM",
                                                 "FleetWindow",
                                                 "FleetWindowEdit",
                                                 "ShipInspectorE",
                                                 "ShipFitting",
                                                 "ViewTutRegion",
                                                 "RegionMapTutorial",
                                                 "ViewChat",
                                                 "FleetReportMain"};
    for (std::size_t at = 1; at < order.size(); ++at) {
        EXPECT_LT(PlaceOf(order[at - 1]), PlaceOf(order[at]))
            << order[at - 1] << " before " << order[at] << ": " << Road();
    }
    for (const std::string_view id : {"FleetWindowCollect", "FleetWindowRepairShip"}) {
        EXPECT_TRUE(Viewed(id)) << id << " on " << Road();
    }
}

TEST_F(NewPlayerRoad, TheWholeRoadReadsInSpanishOnTheNarrowestScreen) {
    Display::SetSize(1280, 1024);
    // Chosen in the settings on an earlier run.
    GameSettings::SetLanguage("ES");
    prefix = "tutorial-road-es-5x4-";
    shotSuffix = "-es";
    PlayTheRoad("Noé");
    EXPECT_EQ(ClientManager::Username(), "Noe") << "the accent is typed, and taken in its plain letter";
    for (const std::string_view id : {"Welcome", "CollectMission", "HangerShip", "ShipFitting", "ViewChat"}) {
        EXPECT_TRUE(Viewed(id)) << id << " on " << Road();
    }
}

TEST_F(NewPlayerRoad, TheWayToTheGalaxyComesBeforeTheGiftAndTheGiftBeforeTheTutorialRegion) {
    RememberBackFromTheFirstMission();
    StartAtHome();

    // Both wait for the gift on the HUD: the galaxy button is shown first.
    WaitForTutorial("SelectTutorialRegionTutorial");
    EXPECT_FALSE(Viewed("ViewHangerGift"));
    TapCursor();

    // The map that it opens shows the tutorial region, but the HUD's gift comes first.
    player.WaitFor<Maps::MapView>();
    WaitForTutorial("ViewHangerGift");
    EXPECT_FALSE(Viewed("ViewTutRegion"));
    TapCursor();
    player.WaitUntil("home", WorldController::IsViewingHome);
    player.Wait(1);
    TapCursor();
    player.WaitFor<Windows::Fleets::FleetWindow>();
    WaitForTutorial("HangerShip");
}

TEST_F(NewPlayerRoad, TheFleetBaysPromptStaysOnTheScreenWhileTheStationTurnsAtEveryShape) {
    GameSettings::SetLanguage("ES");
    Display::SetSize(1280, 1024);
    RememberBackFromTheFirstMission();
    StartAtHome();
    WaitForTutorial("SelectTutorialRegionTutorial");
    TapCursor();
    player.WaitFor<Maps::MapView>();
    WaitForTutorial("ViewHangerGift");
    TapCursor();
    player.WaitUntil("home", WorldController::IsViewingHome);
    const TutorialFloatingMessage& box = *Prompts().floatingMessage;
    player.WaitUntil("the fleet bay's prompt",
                     [&] { return box.messageText->Text() == Translated("Tutorial_DestroyerGiftFleetBay"); });
    const Ref<SceneObject> fleetBay = player.Find<Welcome_DestroyerGiftTutorial>()->fleetBayButtonLocation;
    ASSERT_TRUE(fleetBay);

    for (const auto& [shape, width, height] :
         {std::tuple("", 1280, 1024), {"-16x9", 1280, 720}, {"-21x9", 1680, 720}}) {
        Display::SetSize(width, height);
        player.Wait(2);
        // Half a turn of the station and more, in steps.
        for (int step = 0; step < 40; ++step) {
            player.Wait(0.5);
            EXPECT_EQ(WhereTheBoxFails(), "") << shape << " at " << step;
            const std::optional<Vector2> target = Screen::PositionOf(*fleetBay);
            const std::optional<Vector2> pointer = Screen::PositionOf(Prompts().cursor->Object());
            ASSERT_TRUE(target && pointer) << shape << " at " << step;
            EXPECT_LT(glm::distance(*target, *pointer), 40) << shape << " at " << step;
        }
        player.Screenshot(std::string("prompt-inside-es") + shape);
    }
}

TEST_F(NewPlayerRoad, AnItemFittedAndBuiltUnderThePromptsLeavesAFleetToSendThroughTheTutorialRegionsGate) {
    Sandbox::Account& account = RememberBackFromTheFirstMission();
    for (const std::string_view id : {"FleetWindow", "FleetWindowEdit", "ShipInspector", "ShipInspectorM",
                                      "ShipInspectorE", "ShipFitting", "ShipEquip", "ShipCPU"}) {
        Forget(id);
    }
    StartAtHome();
    FollowTheGiftToTheFittingScreen();
    const Ref<Windows::Shipyard::ShipFittingBuildWindow> editor =
        player.Find<Windows::Shipyard::ShipFittingBuildWindow>();
    ASSERT_TRUE(editor);

    // As the prompt says: an item from the equipment dragged onto a slot that takes it, and built.
    const std::vector<Ref<Windows::Shipyard::HardpointDisplay>> slots = editor->AllHardpoints();
    const auto free = std::ranges::find_if(slots, [&](const Ref<Windows::Shipyard::HardpointDisplay>& slot) {
        return (!slot->oldItem || slot->oldItem->empty()) && slot->Object().IsActiveInHierarchy();
    });
    ASSERT_NE(free, slots.end()) << "the ship has a free slot";
    const bool isWeapon = std::ranges::count(editor->weaponHardpoints, *free) > 0;
    const std::string item = isWeapon ? "pulsecannonm1c" : "armorm1c";
    const auto tiles = editor->inventoryList->AllItems();
    const auto tile = std::ranges::find(tiles, item, [](const Ref<ItemDisplay>& shown) { return shown->Id(); });
    ASSERT_NE(tile, tiles.end()) << item;
    player.Drag((*tile)->Object(), (*free)->Object());
    ASSERT_EQ((*free)->newItem, item);
    const int shipId = editor->WorkingShip()._id;
    const auto fitted = std::ranges::count(account.station.GetShip(shipId)->hardpoints, item);
    player.Tap(editor->buildButton);

    // The fleet turns busy, which closes the fitting and leads on to the galaxy; the yard is done with it at once.
    player.WaitUntilGone<Windows::Shipyard::ShipFittingWindow>();
    EXPECT_EQ(sandbox.station.Received(Opcode::BuildShip).size(), 1);
    const Ref<Maps::MapView> galaxy = player.WaitFor<Maps::MapView>();
    FollowUntil("ViewTutRegion");
    player.Wait(1);
    player.Tap(galaxy->regionIcons.At(RegionOverview::TutorialID));
    const Ref<Maps::RegionMapWorld> trainee = player.WaitFor<Maps::RegionMapWorld>();
    player.Wait(1);
    TapGate(*trainee);
    const Ref<Windows::DispatchFleetItem> fleet =
        player.WaitFor<Windows::DispatchFleetWindow>()->GetAllInChildren<Windows::DispatchFleetItem>().at(0);
    player.Wait(1);
    EXPECT_TRUE(fleet->IsAvailable());
    EXPECT_FALSE(player.Sees(Translation::TranslateString("{T:Dispatch_Busy}")));
    EXPECT_EQ(std::ranges::count(account.station.GetShip(shipId)->hardpoints, item), fitted + 1);
    player.Screenshot("tutorial-gate-after-build");
    player.Tap(fleet->dispatchButton);
    player.WaitUntil("the region view", WorldController::IsViewingRegion);
}

TEST_F(NewPlayerRoad, APlayerWhoseGiftLeftTheHangarUnguidedIsStillShownTheTutorialRegion) {
    RememberBackFromTheFirstMission(false);
    StartAtHome();
    player.Wait(2);
    EXPECT_FALSE(HelpPrompts::IsShowingHelp()) << "the way to the galaxy is shown only while the gift waits";

    OpenGalaxy();
    WaitForTutorial("ViewTutRegion");
    EXPECT_FALSE(Viewed("ViewHangerGift")) << "the gift's tutorial is passed over, not spent";
}

TEST_F(NewPlayerRoad, AVeteranIsShownNoPromptAnywhereAndTheLoginNoticeAtOnce) {
    // The day's drop is ready, as it is for a new player.
    Remember("Ann", Sandbox::AccountKind::Veteran).station.dailyMissions.dropDay = Sandbox::Today();
    ForgetTutorials();
    StartAtHome();
    EXPECT_TRUE(TutorialBehaviour::ImportantTutorialsComplete());
    // The notices that wait for a young station's chat show straight away.
    player.WaitFor<Windows::Missions::LoginNoticeWindow>();
    EXPECT_FALSE(HelpPrompts::IsShowingHelp());
    player.Back();
    player.WaitUntilGone<Windows::Missions::LoginNoticeWindow>();

    const auto quiet = [this](std::string_view where) {
        player.Wait(1.5);
        EXPECT_FALSE(HelpPrompts::IsShowingHelp()) << where;
    };
    quiet("home");
    for (const std::string_view button : {"Missions", "Inventory", "Store", "Corp", "Mail"}) {
        player.Tap(button);
        quiet(button);
        player.Back();
        player.WaitUntil("the window to close", WindowController::IsAllClear);
    }
    OpenGalaxy();
    quiet("galaxy");
    OpenRegion(RegionOverview::BronzeID);
    quiet("r_bronze");
    for (const std::string_view id : AllTutorialIds) {
        EXPECT_FALSE(Viewed(id)) << id;
    }
}

} // namespace Com::Brenmoor::Talvane
