#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
struct Ship;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Shipyard {

class ShipyardModelArea;

/// One hull's figures beside what another would add to them, dealt over a few columns.
class LargeShipInfoArea : public Component {
public:
    Ref<ShipyardModelArea> shipArea;
    Ref<BaseTextDisplay> description;
    /// The columns, filled in turn.
    std::vector<Ref<BaseTextDisplay>> statsText;

    void SetShip(const Ship& oldShip, const Ship& newShip);

    /// The lines that `SetShip` deals out: the old value of each, with any increase in green.
    static std::vector<std::string> CompareLines(const Ship& oldShip, const Ship& newShip);
};

} // namespace Com::Brenmoor::Talvane::Windows::Shipyard
