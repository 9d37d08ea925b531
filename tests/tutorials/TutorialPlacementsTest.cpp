#include "support/journeys/JourneyTest.h"
#include "support/tutorials/TutorialIds.h"
#include "tutorials/TutorialBehaviour.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/Window.h"

#include <functional>
#include <set>

namespace Com::Brenmoor::Talvane {
namespace {

/// Where one tutorial lies: what holds it, made from its template or found in the scene, and what it must be given.
struct Placement {
    std::string_view id;
    std::function<SceneObject&()> holder;
    /// Expects each reference that the tutorial's steps use to be set.
    std::function<void(TutorialBehaviour&)> references = [](TutorialBehaviour&) {};
};

/// A new window from the template of that name, as the window navigation makes it, but not opened.
std::function<SceneObject&()> InWindow(std::string_view name) {
    return [name]() -> SceneObject& { return GameWindowController::LoadWindow(name)->Object(); };
}

const std::vector<Placement>& Placements() {
    static const std::vector<Placement> placements = {
        // The introductions of the other windows.
        {"MailMain", InWindow("MailWindow")},
        {"MailFeed", InWindow("MailWindow")},
        {"MailRewards", InWindow("MailWindow")},
        {"MarketInfo", InWindow("MarketWindow")},
        {"DroneBayMain", InWindow("DroneBayWindow")},
        {"BountyMain", InWindow("MissionsWindow")},
        {"PlaceBounty", InWindow("BountyPlayerPopup")},
        {"ControlCenter", InWindow("ControlCenterWindow")},
        {"ResearchMain", InWindow("ResearchWindow")},
        {"WorkshopMain", InWindow("WorkshopWindow")},
        {"ForgeMain", InWindow("WorkshopWindow")},
        {"InventoryMain", InWindow("InventoryWindow")},
        {"InventorySubs", InWindow("InventoryWindow")},
        {"ScrapItemMain", InWindow("ScrapItemPopup")},
        {"ScrapShipMain", InWindow("ScrapShipWindow")},
        {"StoreMain", InWindow("StoreWindow")},
        {"PurchasesMain", InWindow("PurchasesWindow")},
        {"BuildingInfo", InWindow("BuildingInfoWindow")},
        {"BuildingModule", InWindow("BuildingModuleSelectionWindow")},
        {"CreateBuilding", InWindow("CreateBuildingWindow")},
        {"CorpCreate", InWindow("CorporationCreateWindow")},
        {"CorpInfo", InWindow("CorporationInfoWindow")},
        {"CorpMembers", InWindow("CorporationInfoWindow")},
        {"CorpMember", InWindow("CorpMemberWindow")},
        {"CorpDiplomacy", InWindow("CorporationInfoWindow")},
        {"CorpFeed", InWindow("CorporationInfoWindow")},
        {"CorpOutposts", InWindow("CorporationInfoWindow")},
        {"CorpProjects", InWindow("CorporationInfoWindow")},
        {"CorpProfileInfo", InWindow("CorporationProfilePopup")},
        {"CorpProfileMembers", InWindow("CorporationProfilePopup")},
        {"CorpProfileDiplo", InWindow("CorporationProfilePopup")},
        {"MissionInfo", InWindow("MissionsWindow")},
        {"NewsMain", InWindow("NewsWindow")},
        {"EventListMain", InWindow("NewsWindow")},
        {"RoadmapMain", InWindow("NewsWindow")},
        {"StatsMain", InWindow("NewsWindow")},
        {"ScoresMain", InWindow("ScoresWindow")},
        {"PvpMain", InWindow("PvPChallengeWindow")},
        {"EmailLink", InWindow("EmailLinkWindow")},
    };
    return placements;
}

class TutorialPlacements : public JourneyTest {};

} // namespace

TEST_F(TutorialPlacements, EachTutorialSitsInItsTemplateWithItsReferencesSet) {
    Start();
    for (const Placement& placement : Placements()) {
        SCOPED_TRACE(placement.id);
        SceneObject& holder = placement.holder();
        std::vector<Ref<TutorialBehaviour>> found;
        for (const Ref<TutorialBehaviour>& tutorial : holder.GetAllInChildren<TutorialBehaviour>(Inactive::Include)) {
            if (tutorial->ID() == placement.id) {
                found.push_back(tutorial);
            }
        }
        ASSERT_EQ(found.size(), 1u);
        placement.references(*found.front());
        if (holder.Get<Window>()) {
            holder.Destroy();
        }
        Step();
    }
}

TEST_F(TutorialPlacements, NameOnlyTheGamesTutorialsAndEachOnce) {
    const std::set<std::string_view> known(AllTutorialIds.begin(), AllTutorialIds.end());
    std::set<std::string_view> placed;
    for (const Placement& placement : Placements()) {
        EXPECT_TRUE(known.contains(placement.id)) << placement.id;
        EXPECT_TRUE(placed.insert(placement.id).second) << placement.id << " twice";
    }
}

} // namespace Com::Brenmoor::Talvane
