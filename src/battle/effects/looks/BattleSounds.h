#pragma once

#include "runtime/sound/SoundBank.h"

namespace Com::Brenmoor::Talvane::Battles {

/// A sound under the name of every shot and projectile, and those of impacts, deaths and arrivals.
const SoundBank& BattleSounds();

} // namespace Com::Brenmoor::Talvane::Battles
