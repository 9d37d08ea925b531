/*
 * Shows a region's overview on its icon and keeps it current. Set stores the overview and Refresh
 * writes everything but the pips from it, again whenever the overviews or the language change. The
 * pips follow a tick of their own. Nothing is drawn on enabling, so the first content comes from
 * Set.
 */
#include "views/maps/galaxy/MapRegionIcon.h"

#include "base/Culture.h"
#include "client/managers/RegionOverviewManager.h"
#include "client/managers/StationManager.h"
#include "model/UsernameUtils.h"
#include "model/station/Station.h"
#include "runtime/CoroutineSurrigate.h"
#include "ui/controls/ProgressBars.h"
#include "ui/input/InputElement.h"
#include "ui/render/Picture.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TextTools.h"
#include "ui/text/Translation.h"
#include "views/maps/galaxy/MapItemPips.h"

namespace Com::Brenmoor::Talvane::Maps {
namespace {

constexpr Color AttackColor{1, 0, 0};
constexpr Color LowShieldColor = Color::FromRgb(0xFFEB04);

// Two regions have fixed subtitles; the others show the number of their areas.
std::string SubtitleOf(const RegionOverview& region) {
    if (region._id == RegionOverview::XenoID) {
        return "{T:Map_XenoAlert}";
    }
    if (region._id == RegionOverview::PvPAll) {
        return "PvP";
    }
    return Translation::TranslateString("{T:Map_Outposts}", "a", DisplayFormat("{0:N0}", region.areas.size()));
}

} // namespace

void MapRegionOwnership::Set(const std::optional<RegionControlInfo>& regionControl) {
    // Without control info the tab is hidden and keeps its old text, which the next call with info
    // replaces.
    Object().SetActive(regionControl.has_value());
    if (!regionControl) {
        return;
    }
    const auto& corps = regionControl->topCorps;
    std::string ranking;
    // The text lists every corporation given, while the bars below cover only as many as progress
    // holds.
    for (std::size_t rank = 0; rank < corps.size(); ++rank) {
        ranking += Format("<size=80%>{0}</size> {1}\n", rank + 1,
                          TextTools::AsLiteral(UsernameUtils::Pretty(corps[rank].corporationId)));
    }
    label->SetText(ranking);

    for (std::size_t rank = 0; rank < progress.size(); ++rank) {
        const bool isTaken = rank < corps.size();
        // The control is a percentage, so 35 fills 0.35 of the bar. A bar without a corporation is
        // hidden, and its 0.5 is not seen.
        progress[rank]->value = isTaken ? Ratio(corps[rank].control, 100) : 0.5F;
        progress[rank]->Object().SetActive(isTaken);
    }
}

void MapRegionIcon::Set(Shared<RegionOverview> region) {
    overview = std::move(region);
    Refresh();
}

void MapRegionIcon::OnEnable() {
    WhileEnabled(CoroutineSurrigate::TickEverySecond, &MapRegionIcon::RefreshPips);
    WhileEnabled(RegionOverviewManager::OnItemsUpdated, &MapRegionIcon::Refresh);
    // The count of outposts is written into its line, which therefore cannot follow the language by itself.
    WhileEnabled(Translation::OnCurrentLanguageChanged, &MapRegionIcon::Refresh);
    WhileEnabled(Get<InputElement>()->OnClick, [this] { HandleSelect(*this); });
}

void MapRegionIcon::Refresh() {
    // The events can arrive before Set has supplied a region.
    if (!overview) {
        return;
    }
    nameLabel->SetText(overview->Name());
    subLabel->SetText(SubtitleOf(*overview));

    const Shared<Station>& station = StationManager::station;
    // Without a station there is no corporation id, and the alert checks are asked with an empty
    // optional.
    const std::optional<std::string> corporationId = station ? station->CorporationIDAccepted() : std::nullopt;
    const bool isAttacked = overview->HasBuildingAttackAlert(corporationId);
    // Either alert shows the sign, and an attack decides the colour when both hold. With neither,
    // the colour is still set but the sign is hidden.
    alertIcon->SetActive(isAttacked || overview->HasBuildingShieldAlert(corporationId));
    alertSprite->SetColor(isAttacked ? AttackColor : LowShieldColor);

    if (controlTab) {
        controlTab->Set(overview->regionControl);
    }
}

// Refresh does not touch the pips, so after Set they change with the next tick.
void MapRegionIcon::RefreshPips() {
    if (overview) {
        onlinePips->UpdatePips(overview->_id);
    }
}

} // namespace Com::Brenmoor::Talvane::Maps
