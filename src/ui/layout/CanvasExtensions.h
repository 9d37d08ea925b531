#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"

/// Places on a canvas, in its own units from its bottom left corner.
namespace Com::Brenmoor::Talvane::CanvasExtensions {

inline Vector2 ViewpointToCanvas(const Canvas& canvas, Vector2 viewportPosition) {
    return viewportPosition * canvas.Area().Size();
}

inline Vector2 WorldToCanvas(const Canvas& canvas, const Camera& camera, const Vector3& worldPosition) {
    return ViewpointToCanvas(canvas, Vector2(camera.WorldToViewport(worldPosition)));
}

} // namespace Com::Brenmoor::Talvane::CanvasExtensions
