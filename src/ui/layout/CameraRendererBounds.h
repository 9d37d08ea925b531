#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <vector>

/// The part of a camera's picture that some renderers cover.
namespace Com::Brenmoor::Talvane::CameraRendererBounds {

/// The world box around those that are enabled and on `layer`; an empty one at the origin if there are none.
Bounds GetCombinedBounds(const std::vector<Ref<Renderer>>& targets, Layer layer);

/// The viewport rectangle around a world box.
Rect GetRect(const Bounds& box, const Camera& camera);

Rect GetViewpointRect(const std::vector<Ref<Renderer>>& targets, const Camera& camera, Layer layer);

} // namespace Com::Brenmoor::Talvane::CameraRendererBounds
