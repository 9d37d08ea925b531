#pragma once

#include "engine/scene/Component.h"
#include "model/codex/ShipCategory.h"

namespace Com::Brenmoor::Talvane {
class Picture;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Fleets {

/// A formation as three markers around a centre, one for each place in the fleet.
class FleetFormationIcon : public Component {
public:
    static constexpr float Radius = 0.45F;

    Event<FleetFormationIcon&> OnSelect;
    std::vector<Ref<Picture>> icons;

    /// Only the direction of the position counts.
    void Set(std::size_t index, ShipCategory category, Vector2 position, bool isEmpty);
    /// Where the markers stand, which is also what a fleet stores.
    std::vector<Vector2> Formation() const;

protected:
    void OnEnable() override;
};

} // namespace Com::Brenmoor::Talvane::Windows::Fleets
