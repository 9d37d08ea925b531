#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane::Regions::Entities {

/// A slowly turning dome of light over the region's plane, one unit across, on a new child.
SceneObject& AddDome(SceneObject& parent, Color color);

} // namespace Com::Brenmoor::Talvane::Regions::Entities
