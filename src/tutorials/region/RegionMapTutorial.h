#pragma once

#include "base/Vectors.h"
#include "tutorials/TutorialBehaviour.h"

namespace Com::Brenmoor::Talvane {

class TutorialInterestLocation;

namespace Maps {
class RegionMapWorld;
}

/// A camera tour of the first region's map: its asteroid field, its debris field, its sun, and last its security gate,
/// where the player is sent to dispatch a fleet. The map begins it each time it shows "r_bronze".
class RegionMapTutorial final : public TutorialBehaviour {
public:
    /// Where the tour's stops lie on the layout of "r_bronze", in region units. The fields are charted from the
    /// region's areas; the sun and the gate are the region's own landmarks.
    static constexpr Vector2 BronzeSun{560, 200};
    static constexpr Vector2 BronzeGate{-140, -140};

    Ref<Maps::RegionMapWorld> regionMap;
    /// World objects on the matching features of the region.
    Ref<SceneObject> asteroidPosition;
    Ref<SceneObject> debrisPosition;
    Ref<SceneObject> sunPosition;
    Ref<SceneObject> warpPosition;
    /// Where the last step's message goes.
    Ref<TutorialInterestLocation> messagePosition;

    std::string_view ID() const override { return "RegionMapTutorial"; }
    std::string_view EditorHelpInfo() const override { return "This is triggered by the region map."; }

protected:
    bool CanView() override;
    void OnBegin() override;
    /// Begun by the map, not by itself, so it is ended here: a tour whose map goes away leaves no prompt behind.
    void OnDisable() override;

private:
    /// Aims the map's camera at where the object is now; it is not followed afterwards.
    void MoveTo(const Ref<SceneObject>& position) const;
    void ShowGate();
};

} // namespace Com::Brenmoor::Talvane
