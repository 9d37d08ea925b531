#pragma once

#include "tutorials/TutorialBehaviour.h"

#include <cstddef>

namespace Com::Brenmoor::Talvane::Maps {
class InstantBattleIcon;
class MapView;
} // namespace Com::Brenmoor::Talvane::Maps

namespace Com::Brenmoor::Talvane {

/// A tour of the galaxy map: the Delta, the region at war, the frontier and the hunts. A stop whose icon is not on the
/// map is passed over.
class GalaxyMapTutorial final : public TutorialBehaviour {
public:
    Ref<Maps::MapView> galaxyView;

    GalaxyMapTutorial() { autoPlay = true; }
    std::string_view ID() const override { return "GalaxyMap"; }

    /// Whether its prompt is about that icon now.
    bool PointsAt(const Maps::InstantBattleIcon& icon) const;

protected:
    bool CanView() override;
    void OnBegin() override;
    void OnEnd() override { showingHunts = false; }

private:
    void ShowStop(std::size_t stop);
    void ShowHunts();

    bool showingHunts = false;
};

/// Aims the map at the mission and has the player tap it.
class GalaxyMissionTutorial final : public TutorialBehaviour {
public:
    Ref<Maps::MapView> galaxyView;
    /// Put above the mission's icon as the tutorial begins.
    Ref<SceneObject> missionIconMessage;

    GalaxyMissionTutorial() { autoPlay = true; }
    std::string_view ID() const override { return "GalaxyMapMission"; }

    /// Whether its prompt is about that icon now.
    bool PointsAt(const Maps::InstantBattleIcon& icon) const;

protected:
    bool CanView() override;
    void OnBegin() override;
};

} // namespace Com::Brenmoor::Talvane
