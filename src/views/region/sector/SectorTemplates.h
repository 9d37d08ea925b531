#pragma once

#include "ui/kit/Node.h"

namespace Com::Brenmoor::Talvane::Sector {

class SectorInfoDisplay;

/// The sector panel, in the top left corner of a screen of its own.
Kit::Node SectorScreen(Ref<SectorInfoDisplay>& display);

} // namespace Com::Brenmoor::Talvane::Sector
