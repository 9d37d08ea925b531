#include "ui/input/ScrollingAreaBar.h"

#include "engine/render/SpriteRenderer.h"
#include "ui/input/ScrollingArea.h"
#include "ui/layout/TransformExtensions.h"

namespace Com::Brenmoor::Talvane {

void ScrollingAreaBar::OnUpdate() {
    constexpr float InFront = -0.1f;
    const Rect window = scrollArea->Window();
    const float side = alignment == Align::Right ? window.max.x : window.min.x;
    Object().SetPosition(scrollArea->Object().LocalToWorld({side, window.Center().y, 0}) + Vector3(0, 0, InFront));

    const float trackHeight = window.Height();
    const float thumbHeight = trackHeight * Ratio(trackHeight, std::max(scrollArea->ContentHeight(), trackHeight));
    const bool isShown = !hidesWhenAllFits || scrollArea->ContentHeight() > trackHeight + 1e-3f;
    bar->SetEnabled(isShown);
    handle->SetEnabled(isShown);
    bar->SetSize({bar->Size().x, trackHeight});
    handle->SetSize({handle->Size().x, thumbHeight});
    TransformExtensions::SetLocalY(handle->Object(),
                                   (0.5f - scrollArea->ScrollPositionMulti().y) * (trackHeight - thumbHeight));
}

} // namespace Com::Brenmoor::Talvane
