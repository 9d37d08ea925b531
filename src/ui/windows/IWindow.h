#pragma once

#include "ui/windows/WindowLayer.h"

namespace Com::Brenmoor {
class SceneObject;
}

namespace Com::Brenmoor::Talvane {

/// What the window stack needs of a window.
class IWindow {
public:
    virtual ~IWindow() = default;

    virtual WindowLayer Layer() const = 0;
    virtual SceneObject& AttachedObject() const = 0;
    virtual void Close() = 0;
};

} // namespace Com::Brenmoor::Talvane
