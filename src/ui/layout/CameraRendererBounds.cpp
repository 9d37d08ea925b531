/*
 * Joins the world boxes of the chosen renderers and projects the result into a camera's viewport.
 */
#include "ui/layout/CameraRendererBounds.h"

#include "engine/render/Boxes.h"

#include <optional>

namespace Com::Brenmoor::Talvane::CameraRendererBounds {

Bounds GetCombinedBounds(const std::vector<Ref<Renderer>>& targets, Layer layer) {
    // Starts without a box, so the origin is not drawn into the union: a lone box from 5 to 6
    // stays 5 to 6.
    std::optional<Bounds> box;
    for (const Ref<Renderer>& renderer : targets) {
        if (renderer && renderer->IsEnabled() && renderer->Object().Layer() == layer) {
            const Bounds shown = renderer->WorldBounds();
            box = box.value_or(shown);
            box->Encapsulate(shown);
        }
    }
    return box.value_or(Bounds{});
}

Rect GetRect(const Bounds& box, const Camera& camera) {
    // All corners are projected, since in a turned or perspective view any of them may be
    // outermost.
    auto corners = CornersOf(box);
    for (Vector3& corner : corners) {
        corner = camera.WorldToViewport(corner);
    }
    return BoundsAround(corners).Flat();
}

Rect GetViewpointRect(const std::vector<Ref<Renderer>>& targets, const Camera& camera, Layer layer) {
    return GetRect(GetCombinedBounds(targets, layer), camera);
}

} // namespace Com::Brenmoor::Talvane::CameraRendererBounds
