#pragma once

#include "ui/kit/Node.h"

namespace Com::Brenmoor::Talvane::Windows::News {
class RoadmapListItem;
} // namespace Com::Brenmoor::Talvane::Windows::News

namespace Com::Brenmoor::Talvane::Windows {

/// World units between a roadmap entry's title and its state, and the room its card leaves above and below its texts.
inline constexpr float StatusAfterTitle = 0.5F;
inline constexpr float CardMargin = 0.6F;

/// One entry of the roadmap: its title with the state just after it, the date, and the texts below.
Kit::Node RoadmapRowTemplate(News::RoadmapListItem& row);

void RegisterNewsWindows();

} // namespace Com::Brenmoor::Talvane::Windows
