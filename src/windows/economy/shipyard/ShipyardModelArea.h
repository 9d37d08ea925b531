#pragma once

#include "base/Vectors.h"
#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class InputElement;
class InputItem;
class ResourcePlaceholder;
struct Ship;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Shipyard {

/// A hull's model with its class and mark. Where it has a touch area, a swipe spins the model, which then slows down.
class ShipyardModelArea : public Component {
public:
    Ref<BaseTextDisplay> shipName;
    Ref<BaseTextDisplay> shipType;
    Ref<ResourcePlaceholder> shipContainer;
    /// Optional: without it the model never spins.
    Ref<InputElement> rotationInput;

    /// In degrees. Taken from the container each time the area is enabled.
    Vector3 defaultRotation{0, 0, 90};
    /// Degrees a frame about the world's axes.
    Vector3 rotationEasing{0};

    void LoadShip(const Ship& ship);

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void RotationInput_OnInteraction(InputElement& element, InputItem& item);
};

} // namespace Com::Brenmoor::Talvane::Windows::Shipyard
