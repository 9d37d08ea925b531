#pragma once

#include "ui/kit/Node.h"

namespace Com::Brenmoor::Talvane::Windows::Self {

class StatsView;

/// The achievements, for the tab that shows them.
Kit::Node StatsTemplate(StatsView& view);

} // namespace Com::Brenmoor::Talvane::Windows::Self
