#pragma once

#include <array>
#include <string_view>

namespace Com::Brenmoor::Talvane {

/// The ids of every tutorial the game places, in the order a new player meets their features.
inline constexpr std::array<std::string_view, 81> AllTutorialIds = {
    // The welcome and the first mission.
    "Welcome", "ViewGalaxyTutorial", "GalaxyMap", "GalaxyMapMission", "InstantBattleTutorial", "DispatchInfoTutorial",
    "DispatchFleetTutorial", "BattleTutorial01", "FleetReportMain", "FleetReportChat", "ViewMission", "CollectMission",
    // The destroyer gift and the fleet bay.
    "ViewHangerGift", "HangerShip", "HangerMain", "SkillsMain", "FleetWindow", "FleetWindowCollect", "FleetWindowEdit",
    "FleetWindowRepairShip",
    // The shipyard.
    "ShipInspector", "ShipInspectorM", "ShipInspectorE", "ShipFitting", "ShipEquip", "ShipCPU",
    "MainTutorial_CloseFitting", "ShipBuild", "ShipBuildRequire", "ShipUpgrade", "SubsystemMerge", "HardpointInfo",
    // Region space and the chat.
    "SelectTutorialRegionTutorial", "ViewTutRegion", "RegionMapTutorial", "ViewChat",
    // The guided feature panels.
    "DailyMissions", "GoalEventInfo", "GoalEventLeaders", "UserProfile", "ReportPlayerTutorial", "SettingsMain",
    // The introductions of the other windows.
    "MailMain", "MailFeed", "MailRewards", "MarketInfo", "DroneBayMain", "BountyMain", "PlaceBounty", "ControlCenter",
    "ResearchMain", "WorkshopMain", "ForgeMain", "InventoryMain", "InventorySubs", "ScrapItemMain", "ScrapShipMain",
    "StoreMain", "PurchasesMain", "BuildingInfo", "BuildingModule", "CreateBuilding", "CorpCreate", "CorpInfo",
    "CorpMembers", "CorpMember", "CorpDiplomacy", "CorpFeed", "CorpOutposts", "CorpProjects", "CorpProfileInfo",
    "CorpProfileMembers", "CorpProfileDiplo", "MissionInfo", "NewsMain", "EventListMain", "RoadmapMain", "StatsMain",
    "ScoresMain", "PvpMain", "EmailLink"};

/// Stores every tutorial as seen on this device, so that a test about something else keeps its path. Every test
/// against the sandbox starts this way.
void SkipTutorials();
/// Forgets them all again, for a test that follows a new player through the tutorials.
void ForgetTutorials();

} // namespace Com::Brenmoor::Talvane
