/*
 * Shows a debug line as a scene object of its own, which is destroyed after the given time.
 */
#include "engine/render/DebugLines.h"

#include "engine/render/LineRenderer.h"

namespace Com::Brenmoor {

void DebugLines::Draw(const Vector3& from, const Vector3& to, Color color, float seconds) {
    constexpr float Width = 0.1F;
    // Checked first, so that no object is created while lines are off.
    if (!enabled) {
        return;
    }
    LineRenderer& line = SceneObject::Create("Debug line").Add<LineRenderer>();
    line.SetPoints({from, to});
    line.SetWidth(Width);
    line.SetColor(color);
    line.Object().DestroyAfter(seconds);
}

} // namespace Com::Brenmoor
