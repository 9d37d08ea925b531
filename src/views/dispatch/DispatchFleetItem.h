#pragma once

#include "client/GameEventBehaviour.h"
#include "model/regions/FleetDispatchRestrictions.h"

namespace Com::Brenmoor::Talvane {
class GenericButton;
}

namespace Com::Brenmoor::Talvane::Maps {
class SmallFleetItem;
}

namespace Com::Brenmoor::Talvane::Windows {

/// A fleet's row in the dispatch window. One of its faces offers the dispatch, or says why the fleet must stay.
class DispatchFleetItem final : public GameEventBehaviour {
public:
    Event<int> OnFleetSelected;

    Ref<Maps::SmallFleetItem> summary;
    Ref<GenericButton> dispatchButton;
    Ref<GenericButton> repairButton;
    Ref<SceneObject> readyContainer;
    Ref<SceneObject> damagedContainer;
    Ref<SceneObject> restrictedContainer;
    /// The fleet is being repaired or refitted.
    Ref<SceneObject> busyContainer;

    void Set(int fleetId, std::optional<FleetDispatchRestrictions> fleetRestriction);

    int FleetID() const { return fleetID; }
    bool IsAvailable() const { return readyContainer->IsActiveSelf(); }

private:
    void OnEnable() override;
    void OnStationUpdated() override;

    Ref<SceneObject> FaceFor(const StationFleet& fleet) const;

    int fleetID = 0;
    std::optional<FleetDispatchRestrictions> restriction;
};

} // namespace Com::Brenmoor::Talvane::Windows
