#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasMask.h"
#include "engine/render/Batcher.h"
#include "engine/render/Boxes.h"
#include "engine/render/Camera.h"

#include <array>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace Com::Brenmoor {
namespace {

std::vector<Canvas*> enabledCanvases;

/// What a component does for the drawing of a canvas's tree.
enum class Role : std::uint8_t { None, Element, Canvas, Group, Mask };

/// Telling the roles apart by casting would take a string comparison for every component of every object, every frame,
/// so the role of each concrete type is remembered. A type that shares a slot with another is simply cast again.
Role RoleOf(const Component& component) {
    struct Slot {
        const std::type_info* type = nullptr;
        Role role = Role::None;
    };
    static std::array<Slot, 64> slots;
    const std::type_info& type = typeid(component);
    Slot& slot = slots[(reinterpret_cast<std::uintptr_t>(&type) >> 4) % slots.size()];
    if (slot.type != &type) {
        slot.type = &type;
        if (type == typeid(Canvas)) {
            slot.role = Role::Canvas;
        } else if (type == typeid(CanvasGroup)) {
            slot.role = Role::Group;
        } else if (type == typeid(CanvasMask)) {
            slot.role = Role::Mask;
        } else {
            slot.role = dynamic_cast<const CanvasElement*>(&component) != nullptr ? Role::Element : Role::None;
        }
    }
    return slot.role;
}

/// The enabled components of one object that shape the drawing of its tree, and those that it draws.
struct Modifiers {
    explicit Modifiers(const SceneObject& object) {
        for (const auto& owned : object.Components()) {
            const Component& component = *owned;
            const Role role = RoleOf(component);
            if (!component.IsEnabled()) {
                hidden = hidden || role == Role::Canvas;
            } else if (role == Role::Element) {
                hasElements = true;
            } else if (role == Role::Group) {
                opacity *= static_cast<const CanvasGroup&>(component).Alpha();
            } else if (role == Role::Mask) {
                mask = &static_cast<const CanvasMask&>(component);
            }
        }
    }

    bool hidden = false;
    float opacity = 1;
    const CanvasMask* mask = nullptr;
    bool hasElements = false;
};

/// The objects and components of a canvas lie anywhere in memory, and a large one would wait on memory for each in
/// turn. Asking for all of one object's at once lets the waits overlap, and asking for the next sibling's while the
/// one before it is drawn hides them behind that work.
[[gnu::always_inline]] inline void PrefetchParts(const SceneObject& object) {
    constexpr std::size_t CacheLine = 64;
    for (const auto& component : object.Components()) {
        __builtin_prefetch(component.get());
    }
    for (const auto& child : object.Children()) {
        const auto* bytes = reinterpret_cast<const char*>(child.get());
        for (const std::size_t line : {0, 1, 2}) {
            __builtin_prefetch(bytes + line * CacheLine);
        }
    }
}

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
        PrefetchParts(Object());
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
    if (modifiers.hasElements) {
        for (const auto& component : object.Components()) {
            if (component->IsEnabled() && RoleOf(*component) == Role::Element) {
                auto& element = static_cast<CanvasElement&>(*component);
                batcher.Use(element.Material(), nullptr, &element.Overrides());
                element.Paint(batcher, opacity);
            }
        }
    }
    if (modifiers.mask != nullptr) {
        batcher.PushClip(object.WorldMatrix(), modifiers.mask->Area().LocalRect(), modifiers.mask->Shape().get());
    }
    const auto& children = object.Children();
    if (!children.empty()) {
        PrefetchParts(*children.front());
    }
    for (std::size_t index = 0; index < children.size(); ++index) {
        if (index + 1 < children.size()) {
            PrefetchParts(*children[index + 1]);
        }
        if (children[index]->IsActiveInHierarchy()) {
            DrawTree(*children[index], batcher, opacity);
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
