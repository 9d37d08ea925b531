#pragma once

#include "runtime/sound/SoundBank.h"

namespace Com::Brenmoor::Talvane {

/// "Click" and "Error".
const SoundBank& InterfaceSounds();

} // namespace Com::Brenmoor::Talvane
