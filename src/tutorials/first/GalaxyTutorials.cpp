#include "tutorials/first/GalaxyTutorials.h"

#include "model/regions/RegionOverview.h"
#include "tutorials/HelpPrompts.h"
#include "ui/windows/WindowController.h"
#include "views/WorldController.h"
#include "views/maps/galaxy/InstantBattleIcon.h"
#include "views/maps/galaxy/MapRegionIcon.h"
#include "views/maps/galaxy/MapView.h"

#include <array>

namespace Com::Brenmoor::Talvane {
namespace {

struct TourStop {
    const char* regionId;
    const char* text;
};

constexpr std::array RegionStops{
    TourStop{RegionOverview::DeltaID, "{T:Tutorial_GalaxyMapDelta}"},
    TourStop{RegionOverview::WarID, "{T:Tutorial_GalaxyMapWar}"},
    TourStop{RegionOverview::TinyID, "{T:Tutorial_GalaxyMapFrontier}"},
};

/// Empty while the map does not show the region.
Ref<Maps::MapRegionIcon> ShownRegion(const Maps::MapView& map, const char* regionId) {
    const Ref<Maps::MapRegionIcon>* icon = map.regionIcons.Find(regionId);
    return icon && *icon && (*icon)->Object().IsActiveInHierarchy() ? *icon : nullptr;
}

/// Where the mission's message rests from its icon, in the map's units: below the icon and its caption, in the open
/// space inside the outer ring, where above it the hunts and the Tutorial Region's label lie.
constexpr Vector3 MessageOffset{1.5F, -5, 0};

/// How far above the mission's icon the camera looks, in the map's units: the icon and its message then sit a little
/// low on the screen, and the regions beyond the inner ring come down clear of the top bar and the news line.
constexpr float MissionFramingRise = 2.5F;

void Aim(Maps::MapView& map, const SceneObject& at, bool removeSoften, float rise = 0) {
    const Vector3 position = at.Position();
    map.View(position.x, position.y + rise, 0, removeSoften);
}

bool IsOnGalaxyMap(const Ref<Maps::MapView>& map) {
    return map && WindowController::IsAllClear() && WorldController::IsViewingGalaxyMap() &&
           ShownRegion(*map, RegionOverview::DeltaID);
}

} // namespace

// The tour

bool GalaxyMapTutorial::CanView() {
    return TutorialBehaviour::CanView() && IsOnGalaxyMap(galaxyView);
}

void GalaxyMapTutorial::OnBegin() {
    ShowStop(0);
}

bool GalaxyMapTutorial::PointsAt(const Maps::InstantBattleIcon& icon) const {
    return IsViewing() && showingHunts && galaxyView && galaxyView->HuntIcon().Get() == &icon;
}

void GalaxyMapTutorial::ShowStop(std::size_t stop) {
    for (; stop < RegionStops.size(); ++stop) {
        if (const Ref<Maps::MapRegionIcon> icon = ShownRegion(*galaxyView, RegionStops[stop].regionId)) {
            Aim(*galaxyView, icon->Object(), false);
            helpPrompts().SetConversation(RegionStops[stop].text, [this, stop] { ShowStop(stop + 1); });
            return;
        }
    }
    ShowHunts();
}

void GalaxyMapTutorial::ShowHunts() {
    const Ref<Maps::InstantBattleIcon> hunt = galaxyView->HuntIcon();
    if (!hunt) {
        End();
        return;
    }
    Aim(*galaxyView, hunt->Object(), false);
    showingHunts = true;
    helpPrompts().SetConversation("{T:Tutorial_GalaxyMapHunts}", [this] { End(); });
}

// The mission

bool GalaxyMissionTutorial::CanView() {
    return TutorialBehaviour::CanView() && IsOnGalaxyMap(galaxyView) && galaxyView->MissionIcon();
}

bool GalaxyMissionTutorial::PointsAt(const Maps::InstantBattleIcon& icon) const {
    // The map builds its icons anew with each change of the station: the mission's icon of the moment is meant.
    return IsViewing() && galaxyView && galaxyView->MissionIcon().Get() == &icon;
}

void GalaxyMissionTutorial::OnBegin() {
    const Ref<Maps::InstantBattleIcon> mission = galaxyView->MissionIcon();
    if (!mission) {
        End();
        return;
    }
    Aim(*galaxyView, mission->Object(), true, MissionFramingRise);
    if (missionIconMessage) {
        missionIconMessage->SetPosition(mission->Object().Position() + MessageOffset);
    }
    helpPrompts().SetCursorMessage("{T:Tutorial_GalaxyMapMission}", missionIconMessage.Get(), mission->Object(),
                                   [this] {
                                       End();
                                       // The map builds its icons anew with each change of the station.
                                       if (const Ref<Maps::InstantBattleIcon> icon = galaxyView->MissionIcon()) {
                                           icon->Select();
                                       }
                                   });
}

} // namespace Com::Brenmoor::Talvane
