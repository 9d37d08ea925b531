#pragma once

#include "base/Shared.h"
#include "base/TypeName.h"
#include "engine/scene/Component.h"
#include "model/station/ModuleType.h"

namespace Com::Brenmoor::Talvane {

class Inventory;
class Window;
struct AchievementProgressUpNotification;
struct BattleReplayInfo;
struct BattleResult;
struct DailyGoalProgressNotification;
struct DroneInfo;
struct FleetDispatchSettings;
struct InstantHuntDefinition;
struct InstantMissionDefinition;
struct PvPChallengeRequest;
struct RegionBuilding;
struct Requirements;
struct Ship;
struct ShipPurchaseDefinition;
struct Subsystem;

namespace Windows {
class FleetBattleReportWindow;
class MarketWindow;
class ScoresWindow;
namespace Corporations {
class CorporationInfoWindow;
} // namespace Corporations
namespace Items {
class InventoryWindow;
} // namespace Items
namespace News {
class NewsWindow;
} // namespace News
} // namespace Windows

/// Hears which fleet the player has chosen for a target.
using FleetSelected = std::function<void(const FleetDispatchSettings& settings, int fleetId)>;

/// Makes the game's windows and knows the way to each. It also follows internal links, keeps menu and windows away
/// while a battle is watched, and announces news and promotions.
///
/// An operation that opens a window is defined beside that window, so that this file depends on none of them.
class GameWindowController : public Component {
public:
    static inline Ref<GameWindowController> instance;

    /// The home screen's menu, shown while the interface is enabled.
    Ref<SceneObject> menu;

    bool UIEnabled() const { return uiEnabled; }
    /// Disabling closes every window but an overlay.
    void SetUIEnabled(bool enabled);

    /// A new window from the template of that name, not yet open, which is destroyed when it is hidden. Throws if there
    /// is no such template.
    static Ref<Window> LoadWindow(std::string_view name);
    static Ref<Window> LoadAndOpenWindow(std::string_view name);

    template <class T>
    static Ref<T> LoadWindow(std::string_view name = TypeName::Of<T>().name) {
        return LoadWindow(name).As<T>();
    }

    template <class T>
    static Ref<T> LoadAndOpenWindow(std::string_view name = TypeName::Of<T>().name) {
        return LoadAndOpenWindow(name).As<T>();
    }

    /// Opens a window that has been filled first, so that its enable hooks find it complete.
    template <class T, class Fill>
    static void FillAndOpenWindow(Fill fill) {
        const Ref<T> window = LoadWindow<T>();
        fill(*window);
        Open(*window);
    }

    // Players and corporations.
    static void OpenUserProfile(const std::string& userId);
    /// The player's own corporation opens in its full window instead.
    static void OpenCorporationProfile(const std::string& corporationId);
    /// The player's corporation or, without one, the window for founding one.
    static void OpenCorporationInfo();
    /// This and the next do nothing without a corporation.
    static void OpenCorporationDiplomacy();
    static void OpenCorporationProjects();
    static void OpenCorporationMember(const std::string& userId);
    static void OpenPvPChallenge(const PvPChallengeRequest& challenge);
    /// Sets up a new duel against that player.
    static void OpenPvPChallenge(const std::string& username);

    // Stores.
    static void OpenPurchases();
    static void OpenStoreWindow();
    static void OpenStoreGroupWindow(const std::string& groupId);
    static void OpenXenoStore();
    static Ref<Windows::MarketWindow> OpenMarket(bool forceLoad);
    /// Does nothing while there are no offers to buy credits from.
    static void OpenCreditsRequired(int amount);

    // Battles.
    static void OpenBattleResultPopup(const BattleResult& result);
    static void LoadBatleReplay(const BattleReplayInfo& replayInfo);
    static void LoadBatleReplay(const std::string& battleId);
    static Ref<Windows::FleetBattleReportWindow> OpenFleetBattleReport();
    static void OpenInstantBattleWindow(const Shared<InstantMissionDefinition>& instantMission);
    static void OpenInstantBattleWindow(const Shared<InstantHuntDefinition>& instantMission);
    static void DispatchFleet(const FleetDispatchSettings& settings, const FleetSelected& onFleetSelected);
    static void OpenBuildingInfoWidow(const RegionBuilding& building);

    // News, goals and mail.
    static Ref<Windows::News::NewsWindow> OpenNews();
    /// The same window, turned to its page of news.
    static void OpenLatestNews();
    static void OpenMissions();
    static void OpenBountys();
    static void OpenDailyMissions();
    static void OpenAchievementProgress(const AchievementProgressUpNotification& progress);
    static void OpenDailyGoalProgress(const DailyGoalProgressNotification& progress);
    static void OpenEventWindow();
    static Ref<Windows::ScoresWindow> OpenLeaderboard();
    /// The same window, turned to the scores of stations.
    static void OpenStationScores();
    static void OpenMail();
    static void OpenMail(const std::string& senderId);
    static void OpenRewards();
    static void OpenGuide();
    static void OpenReview();
    static void OpenSettings();

    // Fleets and ships.
    /// -1 opens the list of fleets.
    static void OpenFleet(int fleetId);
    static void OpenHanger();
    static void OpenMoveShipToFleet(int shipId);
    static void OpenBuildShip(int fleetId);
    static void OpenNewShipbuild(int fleetId, const Shared<ShipPurchaseDefinition>& definition);
    static void OpenShipbuild(int fleetId, int shipId);
    /// Does nothing for the ship id -1.
    static void OpenShipUpgrade(int fleetId, int shipId);
    static void OpenShipInspector(const Shared<Ship>& ship);
    static void OpenScrapShip(int shipId);

    // Items.
    static Ref<Windows::Items::InventoryWindow> OpenInventory();
    static void OpenScrapItem(const std::string& itemId);
    static void OpenScrapItem(const Subsystem& subsystem);
    static void OpenMergeSubsytem(const Subsystem& subsystem);
    static void OpenSubsystemInfo(const Subsystem& subsystem, bool interactive);
    /// Whichever of the following popups suits the item. Throws for an id that the codex does not hold.
    static void OpenSpecificItemInfo(const std::string& itemId, bool interactive);
    static void OpenHardpointInfo(const std::string& itemId, bool interactive);
    static void OpenFleetSlotInfo(const std::string& itemId, bool allowInteraction);
    static void OpenItemConsume(const std::string& itemId, bool allowInteraction);
    static void OpenRiggingInfo(const std::string& itemId, bool allowInteraction);
    static void OpenSubsystemItemInfo(const std::string& itemId);
    static void OpenItemInfo(const std::string& itemId);

    // Rewards and requirements.
    /// Does nothing for an empty inventory.
    static void OpenItemRewardsPopup(const Inventory& items);
    static void OpenSubsystemReward(const Subsystem& subsystem);
    static void OpenRequirementsPopup(const Requirements& requirements);

    // The station's modules.
    static void OpenStationModule(ModuleType module);
    static void OpenControlCenter();
    static void OpenWorkshop();
    static void OpenResearch();
    static void OpenDroneBay();
    static void OpenDroneMissions(const DroneInfo& droneInfo);

protected:
    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    static void Open(Window& window);
    static void URIHandler_OnInternalURI(std::string_view target);
    static void RaiseToasts();

    static void OpenCorporationProfilePopup(const std::string& corporationId);
    static void OpenCorporationCreateWindow();
    static Ref<Windows::Corporations::CorporationInfoWindow> OpenCorporationInfoWindow();

    bool uiEnabled = true;
};

} // namespace Com::Brenmoor::Talvane
