/*
 * Sets the group's alpha to 0 on each restart and back to 1 in the next late update.
 */
#include "ui/render/FadeInCanvasGroup.h"

#include "engine/canvas/CanvasGroup.h"

namespace Com::Brenmoor::Talvane {

void FadeInCanvasGroup::FadeIn(float duration, float delay) {
    Duration = duration;
    Delay = delay;
    Restart();
}

void FadeInCanvasGroup::Restart() {
    Object().GetOrAdd<CanvasGroup>().SetAlpha(0);
    isWaiting = true;
}

void FadeInCanvasGroup::OnLateUpdate() {
    // Clearing the flag limits this to one write per restart.
    if (std::exchange(isWaiting, false)) {
        Get<CanvasGroup>()->SetAlpha(1);
    }
}

} // namespace Com::Brenmoor::Talvane
