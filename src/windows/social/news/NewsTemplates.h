#pragma once

#include "ui/kit/Node.h"

namespace Com::Brenmoor::Talvane::Windows::News {
class RoadmapListItem;
} // namespace Com::Brenmoor::Talvane::Windows::News

namespace Com::Brenmoor::Talvane::Windows {

/// One entry of the roadmap: its title with the state just after it, the date, and the texts below.
Kit::Node RoadmapRowTemplate(News::RoadmapListItem& row);

void RegisterNewsWindows();

} // namespace Com::Brenmoor::Talvane::Windows
