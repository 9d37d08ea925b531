#pragma once

#include "ui/kit/Node.h"

namespace Com::Brenmoor::Talvane::Battles {

class BattleInfoHeader;
class BattleReplayUI;
class BattleShipList;
class ShipHud;

// The pieces of the battle screen, for a canvas.

Kit::Node InfoHeaderTemplate(BattleInfoHeader& header);
Kit::Node ShipListTemplate(BattleShipList& list);
Kit::Node ShipHudTemplate(ShipHud& hud);
Kit::Node ReplayControlsTemplate(BattleReplayUI& controls);

} // namespace Com::Brenmoor::Talvane::Battles
