/*
 * Keeps at most one instance of the named template, made by Load and removed by Unload. Enabling,
 * disabling and swapping all go through these two, and subclasses hook in through OnLoad and
 * OnUnload.
 */
#include "ui/render/ResourcePlaceholder.h"

#include "engine/scene/Resources.h"
#include "runtime/StrippingLogger.h"

namespace Com::Brenmoor::Talvane {

namespace {

const StrippingLogger log = StrippingLogger::Create<ResourcePlaceholder>();

void ResetPlacement(SceneObject& object) {
    object.SetLocalPosition({0, 0, 0});
    object.SetLocalEulerAngles({0, 0, 0});
}

} // namespace

void ResourcePlaceholder::Swap(const std::string& resource) {
    // Asking for the current name again does not rebuild the instance; Load does.
    if (resource == hull) {
        return;
    }
    hull = resource;
    if (activated) {
        Load();
    }
}

void ResourcePlaceholder::Load() {
    Unload();
    if (hull.empty()) {
        return;
    }
    // An unknown name is logged and kept, and nothing is shown, as the old instance is already
    // gone.
    if (!Resources::Contains(hull)) {
        log.Error("Invalid Resource \"" + hull + "\"");
        return;
    }
    loadedResource = Resources::Instantiate(hull, &Object());
    if (resetTransform) {
        ResetPlacement(*loadedResource);
    }
    OnLoad(*loadedResource);
}

void ResourcePlaceholder::Unload() {
    // The field is cleared first, so OnUnload finds LoadedResource() empty and a second Unload
    // does nothing.
    if (const Ref<SceneObject> loaded = std::exchange(loadedResource, nullptr)) {
        OnUnload(*loaded);
        // Hidden at once, or it would show through its successor for the rest of the frame.
        loaded->SetActive(false);
        loaded->Destroy();
    }
}

void ResourcePlaceholder::OnEnable() {
    activated = true;
    Load();
}

void ResourcePlaceholder::OnDisable() {
    Unload();
}

void CharacterPlaceholder::Swap(Character value) {
    Swap("Character_" + EnumName(value));
    character = value;
}

void CharacterPlaceholder::OnLoad(SceneObject& target) {
    ResetPlacement(target);
}

} // namespace Com::Brenmoor::Talvane
