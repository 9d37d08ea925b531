#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

/// Marks the root of the view of the player's station.
class HomeStationView final : public Component {};

/// Builds that view and attaches it to the `WorldController`.
void CreateHomeStation();

} // namespace Com::Brenmoor::Talvane
