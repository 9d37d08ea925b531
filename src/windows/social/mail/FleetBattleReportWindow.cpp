/*
 * Shows a whole battle report: outcomes, corporations, duration, fleets with their ships, and the
 * player's own rewards. The window is opened first and filled afterwards by Load, which keeps the
 * report for the replay button. Load passes each fleet to a group, and the group passes each ship
 * with a known hull to a row. The lists are cleared before they are filled, so Load can be called
 * again with another battle.
 */
#include "windows/social/mail/FleetBattleReportWindow.h"

#include "base/Culture.h"
#include "client/ClientManager.h"
#include "model/ColorPallet.h"
#include "model/codex/CodexDefinition.h"
#include "model/codex/ShipDefinition.h"
#include "model/ships/Ship.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/ProgressBars.h"
#include "ui/input/ScrollingArea.h"
#include "ui/items/AllianceNameDisplay.h"
#include "ui/items/CorporationFactionIcon.h"
#include "ui/items/ShipIcon.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/DateTimeExtensions.h"
#include "ui/text/Translation.h"
#include "ui/text/UsernameDisplay.h"
#include "ui/windows/GameWindowController.h"
#include "windows/economy/inventory/ItemScrollArea.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane {

namespace Windows::Mail::FleetReports {

namespace {

// Groups the digits for display: 12500 becomes 12,500 where the culture uses commas.
std::string Figure(std::string_view tag, int amount) {
    return Translation::TranslateString(tag, "amount", DisplayFormat("{0:N0}", amount));
}

// Null when the result has no ship or the codex lacks its hull. Callers use that to leave the ship
// out.
const Shared<ShipDefinition>* HullOf(const BattleShipResult& ship) {
    return ship.ship ? CodexDefinition::instance->shipDefinitions.Find(ship.ship->hull) : nullptr;
}

} // namespace

void FleetReportShipStats::Set(const BattleShipResult& ship) {
    // Dereferenced unchecked; FleetReportGroup::Set filters out ships for which HullOf gives null
    // before it gets here.
    const Shared<ShipDefinition>& definition = *HullOf(ship);
    hull->SetText(definition->FullNameColored());
    shipIcon->Set(definition);
    destroyedIcon->SetActive(ship.destroyed);
    damageGiven->SetText(Figure("{T:Report_DamageGiven}", ship.damageGiven));
    damageTaken->SetText(Figure("{T:Report_DamageTaken}", ship.damageTaken));
    repair->SetText(Figure("{T:Report_RepairGiven}", ship.repairGiven));
}

void FleetReportGroup::Set(const BattleReportFleet& fleet) {
    owner->Set(fleet.owner);
    contribution->value = fleet.contribution;
    shipList->Clear(true);
    for (const BattleShipResult& ship : fleet.ships) {
        if (HullOf(ship)) {
            const Ref<FleetReportShipStats> row = shipList->Create();
            row->Set(ship);
            shipList->Add(row);
        }
    }
}

} // namespace Windows::Mail::FleetReports

namespace Windows {

namespace {

constexpr Color Lost{1, 0, 0, 1};

void ShowOutcome(BaseTextDisplay& label, bool won) {
    label.SetText(won ? "{T:Report_Victory}" : "{T:Report_Defeat}");
    label.SetColor(won ? ColorPallet::FormAccepted : Lost);
}

} // namespace

void FleetBattleReportWindow::OnEnable() {
    Window::OnEnable();
    SetTitle("{T:Title_BattleReport}");
    WhileEnabled(viewReplayButton->OnClick, &FleetBattleReportWindow::ViewReplayButton_OnClick);
}

void FleetBattleReportWindow::Load(BattleReport battle) {
    // Stored before anything else, since the rest of the method reads and sorts the stored report
    // and the replay button needs its id later.
    report = std::move(battle);
    // Each side is judged on its own, not as the opposite of the other. A state that is neither
    // win therefore shows defeat on both sides.
    ShowOutcome(*attackerState, report->state == BattleState::AttackerWin);
    ShowOutcome(*defenderState, report->state == BattleState::DefenderWin);
    durationText->SetText(DateTimeExtensions::NiceCountdown(report->Duration(), false, true));
    attackerIcon->Set(report->attackingCorpId);
    attackerName->Set(report->attackingCorpId);
    defenderIcon->Set(report->defendingCorpId);
    defenderName->Set(report->defendingCorpId);

    // The fleet that contributed most comes first in its list, and equal contributions keep their
    // order. This has to happen before the player's fleet is looked up, because sorting moves the
    // fleets and a pointer taken earlier could end up at another one.
    std::ranges::stable_sort(report->fleets, std::greater{}, &BattleReportFleet::contribution);
    // Copied, since the fleets were just reordered and a pointer into them would not be the player's for long.
    const BattleReportFleet* found = report->GetReport(ClientManager::Username().value_or(""));
    const std::optional<BattleReportFleet> own = found ? std::optional(*found) : std::nullopt;

    attackerList->Clear(true);
    defenderList->Clear(true);
    // One pass serves both lists, so each keeps the sorted order. Contributions of 5 (attacker), 3
    // (defender) and 2 (attacker) give 5, 2 on one side and 3 on the other. A fleet that is not an
    // attacker goes to the defenders' list.
    for (const BattleReportFleet& fleet : report->fleets) {
        Mail::FleetReports::FleetReportGroupList& side =
            fleet.side == BattleSide::Attacker ? *attackerList : *defenderList;
        const Ref<Mail::FleetReports::FleetReportGroup> group = side.Create();
        group->Set(fleet);
        side.Add(group);
    }

    // Cleared even if the player had no fleet, or the rewards of a battle shown earlier would
    // remain.
    rewards->Clear();
    expText->Object().SetActive(own.has_value());
    if (own) {
        for (const auto& [itemId, amount] : own->rewards) {
            // An item that this codex does not know has nothing to show.
            if (const Shared<ItemDefinition>* definition = CodexDefinition::instance->items.Find(itemId)) {
                const Ref<ItemDisplay> display = rewards->Create();
                display->Set(*definition, amount);
                rewards->Add(display);
            }
        }
        expText->SetText(
            Translation::TranslateString("{T:Report_Experience}", {{"exp", DisplayFormat("{0:N0}", own->exp)},
                                                                   {"score", DisplayFormat("{0:N0}", own->score)}}));
    }
    // Done last, when the fleets, rewards and experience line have all settled what the content
    // holds.
    scrollArea->AlignContent();
}

void FleetBattleReportWindow::ViewReplayButton_OnClick() {
    // The button works from OnEnable on, which is before Load has run, so there may be no report
    // yet. A report without an id opens no replay.
    if (report && report->_id) {
        GameWindowController::LoadBatleReplay(*report->_id);
    }
}

} // namespace Windows

// Returns the window so that the caller can pass it a report; opening alone does not fill it.
Ref<Windows::FleetBattleReportWindow> GameWindowController::OpenFleetBattleReport() {
    return LoadAndOpenWindow<Windows::FleetBattleReportWindow>();
}

} // namespace Com::Brenmoor::Talvane
