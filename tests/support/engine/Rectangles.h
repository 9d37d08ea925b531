#pragma once

#include "engine/canvas/UiRect.h"
#include "support/engine/EngineTest.h"

namespace Com::Brenmoor {

/// A new object with a T and a rectangle whose top left corner is at the world's origin.
template <class T>
T& AddRoot(Vector2 size) {
    T& component = SceneObject::Create("Root").Add<T>();
    UiRect& rect = component.Object().template GetOrAdd<UiRect>();
    rect.SetPivot({0, 1});
    rect.SetSize(size);
    return component;
}

template <class T>
T& AddChild(Component& parent) {
    return SceneObject::Create("Child", &parent.Object()).Add<T>();
}

/// Checks where a rectangle is, measured right and down from the world's origin.
inline testing::AssertionResult Covers(const UiRect& rect, float left, float top, float width, float height) {
    const Vector3 corner = rect.WorldCorners()[3];
    const Vector4 actual(corner.x, -corner.y, rect.Size());
    if (glm::distance(actual, Vector4(left, top, width, height)) < 0.01f) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "it covers " << actual.x << ", " << actual.y << ", " << actual.z << ", "
                                       << actual.w;
}

} // namespace Com::Brenmoor
