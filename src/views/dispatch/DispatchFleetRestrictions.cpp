/*
 * Turns a target's limits into icon colours, a line of text and icons that are shown or hidden.
 * Every part is set anew on each call, so nothing of an earlier target remains.
 */
#include "views/dispatch/DispatchFleetRestrictions.h"

#include "base/Culture.h"
#include "model/codex/CodexDefinition.h"
#include "model/regions/FleetDispatchRestrictions.h"
#include "ui/render/Picture.h"
#include "ui/text/BaseTextDisplay.h"

namespace Com::Brenmoor::Talvane::Windows {
namespace {

// Serves both ends of the range: with a minimum of 0 and a maximum of 5000, the first reads as
// unbounded in green and the second as a number in red.
std::string BoundText(int strength) {
    return strength <= 0 ? "<color=#00aa00>{T:Dispatch_NoBound}</color>"
                         : DisplayFormat("<color=#FF0000>{0:N0}</color>", strength);
}

} // namespace

void DispatchFleetRestrictions::Set(const FleetDispatchRestrictions& restriction) {
    for (const auto& [category, icon] : categoryIcons) {
        icon->SetColor(std::ranges::count(restriction.ValidShips, category) > 0 ? Color::White() : Color::Black());
    }
    // Doubled braces come out single, leaving the translation keys in the text, while {0} and {1}
    // take the two bounds.
    fleetStrength->SetText(Format("{{T:Dispatch_Min}} <b>{0}</b> {{T:Dispatch_Max}} <b>{1}</b>",
                                  BoundText(restriction.minFleetStrength), BoundText(restriction.maxFleetStrength)));
    for (const auto& [league, icon] : leagueIcons) {
        icon->SetActive(restriction.IsValid(league));
    }
    // The line is shown only where the codex has the toggle active, and its colour tells whether
    // subsystems are on.
    if (subsystemText) {
        subsystemText->Object().SetActive(CodexDefinition::PvPSubsystemToggleActive());
        subsystemText->SetText(restriction.subsystemsActive
                                   ? "{T:Dispatch_Subsystems}\n<color=#00FF00>{T:Dispatch_SubsystemsEnabled}</color>"
                                   : "{T:Dispatch_Subsystems}\n<color=#FF0000>{T:Dispatch_SubsystemsDisabled}</color>");
    }
}

} // namespace Com::Brenmoor::Talvane::Windows
