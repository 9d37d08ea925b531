/*
 * Leads new and older stations through the tutorials of region space, and checks which prompt
 * shows, where its cursor lies and what its tap opens. Progress is kept in the preferences, one
 * key for each tutorial: the fixture removes the keys of the four under test, and a test that
 * starts part-way writes some of them back as 1. The age of the station, set through dateAdded,
 * decides with those keys what is offered. Account, keys and screen size are mostly set before the
 * client starts at home; a few tests change a key later to see the running client react.
 */
#include "client/managers/RegionOverviewManager.h"
#include "client/managers/StationManager.h"
#include "engine/canvas/UiRect.h"
#include "engine/render/Display.h"
#include "model/station/Station.h"
#include "platform/Preferences.h"
#include "runtime/GameSettings.h"
#include "startup/home/FleetStatusArea.h"
#include "support/journeys/MapJourney.h"
#include "support/journeys/PromptCover.h"
#include "support/journeys/Screen.h"
#include "support/tutorials/TutorialIds.h"
#include "tutorials/HelpPrompts.h"
#include "tutorials/region/RegionMapTutorial.h"
#include "tutorials/region/RegionTutorials.h"
#include "ui/controls/GenericButton.h"
#include "ui/input/InputElement.h"
#include "ui/text/Translation.h"
#include "views/WorldController.h"
#include "views/dispatch/DispatchFleetItem.h"
#include "views/dispatch/DispatchFleetWindow.h"
#include "windows/social/chat/ChatPanel.h"
#include "windows/social/missions/LoginNoticeWindow.h"

namespace Com::Brenmoor::Talvane::Maps {
namespace {

using Windows::DispatchFleetItem;
using Windows::DispatchFleetWindow;

// The order is that in which a new player meets them. The ids are stored without the preferences
// prefix.
constexpr std::array RegionTutorials{"SelectTutorialRegionTutorial", "ViewTutRegion", "RegionMapTutorial", "ViewChat"};

class RegionTutorial : public MapJourney {
protected:
    static HelpPrompts& Prompts() { return *HelpPrompts::Instance; }

    /// A player of the first day who has won the first mission, with the gift destroyer waiting in the hangar, and who
    /// has yet to see the tutorials of region space. Every other tutorial is stored as seen.
    Sandbox::Account& RememberNewPlayer() {
        Sandbox::Account& account = Remember("Ann", Sandbox::AccountKind::NewPlayer);
        account.station.missions = {._id = 1};
        account.AddShip({.hull = "arbiter", .name = "PulseArb"});
        for (const std::string_view id : RegionTutorials) {
            Forget(id);
        }
        // This id is not in RegionTutorials, so the loop that checks for unseen tutorials at the
        // end of the old station's test leaves it out.
        Forget("HangerShip");
        return account;
    }

    // The key is the prefix followed by the id. Some tests write whole keys such as
    // Tutorial_RegionMapTutorial, so a change of the prefix has to reach them too.
    static void Forget(std::string_view id) {
        Preferences::Remove(std::string(TutorialBehaviour::PreferencesPrefix) + std::string(id));
    }

    static bool Viewed(std::string_view id) { return TutorialBehaviour::HasViewedTutorial(id); }

    void WaitForPrompt() {
        player.WaitUntil("a tutorial prompt", HelpPrompts::IsShowingHelp);
        // The prompt glides onto its target.
        player.Wait(1.5);
    }

    // A prompt can start as conversation alone, as the tour does, so a showing prompt does not yet
    // mean that there is a cursor to tap.
    void WaitForCursor() {
        WaitForPrompt();
        player.WaitUntil("the tutorial's cursor", [] { return Prompts().cursor->Object().IsActiveInHierarchy(); });
    }

    /// Taps on through the conversation until the cursor shows.
    void TapThroughConversation() {
        // The cursor is looked for before each tap, so tapping stops as soon as it shows. After
        // eight taps the loop gives up without a word, which is why callers go on with
        // WaitForCursor.
        for (int tap = 0; tap < 8 && !Prompts().cursor->Object().IsActiveInHierarchy(); ++tap) {
            player.TapAt(Display::Size() * 0.5F);
            player.Wait(1);
        }
    }

    /// Where the rectangle of the object is shown, in screen pixels.
    static Rect ScreenRectOf(const SceneObject& object) { return Screen::RectOf(object).value(); }

    /// The cursor lies on the object, as the player sees them both.
    void ExpectCursorOn(SceneObject& target) {
        // The distance is measured in a straight line: a cursor 30 off one way and 20 the other is
        // 36 away and passes, while 30 and 30 make 42 and fail.
        EXPECT_LT(glm::distance(player.PositionOf(Prompts().cursor->Object()), player.PositionOf(target)), 40)
            << target.Name();
    }
};

} // namespace

// In this run each tutorial becomes viewed through the tap on its own cursor, and each stage
// begins on the screen where the last one ended, so the stages can't be reordered.
TEST_F(RegionTutorial, ANewPlayerIsLedFromHomeThroughTheTutorialRegionToTheFirstRegionsTourAndTheChat) {
    RememberNewPlayer();
    StartAtHome();

    // The galaxy button, while the gift destroyer waits.
    WaitForCursor();
    const Ref<Startup::FleetStatusArea> status = Scene::FindAll<Startup::FleetStatusArea>().at(0);
    ExpectCursorOn(status->viewGalaxyButton->Object());
    player.Screenshot("tutorial-region-home");
    EXPECT_TRUE(player.Sees(Translation::TranslateString("{T:Tutorial_SelectTutorialRegion}").substr(0, 20)));
    EXPECT_EQ(CoveredByTheMessage(), std::vector<std::string>());
    // Sixty off the button's centre misses the cursor while the prompt is still up. The half
    // second after it gives a wrong reaction time to show before the key is checked.
    player.TapAt(player.PositionOf(status->viewGalaxyButton->Object()) + Vector2(0, 60));
    player.Wait(0.5);
    EXPECT_FALSE(Viewed("SelectTutorialRegionTutorial")) << "a tap beside the cursor does nothing";
    player.Tap(Prompts().cursor);
    EXPECT_TRUE(Viewed("SelectTutorialRegionTutorial"));

    // The tutorial region, which the map is aimed at.
    const Ref<MapView> galaxy = player.WaitFor<MapView>();
    WaitForCursor();
    const Ref<MapRegionIcon> trainee = galaxy->regionIcons.At(RegionOverview::TutorialID);
    EXPECT_TRUE(trainee->Object().IsActiveInHierarchy());
    EXPECT_FALSE(galaxy->regionIcons.At(RegionOverview::BronzeID)->Object().IsActiveInHierarchy())
        << "a new station is shown the tutorial region in the place of r_bronze";
    ExpectCursorOn(trainee->Object());
    player.Screenshot("tutorial-region-galaxy");
    player.Tap(Prompts().cursor);
    EXPECT_TRUE(Viewed("ViewTutRegion"));
    // The other three cursors pass their tap on and open the next screen or panel. This one does
    // not, so the region's icon has to be tapped separately afterwards.
    EXPECT_FALSE(HelpPrompts::IsShowingHelp()) << "its tap only ends it";
    player.Wait(1);

    // The tutorial region's gate sends a fleet in, and the way on to r_bronze opens.
    player.Tap(trainee);
    Ref<RegionMapWorld> map = player.WaitFor<RegionMapWorld>();
    player.Wait(1);
    EXPECT_FALSE(HelpPrompts::IsShowingHelp()) << "only r_bronze has the tour";
    TapGate(*map);
    // Sending the first fleet on the list is what brings up the region view.
    player.Tap(player.WaitFor<DispatchFleetWindow>()->GetAllInChildren<DispatchFleetItem>().at(0)->dispatchButton);
    player.WaitUntil("the region view", WorldController::IsViewingRegion);
    // The region view can show before the manager has an overview of r_bronze, so this is a wait
    // of its own, ahead of the call that opens that region.
    player.WaitUntil("r_bronze",
                     [] { return static_cast<bool>(RegionOverviewManager::Get(RegionOverview::BronzeID)); });
    EXPECT_FALSE(HelpPrompts::IsShowingHelp()) << "the chat waits for the tour";

    // r_bronze, and its tour: four conversations, then the cursor on its security gate.
    map = OpenRegion(RegionOverview::BronzeID);
    // The two icons have changed places: with r_bronze open, the tutorial region is no longer on
    // the map.
    EXPECT_FALSE(galaxy->regionIcons.At(RegionOverview::TutorialID)->Object().IsActiveInHierarchy());
    WaitForPrompt();
    // The tour begins with a message and no cursor, so only the prompt is awaited at first.
    EXPECT_TRUE(Prompts().staticMessage->IsVisible());
    // The first stop: the camera glides onto an asteroid field while the message types out.
    player.TapAt(Display::Size() * 0.5F);
    player.Wait(6);
    player.Screenshot("tutorial-region-tour");
    TapThroughConversation();
    WaitForCursor();
    // The tour stops at fixed points, BronzeGate and BronzeSun, while the map draws the region's
    // items. These checks tie the two together: moving the gate or the sun in the region's data
    // means changing the constants as well.
    const RegionOverviewItem& gate =
        *FindBy(map->Overview()->items, &RegionOverviewItem::itemType, RegionVisualType::SecurityWarpGate);
    EXPECT_EQ(gate.position, RegionMapTutorial::BronzeGate) << "the tour's last stop lies on the region's gate";
    EXPECT_EQ(FindBy(map->Overview()->items, &RegionOverviewItem::itemType, RegionVisualType::YellowSun)->position,
              RegionMapTutorial::BronzeSun);
    // Where the gate's icon lies on screen depends on the camera, so it is compared with the
    // cursor only after two more seconds.
    player.Wait(2);
    ExpectCursorOn(map->IconOf(gate.id)->Object());
    player.Screenshot("tutorial-region-gate");
    player.Tap(Prompts().cursor);
    EXPECT_TRUE(Viewed("RegionMapTutorial"));
    const Ref<DispatchFleetWindow> dispatch = player.WaitFor<DispatchFleetWindow>();
    EXPECT_FALSE(HelpPrompts::IsShowingHelp());
    // The window has to go first, because the chat's prompt waits for a clear screen.
    player.Back();
    player.WaitUntilGone<DispatchFleetWindow>();

    // The chat comes last, on the first clear screen; its tap opens the chat.
    WaitForCursor();
    const Ref<Windows::Chat::ChatPanel> chat = Scene::FindAll<Windows::Chat::ChatPanel>().at(0);
    ExpectCursorOn(chat->toggleButton->Object());
    // With three of the four tutorials seen this is still false; the chat's tap turns it true.
    EXPECT_FALSE(TutorialBehaviour::ImportantTutorialsComplete());
    player.Screenshot("tutorial-chat");
    player.Tap(Prompts().cursor);
    EXPECT_TRUE(Viewed("ViewChat"));
    EXPECT_TRUE(TutorialBehaviour::ImportantTutorialsComplete());
    player.Wait(1);
    EXPECT_TRUE(chat->IsOpen());
    player.Tap(chat->toggleButton);
    player.Wait(1);

    // Entering r_bronze again does nothing more, and home is quiet.
    OpenRegion(RegionOverview::BronzeID);
    player.Wait(1);
    EXPECT_FALSE(HelpPrompts::IsShowingHelp());
    player.Tap("Station");
    player.WaitUntil("home", WorldController::IsViewingHome);
    player.Wait(1);
    EXPECT_FALSE(HelpPrompts::IsShowingHelp());
}

// The chat's prompt needs two things, the tour seen and the chat panel closed. They are made true
// one after the other, and the prompt may show only after the second.
TEST_F(RegionTutorial, TheChatWaitsWhileItIsOpenAndForTheTour) {
    RememberNewPlayer();
    // With these two stored as seen, the tour and the chat are what is left, and home shows no
    // prompt of its own.
    for (const std::string_view id : {"SelectTutorialRegionTutorial", "ViewTutRegion"}) {
        Preferences::SetInt(std::string(TutorialBehaviour::PreferencesPrefix) + std::string(id), 1);
    }
    StartAtHome();
    player.Wait(2);
    EXPECT_FALSE(HelpPrompts::IsShowingHelp()) << "not before the tour";

    const Ref<Windows::Chat::ChatPanel> chat = Scene::FindAll<Windows::Chat::ChatPanel>().at(0);
    player.Tap(chat->toggleButton);
    // The tour is seen while the chat is open.
    Preferences::SetInt("Tutorial_RegionMapTutorial", 1);
    // The key changed while the client was running, so it gets two seconds to notice. The open
    // panel must still hold the prompt back.
    player.Wait(2);
    EXPECT_TRUE(chat->IsOpen());
    EXPECT_FALSE(HelpPrompts::IsShowingHelp()) << "not while the chat is open";
    player.Tap(chat->toggleButton);
    WaitForCursor();
    EXPECT_FALSE(chat->IsOpen());
}

TEST_F(RegionTutorial, TheDaysNoticeWaitsForTheChatTutorialOfAYoungStation) {
    RememberNewPlayer();
    for (const std::string_view id : {"SelectTutorialRegionTutorial", "ViewTutRegion"}) {
        Preferences::SetInt(std::string(TutorialBehaviour::PreferencesPrefix) + std::string(id), 1);
    }
    StartAtHome();
    // Four seconds without the notice show that it is held back. The older station in the next
    // test gets its notice without tapping through any tutorial.
    player.Wait(4);
    EXPECT_FALSE(player.Find<Windows::Missions::LoginNoticeWindow>());

    // Once the chat is shown, the notice follows on the next check.
    Preferences::SetInt("Tutorial_RegionMapTutorial", 1);
    WaitForCursor();
    // This tap opens the chat as well, and the notice has to come all the same.
    player.Tap(Prompts().cursor);
    player.WaitFor<Windows::Missions::LoginNoticeWindow>();
}

TEST_F(RegionTutorial, AStationOlderThanTheTutorialDaysSeesNoneOfThemAndCountsAsComplete) {
    // Everything else as for a new player: the mission won, the gift waiting, the day's drop ready.
    RememberNewPlayer().station.dateAdded = DateTime::UtcNow().AddDays(-TutorialBehaviour::TutorialDays - 1);
    // With no tutorial stored as seen, it is the station's age that has to make them count as
    // complete.
    ForgetTutorials();
    StartAtHome();
    EXPECT_TRUE(TutorialBehaviour::ImportantTutorialsComplete());
    player.WaitFor<Windows::Missions::LoginNoticeWindow>();
    EXPECT_FALSE(HelpPrompts::IsShowingHelp());
    player.Back();
    player.WaitUntilGone<Windows::Missions::LoginNoticeWindow>();

    OpenRegion(RegionOverview::BronzeID);
    player.Wait(1);
    EXPECT_FALSE(HelpPrompts::IsShowingHelp());
    // Counting as complete must not mark anything as viewed: the keys stay unset.
    for (const std::string_view id : RegionTutorials) {
        EXPECT_FALSE(Viewed(id)) << id;
    }
}

TEST_F(RegionTutorial, ATourOfAMapWithoutASecurityGateEndsWithNoDispatch) {
    Sandbox::Account& account = RememberNewPlayer();
    // At three days the station still gets the tour but already has r_bronze open, so the run can
    // go there without visiting the tutorial region. ViewTutRegion stays unseen and does not get
    // in the way.
    account.station.dateAdded = DateTime::UtcNow().AddDays(-3);
    Preferences::SetInt("Tutorial_SelectTutorialRegionTutorial", 1);
    // The gate is taken out of the sandbox's data before the client starts, so the map that the
    // tour runs on never had one.
    std::erase_if(FindBy(sandbox.world.regions, &RegionOverview::_id, RegionOverview::BronzeID)->items,
                  [](const RegionOverviewItem& item) { return item.itemType == RegionVisualType::SecurityWarpGate; });
    StartAtHome();
    player.Wait(1);
    EXPECT_FALSE(HelpPrompts::IsShowingHelp());

    OpenRegion(RegionOverview::BronzeID);
    WaitForPrompt();
    TapThroughConversation();
    WaitForCursor();
    // The cursor shows at the last stop even without a gate. Its tap still completes the tour, but
    // there is nothing to dispatch to.
    player.Tap(Prompts().cursor);
    EXPECT_TRUE(Viewed("RegionMapTutorial"));
    player.Wait(1);
    EXPECT_FALSE(player.Find<DispatchFleetWindow>());
}

TEST_F(RegionTutorial, ATourWhoseMapGoesAwayLeavesNoPromptBehind) {
    Sandbox::Account& account = RememberNewPlayer();
    account.station.dateAdded = DateTime::UtcNow().AddDays(-3);
    Preferences::SetInt("Tutorial_SelectTutorialRegionTutorial", 1);
    StartAtHome();
    OpenRegion(RegionOverview::BronzeID);
    WaitForPrompt();
    // The view changes by itself, as when the server sends the player elsewhere.
    WorldController::ViewHome();
    player.WaitUntil("home", WorldController::IsViewingHome);
    EXPECT_FALSE(HelpPrompts::IsShowingHelp());
    // A tour cut short counts as viewed, although its cursor was never tapped.
    EXPECT_TRUE(Viewed("RegionMapTutorial"));
}

TEST_F(RegionTutorial, TheWayToRegionSpaceLeavesTheStationsLabelsInSightInSpanishOnTheNarrowestScreen) {
    // This is a 5:4 screen, set before the client starts so that home is laid out for it from the
    // beginning.
    Display::SetSize(1280, 1024);
    RememberNewPlayer();
    // Chosen in the settings on an earlier run: the prompt holds the settings' button.
    GameSettings::SetLanguage("ES");
    StartAtHome();
    WaitForCursor();
    EXPECT_TRUE(player.Sees("Echemos un vistazo al espacio de las regiones"));
    player.Screenshot("tutorial-region-home-es-5x4");
    EXPECT_EQ(CoveredByTheMessage(), std::vector<std::string>());
}

TEST_F(RegionTutorial, TheTutorialRegionsMessageLeavesTheRegionInSightInSpanishOnTheNarrowestScreen) {
    Display::SetSize(1280, 1024);
    RememberNewPlayer();
    Preferences::SetInt("Tutorial_SelectTutorialRegionTutorial", 1);
    StartAtHome();
    // The first tutorial is stored as seen, so no prompt covers home and the language can be
    // switched in the running client, unlike in the test above.
    SwitchToSpanish();
    player.Tap(Scene::FindAll<Startup::FleetStatusArea>().at(0)->viewGalaxyButton);
    WaitForCursor();
    player.Wait(2);
    player.Screenshot("tutorial-region-galaxy-es");
    EXPECT_TRUE(player.Sees("Puestos avanzados: 0"));
    EXPECT_TRUE(player.Sees("CACERÍA"));
    // The English word must be gone, not merely joined by the Spanish one.
    EXPECT_FALSE(player.Sees("HUNT"));

    const Rect message = ScreenRectOf(Prompts().floatingMessage->container->Object());
    const MapRegionIcon& trainee = *player.WaitFor<MapView>()->regionIcons.At(RegionOverview::TutorialID);
    const Vector2 planet = player.PositionOf(trainee.Object());
    // The box reaches 30 pixels from the planet's centre on each side: a planet at (400, 300)
    // keeps 370 to 430 by 270 to 330 free of the message.
    EXPECT_FALSE(message.Overlaps(Rect::FromCenter(planet, Vector2(60))));
    EXPECT_FALSE(message.Overlaps(ScreenRectOf(trainee.nameLabel->Object())));
    // Keeping off the planet and its label could still push the message past the left edge, which
    // the overlap checks would not notice.
    EXPECT_GE(message.min.x, 0);
}

// No text is compared here. The test holds that the tour can be tapped through to its cursor in
// Spanish, and the screenshot shows how it reads.
TEST_F(RegionTutorial, TheTourReadsInSpanishOnTheNarrowestScreen) {
    Display::SetSize(1280, 1024);
    Sandbox::Account& account = RememberNewPlayer();
    account.station.dateAdded = DateTime::UtcNow().AddDays(-3);
    Preferences::SetInt("Tutorial_SelectTutorialRegionTutorial", 1);
    StartAtHome();
    SwitchToSpanish();
    player.Tap(Scene::FindAll<Startup::FleetStatusArea>().at(0)->viewGalaxyButton);
    player.Wait(2);
    player.Tap(player.WaitFor<MapView>()->regionIcons.At(RegionOverview::BronzeID));
    WaitForPrompt();
    TapThroughConversation();
    WaitForCursor();
    player.Wait(2);
    player.Screenshot("tutorial-region-gate-es");
}

} // namespace Com::Brenmoor::Talvane::Maps
