/*
 * Declares the templates that lay out a fleet card and a formation icon and bind them to the
 * component passed in.
 */
#pragma once

#include "ui/kit/Node.h"

namespace Com::Brenmoor::Talvane::Windows::Fleets {

class FleetFormationIcon;
class FleetScrollItem;

Kit::Node FleetCardTemplate(FleetScrollItem& card);
Kit::Node FormationTemplate(FleetFormationIcon& formation);

} // namespace Com::Brenmoor::Talvane::Windows::Fleets
