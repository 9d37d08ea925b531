#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

/// Keeps its object at another's x, y or both.
class PositionMatcher : public Component {
public:
    Ref<SceneObject> target;
    bool matchX = true;
    bool matchY = true;
    /// In world units, along the matched axes.
    Vector2 offset{0};
    /// Without this it removes itself, and the object stays where its template put it.
    bool updateAtRuntime = true;

    void Reposition();

protected:
    void OnCreate() override;
    // Also at start, so that what reads the position in the first frame's updates already finds it matched.
    void OnStart() override { Reposition(); }
    void OnUpdate() override { Reposition(); }
};

} // namespace Com::Brenmoor::Talvane
