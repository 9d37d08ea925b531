#pragma once

#include "client/GameEventBehaviour.h"

#include <optional>

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class GenericButton;
class InputElement;
class InventoryList;
struct Cost;
struct Requirements;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Shipyard {

/// The price and time of a hull, whether the station may have it yet, and the button that orders it.
class ShipBuildRequirementArea : public GameEventBehaviour {
public:
    Ref<InventoryList> costList;
    Ref<BaseTextDisplay> costDuration;
    Ref<BaseTextDisplay> infoText;
    Ref<InputElement> requirementsButton;
    Ref<GenericButton> buildButton;
    Ref<SceneObject> lockedContainer;
    Ref<SceneObject> unlockedContainer;

    /// The button may be pressed when the station holds the items.
    void SetCosts(const Cost& cost);
    /// Shows only whether they are met: the button does not depend on them.
    void SetRequirements(const std::optional<Requirements>& requirements);
};

} // namespace Com::Brenmoor::Talvane::Windows::Shipyard
