/*
 * Records where the object has been while it moves, drops what has expired at each late update,
 * and builds the ribbon's knots from the record when asked.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/scene/Time.h"

namespace Com::Brenmoor {

void TrailRenderer::OnLateUpdate() {
    const Vector3 position = Object().Position();
    if (marks.empty() || glm::distance(marks.front().position, position) >= spacing) {
        marks.push_front({position, Time::GameTime()});
    }
    // One expired mark stays, for the tail to slide away from.
    while (marks.size() > 1 && ShareOfLife(marks[marks.size() - 2]) >= 1) {
        marks.pop_back();
    }
}

void TrailRenderer::OnDisable() {
    RibbonRenderer::OnDisable();
    Clear();
}

void TrailRenderer::Path(std::vector<Knot>& path) const {
    if (marks.empty() || ShareOfLife(marks.front()) >= 1) {
        return;
    }
    path.reserve(marks.size() + 1);
    path.push_back({Object().Position(), ShareOfLife(marks.front())});
    for (const Mark& mark : marks) {
        const Knot newer = path.back();
        const float share = ShareOfLife(mark);
        if (share >= 1) {
            // The tail ends where the share of life is exactly 1: between 0.9 and 1.1 that is (1 -
            // 0.9) / (1.1 - 0.9) = 0.5, halfway. The divisor stays above zero because
            // `newer.along` is below 1 here.
            path.push_back({glm::mix(newer.position, mark.position, (1 - newer.along) / (share - newer.along)), 1});
            break;
        }
        path.push_back({mark.position, share});
    }
}

float TrailRenderer::ShareOfLife(const Mark& mark) const {
    // A lifetime of zero or less counts as used up, so `Path` then gives nothing.
    return lifetime > 0 ? static_cast<float>(Time::GameTime() - mark.time) / lifetime : 1;
}

} // namespace Com::Brenmoor
