/*
 * Draws a tree of canvas elements from a flat list of steps. Draw rebuilds the list through
 * AddDrawSteps when the tree's version has changed, and DrawSteps then walks it, multiplying
 * opacities down the levels and opening and closing clips. Apart from that, FitToCamera sizes and
 * places a root canvas to fill its camera's view; PrepareFrame does this for the enabled canvases
 * before it rebuilds pending rectangles, so that layout works with the new sizes.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasMask.h"
#include "engine/render/Batcher.h"
#include "engine/render/Boxes.h"
#include "engine/render/Camera.h"
#include "engine/scene/Prefetch.h"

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
    // Alignment leaves little variety in the lowest bits of an address, so they are shifted out
    // before a slot is picked.
    Slot& slot = slots[(reinterpret_cast<std::uintptr_t>(&type) >> 4) % slots.size()];
    if (slot.type != &type) {
        slot.type = &type;
        // These comparisons match the exact type: a class derived from Canvas, CanvasGroup or
        // CanvasMask would fall to the last branch and not get its base's role.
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

/// The parts of a large canvas lie anywhere in memory. Asking for those of a few steps ahead lets the waits overlap
/// with drawing: the components first, and once their lines have come, the rectangles and objects that they point to.
constexpr std::size_t PrefetchSteps = 4;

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

// A canvas's own viewer wins, then that of the nearest canvas above, and so on up; the main camera
// is used when none of them has one.
Ref<Camera> Canvas::Viewer() const {
    if (viewer) {
        return viewer;
    }
    const Ref<Canvas> outer = Outer();
    return outer ? outer->Viewer() : Camera::Main();
}

void Canvas::SetViewer(Ref<Camera> value) {
    viewer = std::move(value);
    // Fitted at once instead of at the next PrepareFrame, so that code running right after this
    // sees the new placement.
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
    // The root's list runs through the whole tree, inner canvases included, so drawing from here
    // as well would paint their elements twice.
    if (!IsRoot()) {
        return;
    }
    if (drawListVersion != Object().TreeVersion()) {
        RebuildDrawList();
    }
    DrawSteps(batcher);
}

void Canvas::OnAttached() {
    // FitToCamera writes to this rectangle, so it has to be there first.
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
    // PrepareFrame passes over disabled canvases, so the view may have changed since this one was
    // last fitted.
    FitToCamera();
}

void Canvas::OnDisable() {
    std::erase(enabledCanvases, this);
    Renderer::OnDisable();
}

void Canvas::RebuildDrawList() {
    drawList.clear();
    // Level 0 stands for being in no group and stays at 1. The deeper levels get their values
    // during drawing.
    opacities.assign(1, 1);
    AddDrawSteps(Object(), 0);
    drawListVersion = Object().TreeVersion();
}

// Goes depth first, so an object's elements are painted before those of its children. An object
// with two groups, one element and a mask gives Fade, More, Paint, Clip, the steps of its
// children, and Unclip. The level counts the objects with enabled groups from the root down to
// here.
void Canvas::AddDrawSteps(const SceneObject& object, std::uint16_t level) {
    const auto& components = object.Components();
    CanvasMask* mask = nullptr;
    bool fades = false;
    for (const auto& owned : components) {
        const Role role = RoleOf(*owned);
        if (!owned->IsEnabled()) {
            // A disabled canvas hides its whole subtree. Nothing has been added for this object
            // yet, so returning here leaves no step without its partner.
            if (role == Role::Canvas) {
                return;
            }
        } else if (role == Role::Group) {
            fades = true;
        } else if (role == Role::Mask) {
            mask = static_cast<CanvasMask*>(owned.get());
        }
    }
    const std::size_t fade = drawList.size();
    if (fades) {
        // The level is this call's own copy, so siblings keep the parent's. Branches at the same
        // depth share a slot in opacities, which works because each begins with a Fade that sets
        // it anew.
        ++level;
        if (opacities.size() <= level) {
            opacities.resize(level + 1);
        }
        for (const auto& owned : components) {
            if (owned->IsEnabled() && RoleOf(*owned) == Role::Group) {
                // The first group becomes the Fade, which carries the end of the subtree; the
                // others only add their factor to it.
                const bool first = drawList.size() == fade;
                drawList.push_back(
                    {owned.get(), nullptr, 0, level, first ? DrawStep::Kind::Fade : DrawStep::Kind::More});
            }
        }
    }
    for (const auto& owned : components) {
        if (owned->IsEnabled() && RoleOf(*owned) == Role::Element) {
            const auto& element = static_cast<const CanvasElement&>(*owned);
            drawList.push_back({owned.get(), element.area.Get(), 0, level, DrawStep::Kind::Paint});
        }
    }
    if (mask != nullptr) {
        // Comes after the object's own elements, so the mask cuts its children but not the object
        // itself.
        drawList.push_back({mask, mask->area.Get(), 0, level, DrawStep::Kind::Clip});
    }
    for (const auto& child : object.Children()) {
        if (child->IsActiveInHierarchy()) {
            AddDrawSteps(*child, level);
        }
    }
    if (mask != nullptr) {
        drawList.push_back({mask, nullptr, 0, level, DrawStep::Kind::Unclip});
    }
    if (fades) {
        // The end is known only once the children are listed. The step is found by index, since
        // the growing list may have moved it in memory.
        drawList[fade].end = static_cast<std::uint32_t>(drawList.size());
    }
}

void Canvas::DrawSteps(Batcher& batcher) {
    const std::size_t count = drawList.size();
    for (std::size_t index = 0; index < count; ++index) {
        if (index + PrefetchSteps < count) {
            Prefetch<9>(drawList[index + PrefetchSteps].part);
        }
        // By now the component asked for two steps ago has had time to arrive, so following its
        // pointers should seldom wait. Fade, More and Unclip steps have no area and are left out.
        if (index + PrefetchSteps / 2 < count) {
            if (const DrawStep& soon = drawList[index + PrefetchSteps / 2]; soon.area != nullptr) {
                Prefetch<3>(soon.area);
                Prefetch<2>(&soon.part->Object());
                if (soon.kind == DrawStep::Kind::Paint) {
                    static_cast<const CanvasElement&>(*soon.part).PrefetchPaint();
                }
            }
        }
        const DrawStep& step = drawList[index];
        switch (step.kind) {
        case DrawStep::Kind::Paint: {
            auto& element = static_cast<CanvasElement&>(*step.part);
            batcher.Use(element.Material(), nullptr, &element.Overrides());
            element.Paint(batcher, opacities[step.level]);
            break;
        }
        case DrawStep::Kind::Fade: {
            // The object's own groups are combined before its parent's opacity, as they always have been.
            float own = static_cast<const CanvasGroup&>(*step.part).Alpha();
            // Takes in the More steps and moves the index past them, so the loop goes on with the
            // first step after the groups.
            while (index + 1 < count && drawList[index + 1].kind == DrawStep::Kind::More) {
                own *= static_cast<const CanvasGroup&>(*drawList[++index].part).Alpha();
            }
            // Under a parent at 0.5, groups of 0.8 and 0.5 make 0.4 together and an opacity of
            // 0.2.
            const float opacity = opacities[step.level - 1] * own;
            opacities[step.level] = opacity;
            if (opacity <= 0) {
                // The loop's own increment then lands on the first step after the subtree. A Clip
                // and its Unclip both lie inside the skipped range, so the clips stay balanced.
                index = step.end - 1;
            }
            break;
        }
        case DrawStep::Kind::More:
            break;
        case DrawStep::Kind::Clip: {
            const auto& mask = static_cast<const CanvasMask&>(*step.part);
            batcher.PushClip(mask.Object().WorldMatrix(), mask.Area().LocalRect(), mask.Shape().get());
            break;
        }
        case DrawStep::Kind::Unclip:
            batcher.PopClip();
            break;
        }
    }
}

Ref<Canvas> Canvas::Outer() const {
    // The search starts at the parent, so that a canvas does not find itself.
    const SceneObject* parent = Object().Parent();
    return parent != nullptr ? parent->GetInParents<Canvas>() : nullptr;
}

void Canvas::TellElements() const {
    // Inactive elements are included, or they could come back with a canvas that is no longer
    // their nearest.
    for (const Ref<CanvasElement>& element : GetAllInChildren<CanvasElement>(Inactive::Include)) {
        element->FindCanvas();
    }
}

void Canvas::FitToCamera() {
    // An inner canvas, or one outside camera space, keeps the placement that it was given.
    const Ref<Camera> camera = space == CanvasSpace::Camera && IsRoot() ? Viewer() : nullptr;
    if (!camera) {
        return;
    }
    const Vector3 center = camera->ViewportToWorld({0.5f, 0.5f, planeDistance});
    // The distance from the center to the top edge is half the height of the view at this depth.
    const float viewHeight = 2 * glm::distance(center, camera->ViewportToWorld({0.5f, 1, planeDistance}));
    const Vector3 scale(Ratio(viewHeight, referenceHeight));

    // A reference height of 1000 and an aspect of 1.5 give an area of 1500 by 1000 units, however
    // large the view is; the scale alone makes it fit.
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
