/*
 * Sets up a perspective sky camera on the world layer and the interface root, and finds where to
 * tap an object.
 */
#include "support/ui/InterfaceTest.h"

#include "engine/canvas/UiRect.h"
#include "engine/render/Camera.h"
#include "ui/windows/InterfaceRoot.h"

namespace Com::Brenmoor::Talvane {

InterfaceTest::InterfaceTest() {
    Camera& sky = SceneObject::Create("Sky").Add<Camera>();
    sky.SetOrthographic(false);
    sky.SetClearing(ClearMode::Sky);
    sky.SetLayers(Layer::World);
    CreateInterfaceRoot();
}

Vector2 InterfaceTest::CenterOf(const SceneObject& object) {
    // The rectangle's centre need not be the object's origin, so it is taken from local to world
    // to screen space. The object must have a UiRect.
    const Vector3 center(object.Get<UiRect>()->LocalRect().Center(), 0);
    return Camera::Main()->WorldToScreen(object.LocalToWorld(center));
}

} // namespace Com::Brenmoor::Talvane
