#include "ui/layout/ScreenCover.h"

#include "runtime/StaticCameras.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane {

Rect ViewportRectOf(const UiRect& area, const Camera& camera) {
    Rect seen{Vector2(std::numeric_limits<float>::max()), Vector2(std::numeric_limits<float>::lowest())};
    for (const Vector3& corner : area.WorldCorners()) {
        const Vector2 point(camera.WorldToViewport(corner));
        seen = {glm::min(seen.min, point), glm::max(seen.max, point)};
    }
    return seen;
}

Rect LocalRectOf(const UiRect& area, const SceneObject& space) {
    Rect seen{Vector2(std::numeric_limits<float>::max()), Vector2(std::numeric_limits<float>::lowest())};
    for (const Vector3& corner : area.WorldCorners()) {
        const Vector2 point(space.WorldToLocal(corner));
        seen = {glm::min(seen.min, point), glm::max(seen.max, point)};
    }
    return seen;
}

std::vector<Ref<UiRect>> ScreenCover::Shown() {
    std::vector<Ref<UiRect>> areas;
    for (const Ref<ScreenCover>& cover : shown) {
        if (const Ref<UiRect> rect = cover ? cover->Get<UiRect>() : Ref<UiRect>()) {
            areas.push_back(rect);
        }
    }
    return areas;
}

bool ScreenCover::IsCovered(const UiRect& area, const Camera& camera) {
    const Ref<Camera> interface = StaticCameras::UI_Camera();
    if (!interface) {
        return false;
    }
    const Rect seen = ViewportRectOf(area, camera);
    return std::ranges::any_of(shown, [&](const Ref<ScreenCover>& cover) {
        const Ref<UiRect> panel = cover ? cover->Get<UiRect>() : Ref<UiRect>();
        return panel && ViewportRectOf(*panel, *interface).Overlaps(seen);
    });
}

void ScreenCover::OnEnable() {
    shown.push_back(*this);
}

void ScreenCover::OnDisable() {
    std::erase_if(shown, [this](const Ref<ScreenCover>& cover) { return !cover || cover.Get() == this; });
}

} // namespace Com::Brenmoor::Talvane
