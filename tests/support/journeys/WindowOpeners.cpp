/*
 * Builds a table of actions that open windows, each paired with the class name of the window it
 * must show, and tells which window is on top now. Building the table reads the station and the
 * sandbox's accounts and records a battle, while ships, items, drones and the corporation's
 * building are looked up when an action runs. These lookups go through the client's globals for
 * station, codex and corporation, which must be loaded by then. The small search helpers throw a
 * `std::logic_error` when nothing fits, instead of handing on an empty value.
 */
#include "support/journeys/WindowOpeners.h"

#include "client/managers/CorporationManager.h"
#include "client/managers/NotificationFlags.h"
#include "client/managers/StationManager.h"
#include "model/battles/BattleReplayInfo.h"
#include "model/battles/PvPChallengeRequest.h"
#include "model/codex/CodexDefinition.h"
#include "model/codex/InstantHuntDefinition.h"
#include "model/codex/InstantMissionDefinition.h"
#include "model/codex/ItemDefinition.h"
#include "model/codex/Requirements.h"
#include "model/codex/ShipPurchaseDefinition.h"
#include "model/corporations/Corporation.h"
#include "model/regions/RegionBuilding.h"
#include "model/ships/Ship.h"
#include "model/station/Station.h"
#include "sandbox/battle/BattlePlan.h"
#include "sandbox/world/World.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/WindowController.h"
#include "views/dispatch/FleetDispatchSettings.h"
#include "world/battle/BattleResult.h"

namespace Com::Brenmoor::Talvane {
namespace {

using Controller = GameWindowController;

// Returns the id of the first item that passes the test. As the test is a `std::function`, callers
// can pass a lambda or the address of one of the item's own `Is...` functions. Which item comes
// first depends on the codex's container, so rely on its kind, not on a certain id.
std::string FirstItem(const std::function<bool(const ItemDefinition&)>& isOfKind) {
    for (const auto& [id, item] : CodexDefinition::instance->items) {
        if (isOfKind(*item)) {
            return id;
        }
    }
    // The openers call this as they run, so a codex without such an item fails the opener that
    // needs it, not the building of the table.
    throw std::logic_error("The demo codex lacks an item of a kind");
}

// Looked up anew at each call, so an opener that runs late sees the station of that moment, not
// the one present when the table was built. A station must be loaded first.
const Station& Own() {
    return *StationManager::station;
}

/// The first of the station's ships that is in a fleet, or in none.
Shared<Ship> ShipOf(bool inFleet) {
    for (const auto& [id, ship] : Own().fleetBay.ships) {
        // Comparing the two flags lets one loop serve both cases: with `inFleet` false, a ship in
        // a fleet gives true == false and is passed over, and the first ship in none is returned.
        if (ship->IsInFleet() == inFleet) {
            return ship;
        }
    }
    throw std::logic_error("The veteran lacks a ship of a kind");
}

/// A drone that is on no mission.
DroneInfo IdleDrone() {
    // The queues are tried from small to large. With the small drone away on a mission and the
    // medium one at home, the medium one is returned.
    for (const QueueType queue : {QueueType::DroneSmall, QueueType::DroneMedium, QueueType::DroneLarge}) {
        // Both halves are needed: the first is empty when the station has no drone for the queue,
        // and the second rejects a drone whose queue holds a job.
        if (const std::optional<DroneInfo> drone = Own().GetDroneInfo(queue); drone && !Own().production.Get(queue)) {
            return *drone;
        }
    }
    throw std::logic_error("The veteran lacks an idle drone");
}

} // namespace

/// The top window that is open, by its class.
std::string ShownWindow() {
    // The layers are asked from the topmost down, so a popup over a window is what gets reported.
    // With windows in both Front and Back, the one in Front is named.
    for (const WindowLayer layer : {WindowLayer::Overlay, WindowLayer::Front, WindowLayer::Middle, WindowLayer::Back}) {
        if (const Ref<IWindow> window = WindowController::Get(layer)) {
            // `typeid` of the dereferenced window gives the class of the object itself rather than
            // `IWindow`, and that class is what the table's `window` fields name.
            return TypeName::Of(typeid(*window)).name;
        }
    }
    return "";
}

// The subsystem, the two other players, Ann's id and the battle are fixed here, so build the table
// for the world in which its openers will run. Each completed call records another battle. The
// `name` and `window` fields are views of string literals and stay valid however long the table is
// kept. A new opener that stays at home belongs above the replay entries.
std::vector<WindowOpener> WindowOpeners(Sandbox::Backend& sandbox, const Sandbox::Account& ann) {
    // `front()` on an empty list is undefined, so this check has to come before the copy below.
    if (Own().subsystems.empty()) {
        throw std::logic_error("The veteran lacks a subsystem");
    }
    const Subsystem subsystem = Own().subsystems.front();
    std::string stranger;
    std::string member;
    // There is no early exit, so the last account that fits wins. With Ann, a home member, a
    // player without a corporation and an enemy, in that order, `member` is the second and
    // `stranger` the fourth.
    for (const Sandbox::Account& account : sandbox.world.accounts) {
        // The openers about other players need somebody else, and without this step Ann herself
        // could be picked.
        if (account.Id() == ann.Id()) {
            continue;
        }
        // The conditional below chooses which of the two strings is assigned. An account in no
        // corporation gives null, which is tested first, so it counts as a stranger, as does a
        // member of another corporation.
        const Corporation* corporation = sandbox.world.CorporationOf(account);
        (corporation && corporation->_id == Sandbox::World::HomeCorporation ? member : stranger) = account.Id();
    }
    // An empty name means that no account fitted, and the openers would then ask for a player
    // without an id. Failing here names the cause before a battle is recorded.
    if (stranger.empty() || member.empty()) {
        throw std::logic_error("The demo world lacks a stranger or a member of the veteran's corporation");
    }
    const std::string annId = ann.Id();
    std::string battleId;
    {
        // The guard lives as long as this block: the battle is recorded while it exists, and it is
        // gone before the table is built. Moving `Record` out of the block would run it without
        // the guard.
        const Sandbox::World::CodexInUse lent(sandbox.world);
        // Both replay openers use this id, one as it is and one inside a `BattleReplayInfo` whose
        // other fields keep their defaults.
        battleId = sandbox.battles.Record(Sandbox::BattlePlan::Melee(10), 30)._id;
    }

    // The openers outlive this call, so they hold copies.
    return {
        // Players and corporations.
        {"OpenUserProfile", [=] { Controller::OpenUserProfile(stranger); }, "UserProfilePopup"},
        {"OpenCorporationProfile", [] { Controller::OpenCorporationProfile(Sandbox::World::EnemyCorporation); },
         "CorporationProfilePopup"},
        {"OpenCorporationProfile of its own",
         [] { Controller::OpenCorporationProfile(Sandbox::World::HomeCorporation); }, "CorporationInfoWindow"},
        {"OpenCorporationInfo", [] { Controller::OpenCorporationInfo(); }, "CorporationInfoWindow"},
        {"OpenCorporationDiplomacy", [] { Controller::OpenCorporationDiplomacy(); }, "CorporationInfoWindow"},
        {"OpenCorporationProjects", [] { Controller::OpenCorporationProjects(); }, "CorporationInfoWindow"},
        {"OpenCorporationMember", [=] { Controller::OpenCorporationMember(member); }, "CorpMemberWindow"},
        {"OpenPvPChallenge of a request",
         [=] {
             // The request reads as a challenge from the stranger to Ann, and the fields not named
             // here keep their defaults.
             Controller::OpenPvPChallenge(PvPChallengeRequest{._id = "d1", .attacker = stranger, .defender = annId});
         },
         "PvPChallengeWindow"},
        {"OpenPvPChallenge of a name", [] { Controller::OpenPvPChallenge(std::string("Vega")); }, "PvPChallengeWindow"},
        // Stores.
        {"OpenPurchases", [] { Controller::OpenPurchases(); }, "PurchasesWindow"},
        {"OpenStoreWindow", [] { Controller::OpenStoreWindow(); }, "StoreWindow"},
        {"OpenStoreGroupWindow", [] { Controller::OpenStoreGroupWindow("shipyard"); }, "StoreGroupWindow"},
        {"OpenXenoStore", [] { Controller::OpenXenoStore(); }, "XenoStoreWindow"},
        {"OpenMarket", [] { Controller::OpenMarket(false); }, "MarketWindow"},
        {"OpenCreditsRequired", [] { Controller::OpenCreditsRequired(20'000); }, "CreditRequiredPopup"},
        // Battles.
        {"OpenBattleResultPopup",
         [] { Controller::OpenBattleResultPopup({.state = BattleState::AttackerWin, .exp = 10}); },
         "BattleResultPopup"},
        {"OpenFleetBattleReport", [] { Controller::OpenFleetBattleReport(); }, "FleetBattleReportWindow"},
        {"OpenInstantBattleWindow of a mission",
         [] { Controller::OpenInstantBattleWindow(CodexDefinition::instance->instantMissions.at(0)); },
         "InstantBattleWindow"},
        {"OpenInstantBattleWindow of a hunt",
         [] {
             Controller::OpenInstantBattleWindow(
                 MakeShared<InstantHuntDefinition>(InstantHuntDefinition{._id = "battleship1"}));
         },
         "InstantBattleWindow"},
        {"DispatchFleet",
         [] { Controller::DispatchFleet({.sector_id = "b1", .name = "Target"}, [](const auto&, int) {}); },
         "DispatchFleetWindow"},
        {"OpenBuildingInfoWidow",
         [] { Controller::OpenBuildingInfoWidow(*CorporationManager::corporation->GetRegionBuilding("outpost1")); },
         "BuildingInfoWindow"},
        // News, goals and mail.
        {"OpenNews", [] { Controller::OpenNews(); }, "NewsWindow"},
        {"OpenLatestNews", [] { Controller::OpenLatestNews(); }, "NewsWindow"},
        {"OpenMissions", [] { Controller::OpenMissions(); }, "MissionsWindow"},
        {"OpenBountys", [] { Controller::OpenBountys(); }, "MissionsWindow"},
        {"OpenDailyMissions", [] { Controller::OpenDailyMissions(); }, "MissionsWindow"},
        {"OpenAchievementProgress",
         [] {
             Controller::OpenAchievementProgress(
                 {.achievement_id = "battles", .oldProgress = 10, .newProgress = 40, .reward = {"credits", 5}});
         },
         "AchievementProgressPopup"},
        {"OpenDailyGoalProgress", [] { Controller::OpenDailyGoalProgress({.oldProgress = 10, .newProgress = 30}); },
         "DailyGoalProgressPopup"},
        {"OpenEventWindow", [] { Controller::OpenEventWindow(); }, "GoalEventWindow"},
        {"OpenLeaderboard", [] { Controller::OpenLeaderboard(); }, "ScoresWindow"},
        {"OpenStationScores", [] { Controller::OpenStationScores(); }, "ScoresWindow"},
        {"OpenMail", [] { Controller::OpenMail(); }, "MailWindow"},
        {"OpenMail of a sender", [=] { Controller::OpenMail(stranger); }, "MailWindow"},
        {"OpenRewards", [] { Controller::OpenRewards(); }, "MailWindow"},
        {"OpenGuide", [] { Controller::OpenGuide(); }, "GuideWindow"},
        {"OpenReview", [] { Controller::OpenReview(); }, "ReviewWindow"},
        {"OpenSettings", [] { Controller::OpenSettings(); }, "SettingsWindow"},
        // Fleets and ships.
        {"OpenFleet", [] { Controller::OpenFleet(-1); }, "FleetWindow"},
        {"OpenFleet of one", [] { Controller::OpenFleet(0); }, "FleetWindow"},
        {"OpenHanger", [] { Controller::OpenHanger(); }, "FleetWindow"},
        {"OpenMoveShipToFleet", [] { Controller::OpenMoveShipToFleet(ShipOf(false)->_id); },
         "SelectFleetFromHangerWindow"},
        {"OpenBuildShip", [] { Controller::OpenBuildShip(0); }, "BuildShipWindow"},
        {"OpenNewShipbuild",
         [] { Controller::OpenNewShipbuild(0, CodexDefinition::instance->shipPurchaseDefinitions.at(0)); },
         "ShipBuildWindow"},
        {"OpenShipbuild",
         [] {
             // Kept in a local because the fleet and the id that are passed must come from the
             // same ship. It has to be a ship in a fleet, as one in none has no fleet to name.
             const Shared<Ship> ship = ShipOf(true);
             Controller::OpenShipbuild(ship->fleet, ship->_id);
         },
         "ShipFittingWindow"},
        {"OpenShipUpgrade",
         [] {
             const Shared<Ship> ship = ShipOf(true);
             Controller::OpenShipUpgrade(ship->fleet, ship->_id);
         },
         "ShipUpgradeWindow"},
        {"OpenShipInspector", [] { Controller::OpenShipInspector(ShipOf(true)); }, "ShipInspectorPopup"},
        {"OpenScrapShip", [] { Controller::OpenScrapShip(ShipOf(false)->_id); }, "ScrapShipWindow"},
        // Items.
        {"OpenInventory", [] { Controller::OpenInventory(); }, "InventoryWindow"},
        {"OpenScrapItem", [] { Controller::OpenScrapItem(FirstItem(&ItemDefinition::IsHardpoint)); }, "ScrapItemPopup"},
        {"OpenScrapItem of a subsystem", [=] { Controller::OpenScrapItem(subsystem); }, "ScrapItemPopup"},
        {"OpenMergeSubsytem", [=] { Controller::OpenMergeSubsytem(subsystem); }, "SubsystemMergeWindow"},
        {"OpenSubsystemInfo", [=] { Controller::OpenSubsystemInfo(subsystem, true); }, "SubsystemInfoPopup"},
        {"OpenSpecificItemInfo", [] { Controller::OpenSpecificItemInfo(FirstItem(&ItemDefinition::IsRigging), true); },
         "RiggingInfoPopup"},
        {"OpenHardpointInfo", [] { Controller::OpenHardpointInfo(FirstItem(&ItemDefinition::IsHardpoint), true); },
         "HardpointInfoPopup"},
        {"OpenFleetSlotInfo", [] { Controller::OpenFleetSlotInfo(FirstItem(&ItemDefinition::IsFleetSlot), false); },
         "FleetSlotInfoPopup"},
        {"OpenItemConsume", [] { Controller::OpenItemConsume(FirstItem(&ItemDefinition::IsConsumable), true); },
         "ItemConsumePopup"},
        {"OpenRiggingInfo", [] { Controller::OpenRiggingInfo(FirstItem(&ItemDefinition::IsRigging), true); },
         "RiggingInfoPopup"},
        {"OpenSubsystemItemInfo",
         [] {
             // Takes the id of an item in the codex, unlike the openers that are given the
             // `subsystem` copied from the station, so it needs a search of its own by type.
             Controller::OpenSubsystemItemInfo(
                 FirstItem([](const ItemDefinition& item) { return item.type == ItemType::Subsystem; }));
         },
         "SubsystemItemInfoPopup"},
        {"OpenItemInfo", [] { Controller::OpenItemInfo("ore"); }, "ItemInfoPopup"},
        // Rewards and requirements.
        {"OpenItemRewardsPopup",
         [] {
             Controller::OpenItemRewardsPopup({{"ore", 10}});
         },
         "ItemRewardsPopup"},
        {"OpenSubsystemReward", [=] { Controller::OpenSubsystemReward(subsystem); }, "SubsystemRewardPopup"},
        {"OpenRequirementsPopup",
         [] {
             // Just the module part is set, so the popup gets a single requirement.
             Controller::OpenRequirementsPopup({.module = Requirements::ModuleRequirement{ModuleType::ShipYard, 9}});
         },
         "RequirementsPopup"},
        // The station's modules.
        {"OpenStationModule of the control center", [] { Controller::OpenStationModule(ModuleType::ControlCenter); },
         "ControlCenterWindow"},
        {"OpenStationModule of the shipyard", [] { Controller::OpenStationModule(ModuleType::ShipYard); },
         "FleetWindow"},
        {"OpenStationModule of the workshop", [] { Controller::OpenStationModule(ModuleType::WorkShop); },
         "WorkshopWindow"},
        {"OpenStationModule of the lab", [] { Controller::OpenStationModule(ModuleType::ResearchLab); },
         "ResearchWindow"},
        {"OpenStationModule of the drone bay", [] { Controller::OpenStationModule(ModuleType::DroneBay); },
         "DroneBayWindow"},
        {"OpenControlCenter", [] { Controller::OpenControlCenter(); }, "ControlCenterWindow"},
        {"OpenWorkshop", [] { Controller::OpenWorkshop(); }, "WorkshopWindow"},
        {"OpenResearch", [] { Controller::OpenResearch(); }, "ResearchWindow"},
        {"OpenDroneBay", [] { Controller::OpenDroneBay(); }, "DroneBayWindow"},
        {"OpenDroneMissions", [] { Controller::OpenDroneMissions(IdleDrone()); }, "DroneMissionWindow"},
        // Last, since a replay, once loaded, leaves home for the battle.
        {"LoadBatleReplay of an id", [=] { Controller::LoadBatleReplay(battleId); }, "ReplayLoaderWindow", false},
        {"LoadBatleReplay of a record", [=] { Controller::LoadBatleReplay(BattleReplayInfo{._id = battleId}); },
         "ReplayLoaderWindow", false},
    };
}

} // namespace Com::Brenmoor::Talvane
