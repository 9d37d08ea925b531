#include "client/managers/StationManager.h"
#include "model/station/Station.h"
#include "platform/Preferences.h"
#include "sandbox/world/DemoContent.h"
#include "startup/home/FleetStatusArea.h"
#include "support/journeys/MapJourney.h"
#include "support/tutorials/TutorialIds.h"
#include "tutorials/HelpPrompts.h"
#include "tutorials/TutorialBehaviour.h"
#include "ui/input/InputElement.h"
#include "ui/windows/WindowController.h"
#include "views/WorldController.h"
#include "windows/economy/fleets/FleetWindow.h"
#include "windows/social/missions/LoginNoticeWindow.h"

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

    void TapCursor() { player.Tap(Prompts().cursor); }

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

} // namespace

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
