#pragma once

#include "engine/render/Material.h"

namespace Com::Brenmoor::Talvane::Battles {

/// The pictures that bursts are made of. Those that have a front point along +u.
enum class SparkShape { Glow, Star, Ring, Puff, Comet, Shard, Plus, Ripple, Bubble, Dart, Crackle, Mine };

/// One additive texture with every spark shape, so that all the bursts of a battle are a single draw call.
class SparkSheet {
public:
    static const MaterialPtr& Material();
    /// In texture coordinates.
    static Rect CellOf(SparkShape shape);
};

/// A bell curve that is 1 at 0 and about a third at `width`.
inline float Bell(float distance, float width) {
    return std::exp(-distance * distance / (width * width));
}

} // namespace Com::Brenmoor::Talvane::Battles
