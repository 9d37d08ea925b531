#pragma once

#include "ui/kit/Node.h"

namespace Com::Brenmoor::Talvane::Windows {

class DispatchFleetRestrictions;
class InstantBattleShipDisplay;

// Pieces that other windows show too.
Kit::Node RestrictionsTemplate(DispatchFleetRestrictions& display);
Kit::Node OpponentShipTemplate(InstantBattleShipDisplay& display);

} // namespace Com::Brenmoor::Talvane::Windows

namespace Com::Brenmoor::Talvane::Maps {

class SmallFleetItem;

/// One row without a skin, as wide as the room it is given.
Kit::Node SmallFleetTemplate(SmallFleetItem& item);

/// Registers the windows that lead to a dispatch, and adds the flow and its overlay to the scene.
void CreateFleetDispatch();

} // namespace Com::Brenmoor::Talvane::Maps
