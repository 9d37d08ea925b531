#pragma once

#include "tutorials/TutorialBehaviour.h"

namespace Com::Brenmoor::Talvane {

/// A camera tour of the first region's map.
class RegionMapTutorial final : public TutorialBehaviour {};

} // namespace Com::Brenmoor::Talvane
