/*
 * Looks up both cameras on demand and keeps them for later calls.
 */
#include "runtime/StaticCameras.h"

#include "engine/scene/Scene.h"

namespace Com::Brenmoor::Talvane {

Ref<Camera> StaticCameras::UI_Camera() {
    if (!uiCamera) {
        uiCamera = Camera::Main();
    }
    return uiCamera;
}

Ref<Camera> StaticCameras::World_Camera() {
    // A kept camera whose object is hidden is looked up again, so the result follows a change of
    // world view.
    if (!worldCamera || !worldCamera->Object().IsActiveInHierarchy()) {
        const Ref<SceneObject> tagged = Scene::FindWithTag(WorldTag);
        worldCamera = tagged ? tagged->Get<Camera>() : nullptr;
    }
    return worldCamera;
}

} // namespace Com::Brenmoor::Talvane
