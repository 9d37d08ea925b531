#pragma once

#include "base/Color.h"
#include "base/Vectors.h"

namespace Com::Brenmoor {

/// Lines that only the developer programs show.
class DebugLines {
public:
    static inline bool enabled = false;

    /// The line stays for that many game seconds; by default, for this frame only.
    static void Draw(const Vector3& from, const Vector3& to, Color color = Color::White(), float seconds = 0);
};

} // namespace Com::Brenmoor
