#pragma once

#include "base/Shared.h"
#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class GenericButton;
class InputElement;
class ShipIcon;
struct Ship;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Fleets {

/// One of the three places of a fleet's card, with its ship or empty.
class FleetShipItem : public Component {
public:
    Event<FleetShipItem&> Selected;

    int fleet_id = 0;
    int index = 0;

    Ref<BaseTextDisplay> nameText;
    Ref<BaseTextDisplay> hullText;
    Ref<BaseTextDisplay> repairText;
    Ref<ShipIcon> shipIcon;
    Ref<InputElement> containerInput;
    Ref<GenericButton> addButton;
    Ref<SceneObject> emptyContainer;
    Ref<SceneObject> fullContainer;

    const Shared<Ship>& HeldShip() const { return ship; }
    void Set(Shared<Ship> value);

    /// Whether a world point lies in the area that takes its taps.
    bool Covers(Vector2 point) const;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    Shared<Ship> ship;
};

} // namespace Com::Brenmoor::Talvane::Windows::Fleets
