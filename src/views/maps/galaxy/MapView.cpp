/*
 * Keeps the galaxy map's icons in step with the managers while the map is enabled. Region icons
 * are permanent and are only refilled, shown or hidden, whereas the icons of hunts and the mission
 * are discarded and copied anew at each update. Any of three manager events runs the whole of
 * UpdateAllIcons. The fleet's marker is placed separately in OnLateUpdate, by looking up its icon
 * afresh. Taps lead to a region's own map or to a battle window.
 */
#include "views/maps/galaxy/MapView.h"

#include "base/Ranges.h"
#include "client/managers/BountyManager.h"
#include "client/managers/PlayerStatusManager.h"
#include "client/managers/RegionOverviewManager.h"
#include "client/managers/StationManager.h"
#include "model/Clock.h"
#include "model/station/Station.h"
#include "ui/windows/GameWindowController.h"
#include "views/WorldController.h"
#include "views/dispatch/FleetDispatchFlow.h"
#include "views/maps/MapScene.h"
#include "views/maps/galaxy/InstantBattleIcon.h"
#include "views/maps/galaxy/MapRegionIcon.h"

namespace Com::Brenmoor::Talvane::Maps {
namespace {

constexpr TimeSpan TutorialRegionTime = TimeSpan::FromDays(2);
constexpr Color MissionColor{1, 0.6F, 0};

bool IsShown(const std::string& regionId) {
    if (!RegionOverviewManager::Get(regionId)) {
        return false;
    }
    // The tutorial region gives way once the bronze one is known. The two lie 2 degrees apart on
    // the same orbit, about 0.36 map units, so together they would cover each other.
    return regionId != RegionOverview::TutorialID ||
           (MapView::CanViewTutorialRegion() && !RegionOverviewManager::Get(RegionOverview::BronzeID));
}

// Null without a station or once the missions are complete, and then no mission icon is added.
Shared<InstantMissionDefinition> OpenMission() {
    const Shared<Station>& station = StationManager::station;
    return station && !station->missions.complete ? station->missions.Definition() : nullptr;
}

} // namespace

bool MapView::CanViewTutorialRegion() {
    // A station added 47 hours ago still passes, and one added 48 hours ago does not.
    return StationManager::station && StationManager::station->dateAdded > Clock::UtcNow() - TutorialRegionTime;
}

void MapView::View(float x, float y, float zoom, bool removeSoften) {
    mapCamera->SetTarget({x, y, 0}, true, removeSoften);
    mapCamera->camZoom = zoom;
}

void MapView::OnEnable() {
    // Moving the map closes the dispatch windows, as leaving it does in OnDisable.
    WhileEnabled(mapCamera->OnMovement, &FleetDispatchFlow::CloseAll);
    WhileEnabled(StationManager::OnStationUpdate, &MapView::UpdateAllIcons);
    WhileEnabled(BountyManager::OnUpdate, &MapView::UpdateAllIcons);
    WhileEnabled(RegionOverviewManager::OnUpdate, &MapView::UpdateAllIcons);
    // Listens to the icons present at this moment, so regionIcons has to be filled before the map
    // is enabled.
    for (const auto& [id, icon] : regionIcons) {
        WhileEnabled(icon->HandleSelect,
                     [](MapRegionIcon& tapped) { WorldController::ViewRegionMap(tapped.Overview()); });
    }
    // Catches up with whatever changed while the map was disabled and not listening.
    UpdateAllIcons();
}

void MapView::OnDisable() {
    FleetDispatchFlow::CloseAll();
    // The battle icons do not outlast the view; OnEnable builds them again.
    ClearInstantBattles();
}

void MapView::OnLateUpdate() {
    // Looked up each time because an update may have replaced the battle icon since. Without an
    // icon the marker is hidden and stays where it was.
    const Ref<Component> icon = IconOfFleet();
    if (icon) {
        fleetPositionIcon->SetPosition(icon->Object().Position());
    }
    fleetPositionIcon->SetActive(static_cast<bool>(icon));
}

// Serves hunts and missions alike, as both have a position, a Name() and a battle. The icon is
// returned so that the caller can attach the definition, which OnSelectInstantBattle needs to pick
// the window.
InstantBattleIcon& MapView::AddInstantBattle(const auto& definition, const char* type, Color color) {
    const Vector2 position = definition.position;
    InstantBattleIcon& icon = *PlaceCopy(instantBattleTemplate->Object(), position).Get<InstantBattleIcon>();
    // Filled in while the copy is still hidden, so that it never appears with the template's
    // content.
    icon.Set(definition.Name(), type, color, definition.battle);
    icon.Object().SetActive(true);
    icon.HandleSelect.Add(this, &MapView::OnSelectInstantBattle);
    instantBattles.emplace_back(icon);
    return icon;
}

void MapView::UpdateAllIcons() {
    ClearInstantBattles();
    UpdateRegionIcons();
    for (const Shared<InstantHuntDefinition>& hunt : BountyManager::CurrentBountys) {
        AddInstantBattle(*hunt, "{T:Map_Hunt}", Color::White()).BountyDefinition = hunt;
    }
    if (const Shared<InstantMissionDefinition> mission = OpenMission()) {
        AddInstantBattle(*mission, "{T:Map_Mission}", MissionColor).MissionDefinition = mission;
    }
}

void MapView::UpdateRegionIcons() {
    for (const auto& [id, icon] : regionIcons) {
        // A region whose overview is gone keeps the last one it had, but IsShown hides its icon.
        if (Shared<RegionOverview> overview = RegionOverviewManager::Get(id)) {
            icon->Set(std::move(overview));
        }
        icon->Object().SetActive(IsShown(id));
    }
}

void MapView::ClearInstantBattles() {
    // The member is emptied before the icons go, so it never holds a discarded one.
    for (const Ref<InstantBattleIcon>& icon : std::exchange(instantBattles, {})) {
        Discard(icon->Object());
    }
}

void MapView::OnSelectInstantBattle(InstantBattleIcon& icon) {
    mapCamera->SetTarget(icon.Object().Position(), true, true);
    if (icon.BountyDefinition) {
        GameWindowController::OpenInstantBattleWindow(icon.BountyDefinition);
    } else {
        GameWindowController::OpenInstantBattleWindow(icon.MissionDefinition);
    }
}

// Hunts come before the mission in the list. The result is null if no icon has the type, and is
// good only until the next update discards the icons.
Ref<InstantBattleIcon> MapView::FirstIconOf(InstantBattleType type) const {
    const auto* found =
        FindIf(instantBattles, [type](const auto& icon) { return icon->BattleDefinition.type == type; });
    return found ? *found : nullptr;
}

// A battle's icon takes precedence over the region's, so the marker sits on the hunt or mission
// while the fleet is there.
Ref<Component> MapView::IconOfFleet() const {
    const std::optional<std::string> battleId = PlayerStatusManager::BattleID();
    for (const Ref<InstantBattleIcon>& icon : instantBattles) {
        if (icon->BattleDefinition._id == battleId) {
            return icon;
        }
    }
    const Ref<MapRegionIcon> region = regionIcons.ValueOr(PlayerStatusManager::SectorID().value_or(""));
    // A region's icon counts only once it has an overview.
    return region && region->Overview() ? region : nullptr;
}

} // namespace Com::Brenmoor::Talvane::Maps
