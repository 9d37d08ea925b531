#pragma once

#include "runtime/sound/SoundBank.h"

namespace Com::Brenmoor::Talvane {

/// The "Click" of the buttons.
const SoundBank& InterfaceSounds();

} // namespace Com::Brenmoor::Talvane
