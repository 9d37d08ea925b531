/*
 * Lays out the sector panel as a row of type icon, names, emblem and rule marks, and binds each
 * part to the SectorInfoDisplay field that later drives it. The corporation's name, the emblem and
 * both marks start hidden, until SetCorporation and SetFlags turn them on.
 */
#include "views/region/sector/SectorTemplates.h"

#include "ui/controls/ToolTip.h"
#include "ui/kit/Items.h"
#include "ui/kit/Kit.h"
#include "ui/layout/ScreenCover.h"
#include "views/region/sector/SectorInfoDisplay.h"

namespace Com::Brenmoor::Talvane::Sector {

namespace {

using namespace Kit;

Node TypeIconTemplate(SectorFlagIcon& flag) {
    return Art().Size(48).Bind(flag.icon);
}

/// A rule of the region, which a tap explains.
Node Mark(const char* icon, Tone tone, std::string explanation) {
    // The lambda holds its own copy of the text, as the parameter is gone once Mark returns.
    return Icon(icon).Tint(tone).Tappable().Hidden().Then(
        [explanation](const Site& site) { site.object.Add<ToolTipButton>().message = explanation; });
}

Node SectorTemplate(SectorInfoDisplay& display) {
    const Node names = Column({
        Heading().Bind(display.nameText),
        CorporationName(TextRole::Caption).Hidden().Bind(display.corporationName),
    });
    // A part left unbound here would leave its field empty, and the display's setters use their
    // fields unchecked.
    return Row({
                   View(display.typeIcon, TypeIconTemplate),
                   names.Gap(0).MaxWidth(320),
                   Emblem().Size(56).Hidden().Bind(display.corpIcon),
                   Mark("shields", Tone::Good, "{T:ToolTip_SectorFlag_NoPvP}").Bind(display.noPvPIcon),
                   Mark("person", Tone::Warning, "{T:ToolTip_SectorFlag_SoloBattles}").Bind(display.soloBattleIcon),
               })
        .Gap(2)
        .Padding(2, 0, 2.5F, 0)
        .Height(80)
        .On(Skin::Panel)
        .Tappable()
        .With<ScreenCover>();
}

} // namespace

Node SectorScreen(Ref<SectorInfoDisplay>& display) {
    // One step above the Hud depth.
    return WorldScreen(Depth::Hud + 1, {View(display, SectorTemplate).At(Anchor::TopLeft)}).Padding(2);
}

} // namespace Com::Brenmoor::Talvane::Sector
