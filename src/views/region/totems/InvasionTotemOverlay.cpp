/*
 * Places the invasion label for the overlay code and rewrites its texts on enabling and at every
 * update.
 */
#include "views/region/totems/InvasionTotemOverlay.h"

#include "engine/canvas/UiRect.h"
#include "ui/text/DateTimeExtensions.h"
#include "views/region/RegionClient.h"
#include "views/region/totems/RegionTotemVisual.h"

namespace Com::Brenmoor::Talvane::Regions {

Vector2 InvasionTotemOverlay::OverlayPosition() const {
    return Get<UiRect>()->AnchoredPosition();
}

void InvasionTotemOverlay::SetOverlayPosition(Vector2 position) {
    Get<UiRect>()->SetAnchoredPosition(position);
}

Vector3 InvasionTotemOverlay::WorldPosition() const {
    // Needs TotemVisual to be set, unlike Refresh, which checks it.
    return TotemVisual->Object().Position();
}

void InvasionTotemOverlay::Refresh() {
    // Without a visual or an invasion the labels keep their last texts. The time left is measured
    // against the server's clock.
    if (TotemVisual && TotemVisual->Totem->InvasionComponent) {
        const TimeSpan left = TotemVisual->Totem->InvasionComponent->endAt - RegionClient::ServerClock;
        nameLabel->SetText("{T:Region_XenoInvasion}");
        timerLabel->SetText(DateTimeExtensions::NiceCountdown(left, true, true));
    }
}

} // namespace Com::Brenmoor::Talvane::Regions
