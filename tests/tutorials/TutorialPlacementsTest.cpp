/*
 * Checks a table that says which window, view or screen holds which tutorial, and what that
 * tutorial must have been given there. One test walks the table in a started game: it obtains the
 * holder, searches it for the tutorial with the row's id, then runs the row's own check on it. The
 * other test reads only the ids and holder names, and compares them with the list of known
 * tutorial ids in both directions. Rows hold functions and no scene objects, so the table can be
 * built before a scene exists and shared by both tests.
 */
#include "battle/screen/GameWindow.h"
#include "startup/home/FleetStatusArea.h"
#include "support/journeys/JourneyTest.h"
#include "support/tutorials/TutorialIds.h"
#include "tutorials/BattleTutorial.h"
#include "tutorials/HelpPrompts.h"
#include "tutorials/TutorialBehaviour.h"
#include "tutorials/first/DispatchTutorials.h"
#include "tutorials/first/GalaxyTutorials.h"
#include "tutorials/first/HomeTutorials.h"
#include "tutorials/first/MissionTutorials.h"
#include "tutorials/first/ReportTutorials.h"
#include "tutorials/fleet/DestroyerGiftTutorials.h"
#include "tutorials/fleet/FleetWindowTutorials.h"
#include "tutorials/panels/PanelTutorials.h"
#include "tutorials/region/RegionMapTutorial.h"
#include "tutorials/region/RegionTutorials.h"
#include "tutorials/shipyard/EquipmentInfoTutorials.h"
#include "tutorials/shipyard/ShipBuildTutorials.h"
#include "tutorials/shipyard/ShipFittingTutorials.h"
#include "tutorials/shipyard/ShipInspectorTutorials.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/Window.h"
#include "views/dispatch/DispatchFleetWindow.h"
#include "views/dispatch/InstantBattleWindow.h"
#include "views/maps/galaxy/MapView.h"
#include "views/maps/overview/RegionMapWorld.h"
#include "windows/economy/fleets/FleetWindow.h"
#include "windows/economy/fleets/ShipHangerView.h"
#include "windows/economy/inventory/InventorySubsystemView.h"
#include "windows/economy/inventory/InventoryWindow.h"
#include "windows/economy/ships/ShipInspectorPopup.h"
#include "windows/economy/shipyard/ShipBuildWindow.h"
#include "windows/economy/shipyard/ShipFittingBuildWindow.h"
#include "windows/economy/shipyard/ShipUpgradeWindow.h"
#include "windows/economy/workshop/WorkshopWindow.h"
#include "windows/social/chat/ChatPanel.h"
#include "windows/social/corporations/CorporationInfoWindow.h"
#include "windows/social/corporations/CorporationProfilePopup.h"
#include "windows/social/events/GoalEventInfoView.h"
#include "windows/social/events/GoalEventLeaderboardView.h"
#include "windows/social/mail/FleetBattleReportWindow.h"
#include "windows/social/mail/MailWindow.h"
#include "windows/social/missions/MissionsWindow.h"
#include "windows/social/news/EventListView.h"
#include "windows/social/news/NewsView.h"
#include "windows/social/news/NewsWindow.h"
#include "windows/social/news/RoadmapView.h"
#include "windows/social/self/BountyView.h"
#include "windows/social/self/StatsView.h"

#include <functional>
#include <set>
#include <type_traits>

namespace Com::Brenmoor::Talvane {
namespace {

/// What holds a tutorial: a window made from its template, or a view that the scene has built.
struct Holder {
    // Shown in failure traces, and paired with the tutorial's id to tell one place from another,
    // so two different holders need different names.
    std::string_view name;
    // Runs only when the holder is wanted, so building the table touches no scene. Depending on
    // the kind of holder, a call makes a new object or finds one that already stands in the scene.
    std::function<SceneObject&()> find;
};

/// Where one tutorial lies, and what it must be given there.
struct Placement {
    // Compared with the tutorial's own ID(). It may occur in several rows as long as the holders
    // differ, as "ShipBuildRequire" does.
    std::string_view id;
    // A row may stop after this field. The default check below then does nothing, and the row asks
    // only that the tutorial be present once, as for "HangerMain".
    Holder holder;
    /// Expects each reference that the tutorial's steps use to be set.
    std::function<void(TutorialBehaviour&)> references = [](TutorialBehaviour&) {};
};

/// A new window from the template of that name, as the window navigation makes it, but not opened.
Holder InWindow(std::string_view name) {
    // Each call loads another copy, so rows that name the same window do not share state: the
    // seven "FleetWindow" rows get seven windows. The lambda keeps only a view of the name, so the
    // characters must outlive the table, as string literals do.
    return {name, [name]() -> SceneObject& { return GameWindowController::LoadWindow(name)->Object(); }};
}

/// The first of the scene's views of that kind, shown or not.
template <class View>
Holder InView() {
    // The name comes from the view's type, so rows for the same kind of view share one holder name
    // and may not repeat an id between them.
    return {TypeName::Of<View>().name, []() -> SceneObject& {
                for (const auto& root : Scene::Roots()) {
                    // Inactive objects are included because a view may be hidden at this point.
                    // Roots without such a view are passed over.
                    if (const auto views = root->GetAllInChildren<View>(Inactive::Include); !views.empty()) {
                        // Repeated calls return the same object as long as the scene keeps it, so
                        // the rows for MapView all look at one map.
                        return views.front()->Object();
                    }
                }
                // The function must return a reference and has no null to give back, so a missing
                // view ends the test here with an exception.
                throw std::logic_error("The scene has no such view");
            }};
}

/// The home screen's menu and interface, which hold the home tutorials.
Holder InHomeScreen() {
    // The instance is read when the holder is sought, not when the table is built, because the
    // table may first be built by the test that never calls Start().
    return {"MenuScreen", []() -> SceneObject& { return *GameWindowController::instance->menu; }};
}

/// Checks the references of a tutorial of class `T`.
template <class T>
std::function<void(TutorialBehaviour&)> Expect(void (*check)(T&)) {
    // The result has the one signature that every row stores, while the row's own lambda works
    // with the concrete class. That lambda is taken as a plain function pointer, so it cannot
    // capture anything, and the row must spell out T because it cannot be deduced from a lambda.
    return [check](TutorialBehaviour& tutorial) {
        // Finding a tutorial by id says nothing about its class. The cast yields null if another
        // class carries that id, and accepts T as well as classes derived from it.
        T* const typed = dynamic_cast<T*>(&tutorial);
        // A failed ASSERT leaves only this lambda, so the null pointer is not dereferenced below
        // and the test still goes on to tidy up and to the next row. The message names the class
        // that was found.
        ASSERT_NE(typed, nullptr) << TypeName::Of(typeid(tutorial)).name;
        check(*typed);
    };
}

/// For the introduction of one page of a window: it lies on that page, so that it plays when its tab is chosen.
template <class W, class P>
std::function<void(TutorialBehaviour&)> OnPage(Ref<P> W::*page) {
    // Both W and P are deduced from the member pointer in the row, so &MailWindow::feedView is
    // enough to say which window to look for and which of its pages is meant.
    return [page](TutorialBehaviour& tutorial) {
        // The window is sought upwards from the tutorial, so the check works on the very copy that
        // was loaded for this row and needs no reference to the holder.
        const Ref<W> window = tutorial.Object().GetInParents<W>();
        ASSERT_TRUE(window);
        const Ref<P>& shown = (*window).*page;
        // Checked before it is dereferenced below. A page the window was never given thus fails
        // here, and is told apart from a tutorial that lies on the wrong object.
        ASSERT_TRUE(shown);
        if constexpr (std::is_same_v<P, SceneObject>) {
            // A page may be held as a bare scene object or as a component on one. Here the
            // reference is itself the object to compare; in the other branch the component's
            // object is taken. The choice is made at compile time, since a scene object need not
            // offer Object(). Addresses are compared, so lying on a child of the page is not
            // enough.
            EXPECT_EQ(&tutorial.Object(), &*shown);
        } else {
            EXPECT_EQ(&tutorial.Object(), &shown->Object());
        }
    };
}

// Shared by the rows whose tutorials need nothing but the fleet window. T needs only a member
// called fleetWindow that can be tested for truth; the classes need no common base that declares
// it.
template <class T>
std::function<void(TutorialBehaviour&)> HasFleetWindow() {
    return Expect<T>([](T& tutorial) { EXPECT_TRUE(tutorial.fleetWindow); });
}

const std::vector<Placement>& Placements() {
    // Built on the first call and kept for the whole run, so both tests read the same rows. This
    // is sound because a row holds names and functions, and nothing from the scene of the test
    // that happened to come first.
    static const std::vector<Placement> placements = {
        // The welcome and the first mission.
        {"Welcome", InHomeScreen(), Expect<WelcomeTutorialView>([](WelcomeTutorialView& tutorial) {
             // These checks use EXPECT and not ASSERT, so that one run reports every reference
             // that is missing and does not stop at the first.
             EXPECT_TRUE(tutorial.menuMessageLocation);
             EXPECT_TRUE(tutorial.menuBlockerLocation);
             EXPECT_TRUE(tutorial.stationMessageLocation);
             EXPECT_TRUE(tutorial.stationBlockerLocation);
             EXPECT_TRUE(tutorial.fleetMessageLocation);
             EXPECT_TRUE(tutorial.fleetBlockerLocation);
         })},
        {"ViewGalaxyTutorial", InHomeScreen(), Expect<ViewGalaxyTutorial>([](ViewGalaxyTutorial& tutorial) {
             EXPECT_TRUE(tutorial.cursorGalaxyButton);
             EXPECT_TRUE(tutorial.cursorGalaxyMessage);
         })},
        {"GalaxyMap", InView<Maps::MapView>(),
         Expect<GalaxyMapTutorial>([](GalaxyMapTutorial& tutorial) { EXPECT_TRUE(tutorial.galaxyView); })},
        {"GalaxyMapMission", InView<Maps::MapView>(),
         Expect<GalaxyMissionTutorial>([](GalaxyMissionTutorial& tutorial) {
             // The same map also holds "GalaxyMap" and "ViewTutRegion". They are told apart by id,
             // and each must have its own reference to the map.
             EXPECT_TRUE(tutorial.galaxyView);
             EXPECT_TRUE(tutorial.missionIconMessage);
         })},
        {"InstantBattleTutorial", InWindow("InstantBattleWindow"),
         Expect<InstantBattle_InfoTutorial>([](InstantBattle_InfoTutorial& tutorial) {
             EXPECT_TRUE(tutorial.window);
             EXPECT_TRUE(tutorial.infoHighlight);
             EXPECT_TRUE(tutorial.infoMessage);
             EXPECT_TRUE(tutorial.dispatchHighlight);
             EXPECT_TRUE(tutorial.dispatchMessageLocation);
         })},
        {"DispatchInfoTutorial", InWindow("DispatchFleetWindow"),
         Expect<Dispatch_InfoTutorial>([](Dispatch_InfoTutorial& tutorial) {
             EXPECT_TRUE(tutorial.restrictionsHighlight);
             EXPECT_TRUE(tutorial.restrictionsMessage);
             EXPECT_TRUE(tutorial.itemHighlight);
             EXPECT_TRUE(tutorial.itemMessage);
         })},
        {"DispatchFleetTutorial", InWindow("DispatchFleetWindow"),
         Expect<DispatchFleetTutorial>([](DispatchFleetTutorial& tutorial) {
             // "DispatchInfoTutorial" lies in the same template under another id. Each of the two
             // rows loads its own copy of the window and checks only its own tutorial.
             EXPECT_TRUE(tutorial.dispatchFleetWindow);
             EXPECT_TRUE(tutorial.dispatchHighlight);
             EXPECT_TRUE(tutorial.dispatchMessage);
         })},
        {"BattleTutorial01", InView<Battles::GameWindow>()},
        {"FleetReportMain", InWindow("FleetBattleReportWindow"),
         Expect<FleetReport_InfoTutorial>(
             [](FleetReport_InfoTutorial& tutorial) { EXPECT_TRUE(tutorial.scrollingArea); })},
        {"FleetReportChat", InWindow("FleetBattleReportWindow"),
         Expect<FleetReport_ChatTutorial>(
             [](FleetReport_ChatTutorial& tutorial) { EXPECT_TRUE(tutorial.reportWindow); })},
        {"ViewMission", InHomeScreen(), Expect<ViewMissionsTutorial>([](ViewMissionsTutorial& tutorial) {
             EXPECT_TRUE(tutorial.newsMenuButton);
             EXPECT_TRUE(tutorial.newsMenuMessage);
         })},
        {"CollectMission", InWindow("MissionsWindow"),
         Expect<Missions_CollectTutorial>([](Missions_CollectTutorial& tutorial) {
             // Four rows use the "MissionsWindow" template, this one among them. Adding a tutorial
             // to that template does not disturb them as long as its id is a new one.
             EXPECT_TRUE(tutorial.missionCollectButton);
             EXPECT_TRUE(tutorial.missionCollectMessage);
         })},
        // The destroyer gift and the fleet bay.
        {"ViewHangerGift", InView<Startup::FleetStatusArea>(),
         Expect<Welcome_DestroyerGiftTutorial>([](Welcome_DestroyerGiftTutorial& tutorial) {
             EXPECT_TRUE(tutorial.stationButtonLocation);
             EXPECT_TRUE(tutorial.stationButtonMessage);
         })},
        {"HangerShip", InWindow("FleetWindow"),
         Expect<Fleet_HangerShipTutorial>([](Fleet_HangerShipTutorial& tutorial) {
             EXPECT_TRUE(tutorial.shipHanger);
             EXPECT_TRUE(tutorial.shipButtonMessage);
         })},
        {"HangerMain", InWindow("FleetWindow")},
        {"SkillsMain", InWindow("FleetWindow")},
        {"FleetWindow", InWindow("FleetWindow"), HasFleetWindow<FleetWindowTutorial>()},
        {"FleetWindowCollect", InWindow("FleetWindow"), HasFleetWindow<FleetWindowCollectTutorial>()},
        {"FleetWindowEdit", InWindow("FleetWindow"), HasFleetWindow<FleetWindowEditTutorial>()},
        {"FleetWindowRepairShip", InWindow("FleetWindow"), HasFleetWindow<FleetWindowRepairShipTutorial>()},
        // The shipyard.
        {"ShipInspector", InWindow("ShipInspectorPopup")},
        {"ShipInspectorM", InWindow("ShipInspectorPopup"),
         Expect<ShipInspector_DestroyerTutorial>([](ShipInspector_DestroyerTutorial& tutorial) {
             EXPECT_TRUE(tutorial.shipInspectorPopup);
             EXPECT_TRUE(tutorial.moveButtonLocation);
             EXPECT_TRUE(tutorial.editButtonMessageLocation);
         })},
        {"ShipInspectorE", InWindow("ShipInspectorPopup"),
         Expect<ShipInspector_EditTutorial>([](ShipInspector_EditTutorial& tutorial) {
             EXPECT_TRUE(tutorial.shipInspectorPopup);
             EXPECT_TRUE(tutorial.editButtonLocation);
             EXPECT_TRUE(tutorial.editButtonMessageLocation);
         })},
        {"ShipFitting", InWindow("ShipFittingWindow"), Expect<ShipFittingTutorial>([](ShipFittingTutorial& tutorial) {
             // The template of this window holds four tutorials of four classes. Each is checked
             // for the places that it points at itself, so a location set on one does not count
             // for another.
             EXPECT_TRUE(tutorial.fittingWindow);
             EXPECT_TRUE(tutorial.weaponsLocation);
             EXPECT_TRUE(tutorial.weaponsMessageLocation);
             EXPECT_TRUE(tutorial.fittingsLocation);
             EXPECT_TRUE(tutorial.fittingsMessageLocation);
             EXPECT_TRUE(tutorial.statsLocation);
             EXPECT_TRUE(tutorial.statsMessageLocation);
         })},
        {"ShipEquip", InWindow("ShipFittingWindow"), Expect<ShipEquipTutorial>([](ShipEquipTutorial& tutorial) {
             EXPECT_TRUE(tutorial.fittingWindow);
             EXPECT_TRUE(tutorial.inventoryLocation);
             EXPECT_TRUE(tutorial.inventoryMessageLocation);
         })},
        {"ShipCPU", InWindow("ShipFittingWindow"), Expect<ShipCpuTutorial>([](ShipCpuTutorial& tutorial) {
             EXPECT_TRUE(tutorial.fittingWindow);
             EXPECT_TRUE(tutorial.cpuLocation);
             EXPECT_TRUE(tutorial.cpuMessageLocation);
         })},
        {"MainTutorial_CloseFitting", InWindow("ShipFittingWindow"),
         Expect<MainTutorial_CloseFitting>(
             [](MainTutorial_CloseFitting& tutorial) { EXPECT_TRUE(tutorial.closeButtonLocation); })},
        {"ShipBuild", InWindow("ShipBuildWindow"),
         Expect<ShipBuildTutorial>([](ShipBuildTutorial& tutorial) { EXPECT_TRUE(tutorial.buildWindow); })},
        {"ShipBuildRequire", InWindow("ShipBuildWindow"),
         Expect<ShipBuildRequirementsTutorial>([](ShipBuildRequirementsTutorial& tutorial) {
             // This tutorial's class serves two windows. In this template it must know the build
             // window; the row for "ShipUpgradeWindow" asks for the upgrade window in its place.
             EXPECT_TRUE(tutorial.buildWindow);
             EXPECT_TRUE(tutorial.requirementsArea);
             EXPECT_TRUE(tutorial.requirementsMessagePosition);
         })},
        {"ShipUpgrade", InWindow("ShipUpgradeWindow"),
         Expect<ShipUpgradeTutorial>([](ShipUpgradeTutorial& tutorial) { EXPECT_TRUE(tutorial.upgradeWindow); })},
        {"ShipBuildRequire", InWindow("ShipUpgradeWindow"),
         Expect<ShipBuildRequirementsTutorial>([](ShipBuildRequirementsTutorial& tutorial) {
             // The id is the same as in the build window's row, and only the holder's name keeps
             // the two places distinct. The upgrade window is required here, and buildWindow is
             // left unchecked.
             EXPECT_TRUE(tutorial.upgradeWindow);
             EXPECT_TRUE(tutorial.requirementsArea);
             EXPECT_TRUE(tutorial.requirementsMessagePosition);
         })},
        {"SubsystemMerge", InWindow("SubsystemMergeWindow"),
         Expect<SubsystemMerge_Tutorial>([](SubsystemMerge_Tutorial& tutorial) {
             EXPECT_TRUE(tutorial.targetLocation);
             EXPECT_TRUE(tutorial.targetMessageLocation);
             EXPECT_TRUE(tutorial.donorLocation);
             EXPECT_TRUE(tutorial.donorMessageLocation);
             EXPECT_TRUE(tutorial.statsLocation);
             EXPECT_TRUE(tutorial.statsMessageLocation);
         })},
        {"HardpointInfo", InWindow("HardpointInfoPopup")},
        // Region space and the chat.
        {"SelectTutorialRegionTutorial", InView<Startup::FleetStatusArea>(),
         Expect<SelectTutorialRegionTutorial>([](SelectTutorialRegionTutorial& tutorial) {
             // This lies in the same view as "ViewHangerGift". The view belongs to the scene, so
             // both rows look at one object and not at separate copies.
             EXPECT_TRUE(tutorial.cursorGalaxyButton);
             EXPECT_TRUE(tutorial.cursorGalaxyMessage);
         })},
        {"ViewTutRegion", InView<Maps::MapView>(),
         Expect<ViewTutorialRegionTutorial>([](ViewTutorialRegionTutorial& tutorial) {
             EXPECT_TRUE(tutorial.galaxyView);
             EXPECT_TRUE(tutorial.tutorialRegionIcon);
             EXPECT_TRUE(tutorial.tutorialRegionMessage);
         })},
        {"RegionMapTutorial", InView<Maps::RegionMapWorld>(),
         Expect<RegionMapTutorial>([](RegionMapTutorial& tutorial) {
             EXPECT_TRUE(tutorial.regionMap);
             EXPECT_TRUE(tutorial.asteroidPosition);
             EXPECT_TRUE(tutorial.debrisPosition);
             EXPECT_TRUE(tutorial.sunPosition);
             EXPECT_TRUE(tutorial.warpPosition);
             EXPECT_TRUE(tutorial.messagePosition);
         })},
        {"ViewChat", InView<Windows::Chat::ChatPanel>(), Expect<ViewChatTutorial>([](ViewChatTutorial& tutorial) {
             EXPECT_TRUE(tutorial.chatPanel);
             EXPECT_TRUE(tutorial.chatButtonLocation);
             EXPECT_TRUE(tutorial.chatMessageLocation);
             // Only the presence of some entry is checked, not which tutorials are listed.
             EXPECT_FALSE(tutorial.required.empty()) << "it waits for the first tutorials";
         })},
        // The guided feature panels.
        {"DailyMissions", InWindow("MissionsWindow"),
         Expect<DailyMissions_InfoTutorial>([](DailyMissions_InfoTutorial& tutorial) {
             // Highlights and messages come in pairs, one pair for each of the three places
             // explained. A new place needs both of its lines here.
             EXPECT_TRUE(tutorial.goalHighlight);
             EXPECT_TRUE(tutorial.goalMessage);
             EXPECT_TRUE(tutorial.dropHighlight);
             EXPECT_TRUE(tutorial.dropMessage);
             EXPECT_TRUE(tutorial.majorHighlight);
             EXPECT_TRUE(tutorial.majorMessage);
         })},
        {"GoalEventInfo", InWindow("GoalEventWindow"),
         Expect<GoalEventInfoTutorial>([](GoalEventInfoTutorial& tutorial) { EXPECT_TRUE(tutorial.infoView); })},
        {"GoalEventLeaders", InWindow("GoalEventWindow"),
         Expect<GoalEventLeadersTutorial>(
             [](GoalEventLeadersTutorial& tutorial) { EXPECT_TRUE(tutorial.leadersView); })},
        {"UserProfile", InWindow("UserProfilePopup"), Expect<UserProfileTutorial>([](UserProfileTutorial& tutorial) {
             EXPECT_TRUE(tutorial.infoArea);
             EXPECT_TRUE(tutorial.infoHighlight);
             EXPECT_TRUE(tutorial.awardsArea);
             EXPECT_TRUE(tutorial.awardsHighlight);
             EXPECT_TRUE(tutorial.infoContainer);
         })},
        {"ReportPlayerTutorial", InWindow("ReportPlayerPopup"),
         Expect<ReportPlayer_Tutorial>([](ReportPlayer_Tutorial& tutorial) {
             EXPECT_TRUE(tutorial.blockHighlight);
             EXPECT_TRUE(tutorial.blockMessage);
             EXPECT_TRUE(tutorial.reasonHighlight);
             EXPECT_TRUE(tutorial.reasonMessageLocation);
         })},
        {"SettingsMain", InWindow("SettingsWindow"), Expect<Settings_InfoTutorial>([](Settings_InfoTutorial& tutorial) {
             EXPECT_TRUE(tutorial.accountHighlight);
             EXPECT_TRUE(tutorial.accountMessage);
         })},
        // The introductions of the other windows.
        {"MailMain", InWindow("MailWindow")},
        {"MailFeed", InWindow("MailWindow"), OnPage(&Windows::Mail::MailWindow::feedView)},
        {"MailRewards", InWindow("MailWindow"), OnPage(&Windows::Mail::MailWindow::rewardMailView)},
        {"MarketInfo", InWindow("MarketWindow")},
        {"DroneBayMain", InWindow("DroneBayWindow")},
        {"BountyMain", InWindow("MissionsWindow"), OnPage(&Windows::News::MissionsWindow::bountyView)},
        {"PlaceBounty", InWindow("BountyPlayerPopup")},
        {"ControlCenter", InWindow("ControlCenterWindow")},
        {"ResearchMain", InWindow("ResearchWindow")},
        {"WorkshopMain", InWindow("WorkshopWindow"), OnPage(&Windows::Workshop::WorkshopWindow::craftingContainer)},
        {"ForgeMain", InWindow("WorkshopWindow"), OnPage(&Windows::Workshop::WorkshopWindow::forgingContainer)},
        {"InventoryMain", InWindow("InventoryWindow")},
        {"InventorySubs", InWindow("InventoryWindow"), OnPage(&Windows::Items::InventoryWindow::subsystemView)},
        {"ScrapItemMain", InWindow("ScrapItemPopup")},
        {"ScrapShipMain", InWindow("ScrapShipWindow")},
        {"StoreMain", InWindow("StoreWindow")},
        {"PurchasesMain", InWindow("PurchasesWindow")},
        {"BuildingInfo", InWindow("BuildingInfoWindow")},
        {"BuildingModule", InWindow("BuildingModuleSelectionWindow")},
        {"CreateBuilding", InWindow("CreateBuildingWindow")},
        {"CorpCreate", InWindow("CorporationCreateWindow")},
        {"CorpInfo", InWindow("CorporationInfoWindow"),
         OnPage(&Windows::Corporations::CorporationInfoWindow::infoView)},
        {"CorpMembers", InWindow("CorporationInfoWindow"),
         OnPage(&Windows::Corporations::CorporationInfoWindow::membersView)},
        {"CorpMember", InWindow("CorpMemberWindow")},
        {"CorpDiplomacy", InWindow("CorporationInfoWindow"),
         OnPage(&Windows::Corporations::CorporationInfoWindow::diplomacyView)},
        {"CorpFeed", InWindow("CorporationInfoWindow"),
         OnPage(&Windows::Corporations::CorporationInfoWindow::feedView)},
        {"CorpOutposts", InWindow("CorporationInfoWindow"),
         OnPage(&Windows::Corporations::CorporationInfoWindow::outpostsView)},
        {"CorpProjects", InWindow("CorporationInfoWindow"),
         OnPage(&Windows::Corporations::CorporationInfoWindow::projectsView)},
        {"CorpProfileInfo", InWindow("CorporationProfilePopup"),
         OnPage(&Windows::Users::CorporationProfilePopup::infoView)},
        {"CorpProfileMembers", InWindow("CorporationProfilePopup"),
         OnPage(&Windows::Users::CorporationProfilePopup::membersView)},
        {"CorpProfileDiplo", InWindow("CorporationProfilePopup"),
         OnPage(&Windows::Users::CorporationProfilePopup::diplomacyView)},
        {"MissionInfo", InWindow("MissionsWindow")},
        {"NewsMain", InWindow("NewsWindow"), OnPage(&Windows::News::NewsWindow::newsView)},
        {"EventListMain", InWindow("NewsWindow"), OnPage(&Windows::News::NewsWindow::eventsView)},
        {"RoadmapMain", InWindow("NewsWindow"), OnPage(&Windows::News::NewsWindow::roadmapView)},
        {"StatsMain", InWindow("NewsWindow"), OnPage(&Windows::News::NewsWindow::statsView)},
        {"ScoresMain", InWindow("ScoresWindow")},
        {"PvpMain", InWindow("PvPChallengeWindow")},
        {"EmailLink", InWindow("EmailLinkWindow")},
    };
    // Returned by reference, so callers loop over the stored rows without copying their functions.
    return placements;
}

class TutorialPlacements : public JourneyTest {};

} // namespace

TEST_F(TutorialPlacements, EachTutorialSitsInItsTemplateWithItsReferencesSet) {
    // Must come before the loop: the views and the home screen are looked up in the running scene,
    // and the home screen is reached through the window controller's instance.
    Start();
    for (const Placement& placement : Placements()) {
        // Names the row in every failure raised during this pass, also in those from the shared
        // checks, whose own lines would not tell which tutorial they were looking at. It lapses at
        // the end of the pass.
        SCOPED_TRACE(std::string(placement.id) + " in " + std::string(placement.holder.name));
        // For a window row this makes a new window, so it must be called once per pass and its
        // result kept; a second call would give a different copy.
        SceneObject& holder = placement.holder.find();
        std::vector<Ref<TutorialBehaviour>> found;
        // Inactive children count too, since a tutorial may lie on a page or panel that is not
        // shown, and the window itself was never opened.
        for (const Ref<TutorialBehaviour>& tutorial : holder.GetAllInChildren<TutorialBehaviour>(Inactive::Include)) {
            if (tutorial->ID() == placement.id) {
                // All matches are gathered, not just the first, so that a tutorial placed twice in
                // one holder is noticed as well as one that is absent.
                found.push_back(tutorial);
            }
        }
        // Zero means the template lacks the tutorial, two or more that it was placed repeatedly.
        // This ASSERT stands in the test's own body, so it ends the whole test, and front() is
        // never called on an empty list.
        ASSERT_EQ(found.size(), 1u);
        placement.references(*found.front());
        // Holders that carry a Window are removed after their row, so that loaded copies do not
        // pile up over the table. Others, such as the map view, must stay, because later rows look
        // for them in the same scene.
        if (holder.Get<Window>()) {
            holder.Destroy();
        }
        // Taken after every row, whether or not its holder was destroyed, so the next holder is
        // sought only once the game has moved on a step.
        Step();
    }
}

// Needs no started game: it reads ids and holder names and never calls a row's find function or
// its check.
TEST_F(TutorialPlacements, NameEachOfTheGamesTutorialsAndEachPlaceOnce) {
    const std::set<std::string_view> known(AllTutorialIds.begin(), AllTutorialIds.end());
    // Keyed by id and holder name together, so one tutorial may lie in several holders but only
    // once in each.
    std::set<std::pair<std::string_view, std::string_view>> placed;
    for (const Placement& placement : Placements()) {
        // Catches a mistyped or retired id in the table. The loop goes on after a failure, so all
        // such ids are reported in one run.
        EXPECT_TRUE(known.contains(placement.id)) << placement.id;
        // The second part of emplace's result is false if the pair was already there.
        // "ShipBuildRequire" passes twice, with "ShipBuildWindow" and with "ShipUpgradeWindow"; a
        // further row for either window would fail.
        EXPECT_TRUE(placed.emplace(placement.id, placement.holder.name).second) << placement.id << " twice";
    }
    // The opposite direction: an id added to AllTutorialIds fails here until the table has a row
    // for it. Together with the loop above, this keeps the two sets of ids equal.
    for (const std::string_view id : AllTutorialIds) {
        // The set cannot be asked for an id alone, since its keys are pairs, so the places are
        // searched for one whose first part matches. One holder is enough.
        EXPECT_TRUE(std::ranges::any_of(placed, [id](const auto& place) { return place.first == id; })) << id;
    }
}

} // namespace Com::Brenmoor::Talvane
