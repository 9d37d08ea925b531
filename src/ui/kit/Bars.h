#pragma once

// Progress bars, for either surface. Each is as long as the room it is given; `Over` puts a label on a higher one.

#include "ui/controls/ProgressBars.h"
#include "ui/kit/Node.h"

namespace Com::Brenmoor::Talvane::Kit {

/// A `SpriteProgressBar`, which shows its value at once.
Node Bar(Tone tone = Tone::Accent);
/// A `ProgressBarUI`.
Node GlidingBar(Tone tone = Tone::Accent);
/// A `StaggeredProgressBar`.
Node StaggeredBar(Tone tone = Tone::Accent);

} // namespace Com::Brenmoor::Talvane::Kit
