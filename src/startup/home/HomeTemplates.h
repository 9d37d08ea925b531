#pragma once

#include "ui/kit/Node.h"

namespace Com::Brenmoor::Talvane::Startup {

class TinyFleetItem;

/// The header of the home view and the galaxy map: the player, and what they own.
Kit::Node InfoHeaderScreen();
/// The menu, the fleet's status, the ticker and the banners. The bottom left corner is left to the chat.
Kit::Node MenuScreen();

Kit::Node TinyFleetItemTemplate(TinyFleetItem& item);

} // namespace Com::Brenmoor::Talvane::Startup
