/*
 * Measures what an object's renderers show and moves objects by the result. A measurement first
 * settles the layout, then gathers the renderers' world boxes down the tree, and finally makes
 * them relative to the object's position. Centring converts the middle of that box to the parent's
 * units and sets the local position to its negative.
 */
#include "ui/layout/TransformExtensions.h"

#include "engine/canvas/UiRect.h"
#include "engine/render/Renderer.h"

#include <optional>

namespace Com::Brenmoor::Talvane::TransformExtensions {

namespace {

Vector3 SetLocalAxis(SceneObject& target, int axis, float value) {
    Vector3 position = target.LocalPosition();
    position[axis] = value;
    target.SetLocalPosition(position);
    return position;
}

/// Rebuilding a rectangle covers those directly inside it, so only the outermost of each nest is asked.
void SettleLayout(const SceneObject& object, bool parentHasRect) {
    const Ref<UiRect> rect = object.Get<UiRect>();
    if (rect && !parentHasRect) {
        rect->Rebuild();
    }
    // By index, because whoever hears of a new size may add children.
    for (std::size_t index = 0; index < object.Children().size(); ++index) {
        // An object without a rectangle ends the nest, so a rectangle beneath it is rebuilt in its
        // own right.
        SettleLayout(*object.Children()[index], static_cast<bool>(rect));
    }
}

void Enclose(std::optional<Bounds>& box, const SceneObject& object, bool includeChildren, bool includeInactive) {
    for (const auto& component : object.Components()) {
        auto* const renderer = dynamic_cast<Renderer*>(component.get());
        if (renderer && (includeInactive || renderer->IsEnabled())) {
            const Bounds shown = renderer->WorldBounds();
            // The first box found starts the union; starting from an empty box at zero would
            // stretch it to the world's origin.
            box = box.value_or(shown);
            box->Encapsulate(shown);
        }
    }
    for (const auto& child : object.Children()) {
        // The active flag is tested on children only, so a target that is itself switched off is
        // still measured.
        if (includeChildren && (includeInactive || child->IsActiveSelf())) {
            Enclose(box, *child, true, includeInactive);
        }
    }
}

Vector2 ContentCenter(const SceneObject& target, bool includeInactive) {
    return ToParentUnits(target, Vector2(GetBounds(target, true, includeInactive).Center()));
}

} // namespace

Vector3 SetLocalX(SceneObject& target, float x) {
    return SetLocalAxis(target, 0, x);
}

Vector3 SetLocalY(SceneObject& target, float y) {
    return SetLocalAxis(target, 1, y);
}

Vector3 SetLocalZ(SceneObject& target, float z) {
    return SetLocalAxis(target, 2, z);
}

Bounds GetBounds(const SceneObject& target, bool includeChildren, bool includeInactive) {
    SettleLayout(target, false);
    std::optional<Bounds> box;
    Enclose(box, target, includeChildren, includeInactive);
    // Relative to the object, the box does not depend on where it stands, so centring twice gives
    // the same place.
    const Vector3 origin = target.Position();
    return box ? Bounds{box->min - origin, box->max - origin} : Bounds{};
}

float GetXSize(const SceneObject& target, bool includeChildren, bool includeInactive) {
    return GetBounds(target, includeChildren, includeInactive).Size().x;
}

float GetYSize(const SceneObject& target, bool includeChildren, bool includeInactive) {
    return GetBounds(target, includeChildren, includeInactive).Size().y;
}

Vector2 ToLocalUnits(const SceneObject& space, Vector2 worldLengths) {
    const Vector3 scale = space.WorldScale();
    return {Ratio(worldLengths.x, scale.x), Ratio(worldLengths.y, scale.y)};
}

Vector2 ToParentUnits(const SceneObject& target, Vector2 worldLengths) {
    // Without a parent, local and world units are the same.
    return target.Parent() ? ToLocalUnits(*target.Parent(), worldLengths) : worldLengths;
}

Vector3 CenterX(SceneObject& target, bool includeInactive) {
    // With a parent scale of 2 and the content's middle 6 world units right of the object, x
    // becomes -3 and the middle lands on 0.
    return SetLocalX(target, -ContentCenter(target, includeInactive).x);
}

Vector3 CenterY(SceneObject& target) {
    return SetLocalY(target, -ContentCenter(target, true).y);
}

} // namespace Com::Brenmoor::Talvane::TransformExtensions
