/*
 * Projects an entity's bounds through the world camera, carries the resulting rectangle over to
 * the overlay camera, and puts the attachment at its top, bottom or centre. This runs in the late
 * update, and `Place` also hands the rectangle to derived classes.
 */
#include "views/entities/OverlayCameraMatcher.h"

#include "runtime/StaticCameras.h"
#include "views/entities/EntityVisual.h"

namespace Com::Brenmoor::Talvane::Battles {

std::optional<Rect> OverlayCameraMatcher::Place() {
    const Ref<Camera> worldCamera = StaticCameras::World_Camera();
    if (!Visual || !Visual->Object().IsActiveInHierarchy() || !worldCamera || !worldCamera->IsEnabled()) {
        return std::nullopt;
    }
    if (!mainCamera) {
        // Looked up only while none is set, so a camera assigned beforehand is kept.
        mainCamera = Camera::Main();
    }
    if (!mainCamera || !mainCamera->IsEnabled()) {
        return std::nullopt;
    }
    const Vector3 tracked = Visual->Object().Position();
    // Both corners are unprojected at the entity's own depth, because under perspective the size
    // of the box depends on it.
    const float depth = worldCamera->WorldToViewport(tracked).z;
    const Rect seen = ViewportBox(*worldCamera);
    const Rect box{Vector2(mainCamera->ViewportToWorld({seen.min, depth})),
                   Vector2(mainCamera->ViewportToWorld({seen.max, depth}))};
    const float edge = position == Position::Top ? box.max.y : box.min.y;
    Object().SetPosition(position == Position::Center ? tracked : Vector3(box.Center().x, edge, tracked.z));
    // The identity, with w first, so the attachment does not turn with its entity.
    Object().SetRotation(Quaternion(1, 0, 0, 0));
    return box;
}

Rect OverlayCameraMatcher::ViewportBox(const Camera& worldCamera) const {
    const SceneObject& tracked = Visual->Object();
    const Vector3 extents = Visual->visualAsset->bounds / 2.0F;
    const Vector2 centre(worldCamera.WorldToViewport(tracked.Position()));
    Rect box{centre, centre};
    // Any of the eight corners can be outermost once the entity is turned, so all are projected. A
    // bound of 4 gives corners at -2 and 2.
    for (const float x : {-extents.x, extents.x}) {
        for (const float y : {-extents.y, extents.y}) {
            for (const float z : {-extents.z, extents.z}) {
                const Vector2 corner(worldCamera.WorldToViewport(tracked.LocalToWorld({x, y, z})));
                box = {glm::min(box.min, corner), glm::max(box.max, corner)};
            }
        }
    }
    return box;
}

} // namespace Com::Brenmoor::Talvane::Battles
