#pragma once

#include "engine/render/Material.h"

namespace Com::Brenmoor {

/// The white, additive materials that effects are made of. They are shared: colour them through the vertices, a
/// sprite's tint or a renderer's overrides.
class Glow {
public:
    /// A bright core in a wide halo, for particles, engines and flashes.
    static const MaterialPtr& Dot();
    /// The same profile across v and even along u, for lines and trails.
    static const MaterialPtr& Beam();
    /// A thin circle that fades inwards, for shields and shock waves.
    static const MaterialPtr& Ring();
};

} // namespace Com::Brenmoor
