#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasImage.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "support/engine/Rectangles.h"

namespace Com::Brenmoor {

/// An engine with the interface's camera, and a canvas on which one unit is one pixel of the 1280x720 screen.
class CanvasTest : public EngineTest {
protected:
    static Camera& AddCamera() {
        SceneObject& object = SceneObject::Create("Camera");
        object.SetTag(std::string(Camera::MainTag));
        object.SetLocalPosition({0, 0, -50});
        return object.Add<Camera>();
    }

    static Canvas& AddCanvas() {
        auto& added = SceneObject::Create("Canvas").Add<Canvas>();
        added.SetReferenceHeight(720);
        return added;
    }

    /// A child that covers `area`, counted from the parent's bottom left corner.
    template <class T>
    static T& AddAt(Component& parent, const Rect& area) {
        T& component = AddChild<T>(parent);
        UiRect& rect = component.Object().template GetOrAdd<UiRect>();
        rect.SetSize(area.Size());
        rect.AnchorAt({0, 0}, area.min);
        return component;
    }

    /// The colour of a screen pixel, counted from the bottom left.
    static Color32 PixelOf(const Bitmap& picture, Vector2 point) {
        return picture.At(FloorToInt(point.x), picture.Height() - 1 - FloorToInt(point.y));
    }

    /// How many pixels of an area are mostly of the given light, on a dark ground.
    static int CountPixels(const Bitmap& picture, const Rect& area, const Color& color) {
        int count = 0;
        for (float y = area.min.y; y < area.max.y; ++y) {
            for (float x = area.min.x; x < area.max.x; ++x) {
                const Color pixel = PixelOf(picture, {x, y}).ToColor();
                count += glm::length(Vector3(pixel.r - color.r, pixel.g - color.g, pixel.b - color.b)) < 0.25f;
            }
        }
        return count;
    }

    Rect OnScreen(const Bounds& bounds) const {
        return {Vector2(camera.WorldToScreen(bounds.min)), Vector2(camera.WorldToScreen(bounds.max))};
    }

    Camera& camera = AddCamera();
    Canvas& canvas = AddCanvas();
};

} // namespace Com::Brenmoor
