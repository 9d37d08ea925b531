#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane::Developer {

/// The flat view of a developer program. The pointer picks and drags the children of its object.
class Workbench : public Component {
public:
    /// Opens a window with debug lines on, and runs the scene that `build` fills until the window is closed.
    static int Run(const std::string& title, float halfHeight, const ObjectBuilder& build);

protected:
    void OnUpdate() final;
    virtual void Edit() = 0;

    static Vector3 Pointer();
    /// The nearest child within reach of the pointer.
    Ref<SceneObject> Hovered() const;

    Ref<SceneObject> selected;
};

} // namespace Com::Brenmoor::Talvane::Developer
