#pragma once

#include "support/engine/EngineTest.h"
#include "ui/input/InputCamera.h"

namespace Com::Brenmoor::Talvane {

/// An engine with nothing but a UI camera that casts input, for tests of single components.
class PointerTest : public EngineTest {
public:
    /// Where a point of the world's plane is on the screen.
    Vector2 At(float x, float y) const;

    /// An orthographic camera at the interface's place that casts onto the flat colliders of one layer.
    static InputCamera& AddCamera(Layer layer, int depth);
    /// A new object on the UI layer.
    static SceneObject& AddObject(const Vector3& position = Vector3(0), SceneObject* parent = nullptr);
    /// Makes the object show a rectangle of that size around its position.
    static SceneObject& ShowBox(SceneObject& object, Vector2 size);
    /// Makes the object take input over such a rectangle.
    static InputElement& TakeInput(SceneObject& object, Vector2 size);

protected:
    PointerTest();

    Ref<InputCamera> uiCamera;
};

} // namespace Com::Brenmoor::Talvane
