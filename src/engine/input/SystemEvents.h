#pragma once

#include "base/Vectors.h"

namespace Com::Brenmoor {

/// Reads the window system's events: input goes to the queue of InputState, the rest to Application.
class SystemEvents {
public:
    /// `screenSize` is in pixels; the window system counts in points, of which a dense display has fewer.
    static void Pump(Vector2 screenSize, float pixelsPerPoint);
};

} // namespace Com::Brenmoor
