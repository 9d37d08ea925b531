/*
 * Shows an area's name and holder, and colours its circle in two stages: neutral colours at once,
 * then the corporation's own when its design arrives. SetCorpColors raises OnColorsChanged both
 * times, and RegionMapWorld answers by tinting the icons at the circle's centre.
 */
#include "views/maps/overview/RegionMapArea.h"

#include "client/ClientManager.h"
#include "client/managers/CorporationManager.h"
#include "model/ColorPallet.h"
#include "model/UsernameUtils.h"
#include "model/corporations/CorporationDesign.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TextTools.h"

namespace Com::Brenmoor::Talvane::Maps {

void RegionMapArea::Set(RegionOverviewArea value) {
    area = std::move(value);
    // The names go in as literal text; the colour tag is put around the owner afterwards so that
    // it still works as one.
    const std::string owner = TextTools::AsLiteral(UsernameUtils::Pretty(area.corporationId.value_or("")));
    nameText->SetText(TextTools::AsLiteral(area.name.value_or("")) + "\n" +
                      ColorPallet::SetColorTag(owner, ColorPallet::Level));
    // A circle that is reused must not wear its last owner's colours until the design is here.
    SetCorpColors(Color::White(), Color::Black());
    UpdateCorp();
}

void RegionMapArea::UpdateCorp() {
    if (!area.corporationId) {
        return;
    }
    // Remembers who was asked about. If the circle has been set to an area with another owner by
    // the time of the reply, the design is dropped.
    const auto apply = [this, owner = area.corporationId](const std::optional<CorporationDesign>& design) {
        if (design && area.corporationId == owner) {
            SetCorpColors(design->PrimaryColor(), design->SecondaryColor());
        }
    };
    ClientManager::GetCorporationDesign(*area.corporationId, IfAlive(this, apply));
}

void RegionMapArea::SetCorpColors(const Color& primary, const Color& secondary) {
    primaryColor = primary;
    secondaryColor = secondary;
    UpdateColors();
    OnColorsChanged();
}

void RegionMapArea::OnEnable() {
    WhileEnabled(CorporationManager::OnCorporationUpdate, &RegionMapArea::UpdateCorp);
}

} // namespace Com::Brenmoor::Talvane::Maps
