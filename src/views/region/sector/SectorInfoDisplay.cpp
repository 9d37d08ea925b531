/*
 * Shows what it is handed about the current sector and hides the parts that have no value: the
 * holder's name and emblem without a corporation, the rule marks without an overview.
 */
#include "views/region/sector/SectorInfoDisplay.h"

#include "ui/render/SpriteExtensions.h"

namespace Com::Brenmoor::Talvane::Sector {

void SectorFlagIcon::SetSectorTypeIcon(SectorType sectorType) const {
    SpriteExtensions::SetSectorTypeIcon(icon, sectorType);
}

void SectorInfoDisplay::SetCorporation(const std::optional<std::string>& corporationId) const {
    corporationName->Object().SetActive(corporationId.has_value());
    // The name is set only when the id changes. While hidden it keeps the last one.
    if (corporationId && corporationId != corporationName->AllianceId()) {
        corporationName->Set(corporationId);
    }
    corpIcon->Object().SetActive(corporationId.has_value());
    corpIcon->Set(corporationId);
}

void SectorInfoDisplay::SetFlags(const Shared<RegionOverview>& regionOverview) const {
    noPvPIcon->SetActive(regionOverview && regionOverview->PvPRestricted());
    soloBattleIcon->SetActive(regionOverview && regionOverview->SoloBattlesOnly());
}

} // namespace Com::Brenmoor::Talvane::Sector
