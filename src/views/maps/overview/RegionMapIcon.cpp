/*
 * Passes clicks on with the icon itself as the argument, and shows alerts and colours on whichever
 * parts its template bound. A sun has none of them, hence the checks.
 */
#include "views/maps/overview/RegionMapIcon.h"

#include "ui/input/InputElement.h"
#include "ui/render/Picture.h"

namespace Com::Brenmoor::Talvane::Maps {

using AlertState = RegionOverviewItem::AlertState;

void RegionMapIcon::SetAlertStatus(AlertState state) const {
    if (attackAlertContainer) {
        attackAlertContainer->SetActive(state == AlertState::UnderAttack);
    }
    if (shieldAlertContainer) {
        shieldAlertContainer->SetActive(state == AlertState::LowShield);
    }
}

void RegionMapIcon::SetColors(const Color& primary, const Color& secondary) const {
    if (topColor) {
        topColor->SetColor(primary);
    }
    if (bottomColor) {
        bottomColor->SetColor(secondary);
    }
}

void RegionMapIcon::OnEnable() {
    WhileEnabled(Get<InputElement>()->OnClick, [this] { OnClick(*this); });
    // Clears both alerts on enabling, so a state has to be set after the icon is active, as
    // RegionMapWorld::AddItem does.
    SetAlertStatus(AlertState::None);
}

} // namespace Com::Brenmoor::Talvane::Maps
