#pragma once

#include "engine/scene/SceneObject.h"

#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// The labels and item tiles of the view that the tutorial's floating message box lies over, as the player sees them:
/// each by its text, or a tile by its path. Empty when the box leaves all of them in sight.
std::vector<std::string> CoveredByTheMessage(const SceneObject& view);
/// The same for everything on the screen beneath the prompts.
std::vector<std::string> CoveredByTheMessage();

} // namespace Com::Brenmoor::Talvane
