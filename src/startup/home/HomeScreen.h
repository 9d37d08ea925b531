#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane::Startup {

/// Attaches the player's station to the world, and builds the panels that lie over every view but a battle. Returns the
/// inactive root of those panels, which is to be active while the player is signed in.
SceneObject& CreateHomeScreen();

} // namespace Com::Brenmoor::Talvane::Startup
