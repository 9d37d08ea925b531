#include "engine/canvas/CanvasPointer.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasImage.h"
#include "engine/canvas/CanvasMask.h"
#include "engine/canvas/ScrollView.h"
#include "engine/physics/Collisions.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <ranges>
#include <tuple>

namespace Com::Brenmoor {
namespace {

/// A collider this close in front of a canvas counts as lying in its plane.
constexpr float SamePlane = 0.01f;

struct Target {
    SceneObject* object;
    const Canvas* canvas;
    Vector3 point;
    /// Compares greater for the canvas that is drawn later.
    std::tuple<int, int, float> drawOrder;
};

template <class T>
const T* EnabledOn(const SceneObject& object) {
    const T* component = object.Get<T>().Get();
    return component != nullptr && component->IsEnabled() ? component : nullptr;
}

/// Whether the pointer gets to the object at all, and through its mask to its children.
bool Admits(const SceneObject& object) {
    const Ref<Canvas> canvas = object.Get<Canvas>();
    const auto* group = EnabledOn<CanvasGroup>(object);
    return (!canvas || canvas->IsEnabled()) && (group == nullptr || group->BlocksPointer());
}

bool Clips(const SceneObject& object, const Vector3& point) {
    const auto* mask = EnabledOn<CanvasMask>(object);
    return mask != nullptr && !mask->Area().ContainsWorldPoint(point);
}

bool Catches(const SceneObject& object, const Vector3& point) {
    const auto* image = EnabledOn<CanvasImage>(object);
    const bool catches = (image != nullptr && image->BlocksPointer()) || EnabledOn<ScrollView>(object) != nullptr;
    return catches && object.Get<UiRect>()->ContainsWorldPoint(point);
}

SceneObject* FindTopmost(SceneObject& object, const Vector3& point) {
    if (!object.IsActiveInHierarchy() || !Admits(object) || Clips(object, point)) {
        return nullptr;
    }
    for (const auto& child : object.Children() | std::views::reverse) {
        if (SceneObject* found = FindTopmost(*child, point)) {
            return found;
        }
    }
    return Catches(object, point) ? &object : nullptr;
}

std::optional<Target> TargetOn(const Canvas& canvas, Vector2 screenPoint) {
    const auto point = canvas.IsRoot() ? canvas.ScreenToWorld(screenPoint) : std::nullopt;
    SceneObject* object = point ? FindTopmost(canvas.Object(), *point) : nullptr;
    if (object == nullptr) {
        return std::nullopt;
    }
    const Ref<Camera> camera = canvas.Viewer();
    return Target{
        object, &canvas, *point, {camera->Depth(), canvas.SortingOrder(), -camera->WorldToViewport(*point).z}};
}

bool IsCoveredByCollider(const Target& target) {
    const SceneObject& root = target.canvas->Object();
    return std::ranges::any_of(Collisions::OverPoint(Vector2(target.point), root.Layer()), [&](const auto& collider) {
        const SceneObject& owner = collider->Object();
        return owner.Position().z < target.point.z - SamePlane && !owner.IsSelfOrDescendantOf(root) &&
               !root.IsSelfOrDescendantOf(owner);
    });
}

} // namespace

Ref<SceneObject> CanvasPointer::TargetAt(Vector2 screenPoint) {
    std::optional<Target> top;
    for (const Canvas* canvas : Canvas::Enabled()) {
        const std::optional<Target> target = TargetOn(*canvas, screenPoint);
        if (target && (!top || target->drawOrder >= top->drawOrder)) {
            top = target;
        }
    }
    return top && !IsCoveredByCollider(*top) ? top->object : nullptr;
}

bool CanvasPointer::Reaches(const SceneObject& object, const Vector3& worldPoint) {
    const SceneObject* parent = object.Parent();
    return Admits(object) && (parent == nullptr || (!Clips(*parent, worldPoint) && Reaches(*parent, worldPoint)));
}

bool CanvasPointer::IsInteractable(const SceneObject& object) {
    const auto* group = EnabledOn<CanvasGroup>(object);
    return (group == nullptr || group->IsInteractable()) &&
           (object.Parent() == nullptr || IsInteractable(*object.Parent()));
}

} // namespace Com::Brenmoor
