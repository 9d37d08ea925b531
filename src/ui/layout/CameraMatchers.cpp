/*
 * Three ways to match canvases and cameras: by the design's size, by the camera's pixels, or by
 * setting the camera itself.
 */
#include "ui/layout/CameraMatchers.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"

namespace Com::Brenmoor::Talvane {

void WorldCanvasMatcher::OnEnable() {
    Get<Canvas>()->SetViewer(Camera::Main());
    Rescale();
    // Switches itself off, so the fit is made once and not kept up as the camera changes.
    SetEnabled(false);
}

void WorldCanvasMatcher::Rescale() {
    Canvas& canvas = *Get<Canvas>();
    if (!canvas.IsRoot()) {
        return;
    }
    const float cameraSize = Camera::Main()->OrthographicSize();
    const Vector2 size = Vector2(DesignWidth, DesignHeight) * (cameraSize / DesignOrthograpicSize);
    if (canvas.Space() == CanvasSpace::Camera) {
        canvas.SetReferenceHeight(size.y);
        return;
    }
    // Orthographic size is half the view's height, hence the 2. A camera size of 5 gives 10 / 1024
    // and one of 10 gives 20 / 2048: the scale stays equal and the canvas gains units instead.
    const float scale = 2 * cameraSize / size.y;
    canvas.Area().SetSize(size);
    Object().SetLocalScale({scale, scale, 1});
}

void RectTransformCameraMatcher::Rescale() {
    Canvas& canvas = *Get<Canvas>();
    // Reads the canvas's own viewer, which must be set by the time this component is created.
    const Vector2 pixels(canvas.Viewer()->PixelWidth(), canvas.Viewer()->PixelHeight());
    if (canvas.Space() == CanvasSpace::Camera) {
        canvas.SetReferenceHeight(pixels.y);
    } else {
        canvas.Area().SetSize(pixels);
    }
}

void UICameraScaler::OnCreate() {
    Get<Camera>()->SetOrthographicSize(WorldCanvasMatcher::DesignOrthograpicSize);
}

} // namespace Com::Brenmoor::Talvane
