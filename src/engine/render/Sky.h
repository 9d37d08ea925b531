#pragma once

#include "engine/render/Material.h"

namespace Com::Brenmoor {

class Batcher;
struct CameraView;

/// Deep space: a nebula that is baked once into a repeating texture, under stars at many depths. It is flat on the
/// screen and slides as the camera turns and, a little, as it moves; near stars slide most.
class Sky {
public:
    /// Its "_Color" tints the nebula.
    static const MaterialPtr& Material();

    /// Adds a pass that covers the whole screen.
    static void Draw(Batcher& batcher, const CameraView& camera);
};

} // namespace Com::Brenmoor
