#pragma once

#include "model/ships/Subsystem.h"
#include "ui/items/BaseItemDisplay.h"

namespace Com::Brenmoor::Talvane {

/// Shows a ship's subsystem as a tile, which opens its popup when tapped.
class SubsystemDisplay : public BaseItemDisplay {
public:
    /// Raised on every tap, before the popup opens.
    Event<SubsystemDisplay&> OnClick;

    /// Whether a tap opens the popup.
    bool interactive = true;
    /// Whether the popup offers actions on the subsystem.
    bool itemInteraction = false;
    /// Changing this alone redraws nothing.
    std::optional<Subsystem> subsystem;
    /// What is shown, in words, for inspection.
    std::string debug;

    void Set(const std::optional<Subsystem>& value);
    void SetNone();

protected:
    void OnEnable() override;

private:
    void Input_OnClick();
};

/// The same class serves on a canvas.
using SubsystemDisplayUI = SubsystemDisplay;

} // namespace Com::Brenmoor::Talvane
