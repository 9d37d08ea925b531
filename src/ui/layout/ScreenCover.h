#pragma once

#include "engine/canvas/UiRect.h"
#include "engine/render/Camera.h"
#include "engine/scene/ShownInstances.h"

#include <optional>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// A panel of the interface that lies over a world view, such as the news ticker or a banner, and that the view's
/// labels give way to.
class ScreenCover final : public ShownInstances<ScreenCover> {
public:
    /// Whether the rectangle, as `camera` shows it, lies partly under a cover that is shown.
    static bool IsCovered(const UiRect& area, const Camera& camera);
    /// The rectangles of those that are shown now on the interface's canvases; those that stand in the world as a
    /// screen are left out.
    static std::vector<Ref<UiRect>> Shown();
};

/// The camera that draws the object last, or none while its canvas is off.
const Camera* ViewerOf(const SceneObject& object);

/// Where a rectangle of an object lies in a camera's viewport.
Rect ViewportRectOf(const UiRect& area, const Camera& camera);

/// Where a ball of the world lies in a camera's viewport; none while any of it is behind the camera.
std::optional<Rect> ViewportRectOf(const Vector3& centre, float radius, const Camera& camera);

/// The smallest rectangle of an object's local space that holds a rectangle of another object.
Rect LocalRectOf(const UiRect& area, const SceneObject& space);

} // namespace Com::Brenmoor::Talvane
