#include "ui/layout/GivingWayCover.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/UiRect.h"
#include "engine/scene/Time.h"
#include "ui/layout/ScreenCover.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane {

void GivingWayCover::MakeRoomFor(std::vector<Rect> viewportAreas) {
    tappable = std::move(viewportAreas);
    handedOverIn = Time::FrameCount();
}

bool GivingWayCover::HasTappableBeneath() const {
    // The view hands them over in its own late step, which may come before or after this one. The frames are
    // counted afresh at each start, so a count ahead of the clock is one of an earlier run.
    const std::int64_t frame = Time::FrameCount();
    if (handedOverIn != frame && handedOverIn != frame - 1) {
        return false;
    }
    const Ref<UiRect> area = Get<UiRect>();
    const Camera* viewer = area ? ViewerOf(Object()) : nullptr;
    if (!viewer) {
        return false;
    }
    const Rect seen = ViewportRectOf(*area, *viewer);
    return std::ranges::any_of(tappable, [&seen](const Rect& thing) { return thing.Overlaps(seen); });
}

void GivingWayCover::OnEnable() {
    clearFor = ReturnDelay;
    Show(1, true);
}

void GivingWayCover::OnDisable() {
    // As it was, for whatever shows it next; one that never made room has nothing to undo.
    if (IsAway() || opacity < 1) {
        clearFor = ReturnDelay;
        Show(1, true);
    }
}

void GivingWayCover::OnLateUpdate() {
    clearFor = HasTappableBeneath() ? 0 : clearFor + Time::UnscaledDelta();
    const bool away = IsAway();
    // Taps go through at once, while the cover is still fading.
    Show(MoveTowards(opacity, away ? 0.0F : 1.0F, Time::UnscaledDelta() / FadeSeconds), !away);
}

void GivingWayCover::Show(float shown, bool takesTaps) {
    CanvasGroup& group = Object().GetOrAdd<CanvasGroup>();
    // Left alone while it rests in full view, so that a fade of its own, such as a new row's, is not undone.
    if (shown < 1 || opacity < 1) {
        group.SetAlpha(shown);
    }
    opacity = shown;
    group.SetBlocksPointer(takesTaps);
    group.SetInteractable(takesTaps);
    if (const Ref<ScreenCover> cover = Get<ScreenCover>()) {
        cover->SetEnabled(takesTaps);
    }
}

} // namespace Com::Brenmoor::Talvane
