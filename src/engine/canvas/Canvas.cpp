#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasMask.h"
#include "engine/render/Batcher.h"
#include "engine/render/Boxes.h"
#include "engine/render/Camera.h"

#include <typeinfo>
#include <vector>

namespace Com::Brenmoor {
namespace {

std::vector<Canvas*> enabledCanvases;

/// The enabled components of one object that shape the drawing of its tree.
struct Modifiers {
    explicit Modifiers(const SceneObject& object) {
        for (const auto& owned : object.Components()) {
            const Component& component = *owned;
            const std::type_info& type = typeid(component);
            if (!component.IsEnabled()) {
                hidden = hidden || type == typeid(Canvas);
            } else if (type == typeid(CanvasGroup)) {
                opacity *= static_cast<const CanvasGroup&>(component).Alpha();
            } else if (type == typeid(CanvasMask)) {
                mask = &static_cast<const CanvasMask&>(component);
            }
        }
    }

    bool hidden = false;
    float opacity = 1;
    const CanvasMask* mask = nullptr;
};

} // namespace

void Canvas::PrepareFrame() {
    // A change of size runs handlers, which may enable and disable canvases.
    for (Canvas* canvas : std::vector(enabledCanvases)) {
        canvas->FitToCamera();
    }
    UiRect::RebuildPending();
}

std::span<Canvas* const> Canvas::Enabled() {
    return enabledCanvases;
}

bool Canvas::IsRoot() const {
    return !Outer();
}

Ref<Camera> Canvas::Viewer() const {
    if (viewer) {
        return viewer;
    }
    const Ref<Canvas> outer = Outer();
    return outer ? outer->Viewer() : Camera::Main();
}

void Canvas::SetViewer(Ref<Camera> value) {
    viewer = std::move(value);
    FitToCamera();
}

void Canvas::SetPlaneDistance(float value) {
    planeDistance = value;
    FitToCamera();
}

void Canvas::SetReferenceHeight(float value) {
    referenceHeight = value;
    FitToCamera();
}

std::optional<Vector3> Canvas::ScreenToWorld(Vector2 screenPoint) const {
    const Ref<Camera> camera = Viewer();
    return camera ? area->PointSeenBy(camera->ScreenRay(screenPoint)) : std::nullopt;
}

Bounds Canvas::LocalBounds() const {
    return BoundsOf(area->LocalRect());
}

void Canvas::Draw(Batcher& batcher) {
    if (IsRoot()) {
        DrawTree(Object(), batcher, 1);
    }
}

void Canvas::OnAttached() {
    area = Object().GetOrAdd<UiRect>();
    TellElements();
    FitToCamera();
}

void Canvas::OnDetached() {
    TellElements();
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    enabledCanvases.push_back(this);
    FitToCamera();
}

void Canvas::OnDisable() {
    std::erase(enabledCanvases, this);
    Renderer::OnDisable();
}

void Canvas::DrawTree(const SceneObject& object, Batcher& batcher, float opacity) {
    const Modifiers modifiers(object);
    opacity *= modifiers.opacity;
    if (modifiers.hidden || opacity <= 0) {
        return;
    }
    for (const auto& component : object.Components()) {
        if (auto* element = dynamic_cast<CanvasElement*>(component.get()); element != nullptr && element->IsEnabled()) {
            batcher.Use(element->Material(), nullptr, &element->Overrides());
            element->Paint(batcher, opacity);
        }
    }
    if (modifiers.mask != nullptr) {
        batcher.PushClip(object.WorldMatrix(), modifiers.mask->Area().LocalRect(), modifiers.mask->Shape().get());
    }
    for (const auto& child : object.Children()) {
        if (child->IsActiveInHierarchy()) {
            DrawTree(*child, batcher, opacity);
        }
    }
    if (modifiers.mask != nullptr) {
        batcher.PopClip();
    }
}

Ref<Canvas> Canvas::Outer() const {
    const SceneObject* parent = Object().Parent();
    return parent != nullptr ? parent->GetInParents<Canvas>() : nullptr;
}

void Canvas::TellElements() const {
    for (const Ref<CanvasElement>& element : GetAllInChildren<CanvasElement>(Inactive::Include)) {
        element->FindCanvas();
    }
}

void Canvas::FitToCamera() {
    const Ref<Camera> camera = space == CanvasSpace::Camera && IsRoot() ? Viewer() : nullptr;
    if (!camera) {
        return;
    }
    const Vector3 center = camera->ViewportToWorld({0.5f, 0.5f, planeDistance});
    const float viewHeight = 2 * glm::distance(center, camera->ViewportToWorld({0.5f, 1, planeDistance}));
    const Vector3 scale(Ratio(viewHeight, referenceHeight));

    area->SetSize({referenceHeight * camera->Aspect(), referenceHeight});
    // Any placement, even the same one again, makes everything below work out its own anew.
    SceneObject& object = Object();
    if (object.Position() != center || object.Rotation() != camera->Object().Rotation() ||
        object.WorldScale() != scale) {
        object.SetPosition(center);
        object.SetRotation(camera->Object().Rotation());
        object.SetWorldScale(scale);
    }
}

} // namespace Com::Brenmoor
