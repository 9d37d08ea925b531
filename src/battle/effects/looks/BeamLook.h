#pragma once

#include "engine/render/LineRenderer.h"

namespace Com::Brenmoor::Talvane::Battles {

/// What runs along a beam.
enum class BeamPattern { Plain, Pulses, Helix, Plasma, Coils, Arcs, Lance, Pellets };

/// A beam with a white-hot core in a coloured glow. All lines of one look share a material and are drawn together.
class BeamLook {
public:
    /// `repeats` is how often the pattern fits along a line, and `exposure` multiplies its light.
    BeamLook(BeamPattern pattern, std::uint32_t color, float width, float repeats = 1, float exposure = 1.3F);

    /// A line on a new child. Without points it is in world space, and empty until it is laid.
    LineRenderer& AddTo(SceneObject& parent, std::vector<Vector3> localPoints = {}) const;

private:
    MaterialPtr material;
    float width;
    std::int16_t order;
};

/// A band that fades behind a moving object.
struct TrailLook {
    std::uint32_t color = 0;
    float width = 0;
    float seconds = 0;

    /// Does nothing for a trail of no width.
    void AddTo(SceneObject& object) const;
};

} // namespace Com::Brenmoor::Talvane::Battles
