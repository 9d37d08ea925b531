#pragma once

#include "engine/audio/AudioClip.h"

namespace Com::Brenmoor::Talvane {

/// The background loop: slow chords under a few echoing bells.
AudioClipPtr AmbientMusic();

} // namespace Com::Brenmoor::Talvane
