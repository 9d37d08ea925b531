/*
 * Works out which labels and objects are in view, and where, by projecting points from an object's
 * own space through the camera that shows it. Texts, RectOf and Describe all rest on PositionOf,
 * which gives nothing for an inactive object or a point outside the view. Whether something else
 * covers the object is not considered here.
 */
#include "support/journeys/Screen.h"

#include "base/Format.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiRect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collider3D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/text/Markup.h"
#include "engine/text/TextRenderer.h"
#include "ui/layout/ScreenCover.h"

namespace Com::Brenmoor::Talvane {

namespace {

// A collider comes before the rectangle: where an object has both, the collider's middle is the
// one used. An object with none of these is taken at its own origin.
Vector3 MiddleOf(const SceneObject& object) {
    if (const auto flat = object.Get<Collider2D>()) {
        return {flat->offset, 0};
    }
    if (const auto solid = object.Get<Collider3D>()) {
        return solid->center;
    }
    const auto area = object.Get<UiRect>();
    return area ? Vector3(area->LocalRect().Center(), 0) : Vector3(0);
}

} // namespace

std::vector<ShownText> Screen::Texts() {
    std::vector<ShownText> texts;
    for (const Ref<TextRenderer>& label : Scene::FindAll<TextRenderer>()) {
        if (!label->IsActiveAndEnabled() || label->Text().empty()) {
            continue;
        }
        const Rect drawn = label->TextRect();
        const auto position = PositionOf(label->Object(), {drawn.Center(), 0});
        const auto from = PositionOf(label->Object(), {drawn.min, 0});
        const auto to = PositionOf(label->Object(), {drawn.max, 0});
        // The middle decides: a label whose middle is off the screen is left out, even if part of
        // it still shows.
        if (position) {
            // A label cut by the screen's edge is taken as its middle alone.
            const Rect area =
                from && to ? Rect{glm::min(*from, *to), glm::max(*from, *to)} : Rect{*position, *position};
            // Markup is stripped so that searches compare the words as they are read. The object
            // is a plain pointer, good only as long as the label exists.
            texts.push_back({StripMarkup(label->Text()), *position, area, &label->Object()});
        }
    }
    return texts;
}

std::optional<Vector2> Screen::PositionOf(const SceneObject& object, const Vector3& localPoint) {
    const Camera* camera = object.IsActiveInHierarchy() ? ViewerOf(object) : nullptr;
    if (!camera) {
        return std::nullopt;
    }
    const Vector3 seen = camera->WorldToViewport(object.LocalToWorld(localPoint));
    // The viewport runs from 0 to 1 both ways, edges included. The depth matters too, since a
    // point behind the camera can project into the same range.
    const bool isInView = seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1 && seen.z > 0;
    return isInView ? std::optional(camera->ViewportToScreen(Vector2(seen))) : std::nullopt;
}

std::optional<Vector2> Screen::PositionOf(const SceneObject& object) {
    return PositionOf(object, MiddleOf(object));
}

std::optional<Rect> Screen::RectOf(const SceneObject& object) {
    const Ref<UiRect> area = object.Get<UiRect>();
    if (!area) {
        return std::nullopt;
    }
    const Rect local = area->LocalRect();
    const auto from = PositionOf(object, Vector3(local.min, 0));
    const auto to = PositionOf(object, Vector3(local.max, 0));
    // Nothing is clipped: on a screen 1000 pixels wide, an object from 900 to 1100 has no
    // rectangle at all.
    if (!from || !to) {
        return std::nullopt;
    }
    // Projection can swap the corners, as with a turned object: (200, 80) and (120, 40) give a
    // minimum of (120, 40) and a maximum of (200, 80).
    return Rect{glm::min(*from, *to), glm::max(*from, *to)};
}

std::string Screen::Describe() {
    std::string description = "On the screen:";
    for (const ShownText& shown : Texts()) {
        description += Format("\n  \"{0}\" at ({1:F0}, {2:F0}) in {3}", shown.text, shown.position.x, shown.position.y,
                              shown.object->Path());
    }
    return description;
}

} // namespace Com::Brenmoor::Talvane
