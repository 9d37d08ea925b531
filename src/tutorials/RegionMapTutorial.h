#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

/// A camera tour of the first region's map.
class RegionMapTutorial final : public Component {
public:
    void Begin(bool force);
};

} // namespace Com::Brenmoor::Talvane
