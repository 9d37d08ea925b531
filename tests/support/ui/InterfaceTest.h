#pragma once

#include "support/runtime/RuntimeTest.h"

namespace Com::Brenmoor::Talvane {

/// The runtime with the interface's camera and popups before a sky, but no session: for views that need no game state.
class InterfaceTest : public RuntimeTest {
public:
    /// Where the middle of an object's rectangle is on the screen.
    static Vector2 CenterOf(const SceneObject& object);

    using RuntimeTest::Tap;
    void Tap(const Ref<Component>& control) { Tap(CenterOf(control->Object())); }

protected:
    InterfaceTest();
};

} // namespace Com::Brenmoor::Talvane
