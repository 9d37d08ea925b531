/*
 * Works out where rectangles and balls appear to a camera, and uses that to tell which covers lie
 * over a world view. A rectangle's viewer is found through its canvas, its corners are projected
 * into that camera's viewport, and two rectangles can then be compared there even when different
 * cameras draw them.
 */
#include "ui/layout/ScreenCover.h"

#include "engine/canvas/Canvas.h"
#include "runtime/StaticCameras.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane {

const Camera* ViewerOf(const SceneObject& object) {
    const Ref<Canvas> canvas = object.GetInParents<Canvas>();
    if (canvas && !canvas->IsActiveAndEnabled()) {
        return nullptr;
    }
    const Layer layer = canvas ? canvas->Object().Layer() : object.Layer();
    const Camera* viewer = nullptr;
    for (const Camera* camera : Camera::All()) {
        if (camera->Layers().Contains(layer)) {
            // No early exit: later matches replace earlier ones, so the last camera in the list
            // that has the layer wins.
            viewer = camera;
        }
    }
    return viewer;
}

Rect ViewportRectOf(const UiRect& area, const Camera& camera) {
    // Starts inside out, so the first corner sets both min and max.
    Rect seen{Vector2(std::numeric_limits<float>::max()), Vector2(std::numeric_limits<float>::lowest())};
    for (const Vector3& corner : area.WorldCorners()) {
        const Vector2 point(camera.WorldToViewport(corner));
        seen = {glm::min(seen.min, point), glm::max(seen.max, point)};
    }
    return seen;
}

std::optional<Rect> ViewportRectOf(const Vector3& centre, float radius, const Camera& camera) {
    const SceneObject& eye = camera.Object();
    Rect seen{Vector2(std::numeric_limits<float>::max()), Vector2(std::numeric_limits<float>::lowest())};
    // The points lie along the camera's own right and up, so they stay on the sides it sees
    // however it is turned.
    for (const Vector3& edge : {eye.Right(), -eye.Right(), eye.Up(), -eye.Up()}) {
        const Vector3 point = camera.WorldToViewport(centre + edge * radius);
        if (point.z <= 0) {
            return std::nullopt;
        }
        seen = {glm::min(seen.min, Vector2(point)), glm::max(seen.max, Vector2(point))};
    }
    return seen;
}

Rect LocalRectOf(const UiRect& area, const SceneObject& space) {
    Rect seen{Vector2(std::numeric_limits<float>::max()), Vector2(std::numeric_limits<float>::lowest())};
    for (const Vector3& corner : area.WorldCorners()) {
        const Vector2 point(space.WorldToLocal(corner));
        seen = {glm::min(seen.min, point), glm::max(seen.max, point)};
    }
    return seen;
}

std::vector<Ref<UiRect>> ScreenCover::Shown() {
    std::vector<Ref<UiRect>> areas;
    const Ref<Camera> interface = StaticCameras::UI_Camera();
    for (const Ref<UiRect>& rect : PartsOfShown<UiRect>()) {
        if (ViewerOf(rect->Object()) == interface.Get()) {
            areas.push_back(rect);
        }
    }
    return areas;
}

bool ScreenCover::IsCovered(const UiRect& area, const Camera& camera) {
    const Rect seen = ViewportRectOf(area, camera);
    // Covers standing in the world count here too, unlike in Shown; one whose canvas is off has no
    // viewer and is skipped.
    return std::ranges::any_of(PartsOfShown<UiRect>(), [&](const Ref<UiRect>& panel) {
        const Camera* viewer = ViewerOf(panel->Object());
        return viewer && ViewportRectOf(*panel, *viewer).Overlaps(seen);
    });
}

} // namespace Com::Brenmoor::Talvane
