#pragma once

#include "engine/render/Camera.h"

namespace Com::Brenmoor::Talvane {

/// Finds the two cameras for code that converts positions between the interface and the world.
class StaticCameras {
public:
    /// The tag of a world view's camera.
    static constexpr std::string_view WorldTag = "Player";

    static Ref<Camera> UI_Camera();
    /// The camera of the world view that is shown; empty while none is.
    static Ref<Camera> World_Camera();

private:
    static inline Ref<Camera> uiCamera;
    static inline Ref<Camera> worldCamera;
};

} // namespace Com::Brenmoor::Talvane
