#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

class GenericButton;

/// The desktop's pause panel: full screen or a window, and the way out. Escape toggles it, unless that key has
/// something else to close.
class PauseWindow : public Component {
public:
    Ref<SceneObject> container;
    Ref<GenericButton> exitButton;
    Ref<GenericButton> closeButton;
    Ref<GenericButton> fullscreenButton;
    Ref<GenericButton> windowButton;

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    /// As of the end of the last frame: by the time of this one's update, Escape may have closed what was open.
    bool wasEscapeFree = true;
};

} // namespace Com::Brenmoor::Talvane
