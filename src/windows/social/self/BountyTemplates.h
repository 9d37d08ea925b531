#pragma once

#include "ui/kit/Node.h"

namespace Com::Brenmoor::Talvane::Windows {

class BountyView;

/// The hunts page, which the missions window shows as one of its tabs.
Kit::Node BountyTemplate(BountyView& view);

} // namespace Com::Brenmoor::Talvane::Windows
