#pragma once

#include "engine/render/Camera.h"

namespace Com::Brenmoor::Talvane {

/// Marks a world camera whose turns the sky does not follow.
class UnturnedSky final : public Component {};

/// The cameras under the interface's, from the back: the one sky, and the world and overlay cameras of the view that is
/// shown. Each view brings its own, as part of its tree.
class CameraStack {
public:
    static constexpr int SkyDepth = -10;
    static constexpr int WorldDepth = 0;
    static constexpr int OverlayDepth = 10;
    static constexpr LayerMask WorldLayers{Layer::Default, Layer::World};

    /// It goes wherever the world camera goes, and stays put while there is none.
    static Camera& AddSkyCamera(SceneObject& object);
    /// A perspective camera over the sky, which `StaticCameras::World_Camera` finds while it is active.
    static Camera& AddWorldCamera(SceneObject& object);
    /// Draws those layers over the world, seen exactly as `world` sees it.
    static Camera& AddOverlayCamera(Camera& world, LayerMask layers);
};

} // namespace Com::Brenmoor::Talvane
