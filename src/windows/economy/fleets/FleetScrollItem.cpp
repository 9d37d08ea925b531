/*
 * Fills one fleet card from a StationFleet and passes its taps and edits on to the client or to
 * other windows. Set takes the fleet, writes the plain texts and gives each slot its ship;
 * UpdateState then redraws level, condition, boost and formation against the current station.
 * shownLevel, shownBoost and shownBoostSecond remember what is on display, so that unchanged text
 * is not built again.
 */
#include "windows/economy/fleets/FleetScrollItem.h"

#include "base/Culture.h"
#include "base/Strings.h"
#include "client/ClientManager.h"
#include "client/managers/PlayerStatusManager.h"
#include "model/Clock.h"
#include "model/codex/CodexDefinition.h"
#include "model/station/Station.h"
#include "ui/controls/ProgressBars.h"
#include "ui/controls/TimerCollectDisplay.h"
#include "ui/input/TextInputElement.h"
#include "ui/items/ItemDisplay.h"
#include "ui/items/StatsList.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TimestampText.h"
#include "ui/text/Translation.h"
#include "ui/text/TranslationConsts.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"
#include "windows/economy/fleets/FleetFormationIcon.h"
#include "windows/economy/fleets/FleetFormationPopup.h"
#include "windows/economy/fleets/FleetRepairPanel.h"
#include "windows/economy/fleets/FleetShipItem.h"

namespace Com::Brenmoor::Talvane::Windows::Fleets {
namespace {

/// Empty when no ship has that place. A ship whose place the fleet does not have is thus never shown.
Shared<Ship> ShipAt(const StationFleet& fleet, std::size_t place) {
    // std::cmp_equal compares by value across signedness: a fleetIndex of -1 matches no place,
    // while a plain == would turn it into a huge unsigned number. If two ships claim one place,
    // the first in the list is shown.
    const auto found = std::ranges::find_if(
        fleet.ships, [place](const Shared<Ship>& ship) { return std::cmp_equal(ship->fleetIndex, place); });
    return found == fleet.ships.end() ? nullptr : *found;
}

void ShowError(const ErrorText& error) {
    if (error) {
        GenericPopup::OpenGenericError(*error);
    }
}

} // namespace

void FleetScrollItem::Set(Shared<StationFleet> value) {
    // A card taken from the pool may show another fleet now, with the same experience.
    if (fleet != value) {
        shownLevel.reset();
        shownBoost.reset();
    }
    fleet = std::move(value);
    idText->SetText(TranslationConsts::FleetNumberLabel(fleet->_id));
    // A name being typed is left alone, or a station update would overwrite it.
    if (!nameText->IsEditing()) {
        nameText->SetText(fleet->info->name, true);
    }
    repairText->SetText(Translation::TranslateString("{T:Fleetbay_Damage}", "amount", std::to_string(fleet->Damage())));
    strengthText->SetText(std::to_string(fleet->RatingLevel()));

    for (std::size_t place = 0; place < shipItems.size(); ++place) {
        shipItems[place]->fleet_id = fleet->_id;
        shipItems[place]->index = static_cast<int>(place);
        shipItems[place]->Set(ShipAt(*fleet, place));
    }
    UpdateState();
}

// Set can run before the station is known, so the parts that need it are skipped until both are
// there.
void FleetScrollItem::UpdateState() {
    if (!station || !fleet) {
        return;
    }
    ShowLevel();
    ShowCondition();
    ShowBoost();
    ShowFormation();
}

// Reads station and fleet unchecked, so both must be set before a call.
bool FleetScrollItem::IsFleetUnderRepair() const {
    return station->IsFleetBeingRepaired(fleet->_id);
}

void FleetScrollItem::CollectProduction() {
    ClientManager::CollectProduction(IsFleetUnderRepair() ? QueueType::Fleet : QueueType::BuildShip,
                                     IfEnabled(this, [this](const OptionalError& error) {
                                         // Called on success and on failure alike, so the timer
                                         // learns of the answer either way.
                                         timeDisplay->Answered();
                                         ShowError(ErrorTextOf(error));
                                     }));
}

// A filled slot opens the inspector whatever the fleet is doing. An empty one opens the shipyard
// only if the fleet is not busy, not the one in flight and not damaged; otherwise the tap does
// nothing.
void FleetScrollItem::SelectShip(FleetShipItem& item) {
    if (item.HeldShip()) {
        GameWindowController::OpenShipInspector(item.HeldShip());
    } else if (!station->IsFleetBusy(item.fleet_id) && PlayerStatusManager::FleetID() != item.fleet_id &&
               !fleet->IsDamaged()) {
        GameWindowController::OpenBuildShip(item.fleet_id);
    }
}

void FleetScrollItem::OnEnable() {
    GameEventBehaviour::OnEnable();
    for (const Ref<FleetShipItem>& item : shipItems) {
        WhileEnabled(item->Selected, &FleetScrollItem::SelectShip);
    }
    WhileEnabled(timeDisplay->OnClickCollect, &FleetScrollItem::CollectProduction);
    WhileEnabled(nameText->OnEditEnd, &FleetScrollItem::Rename);
    WhileEnabled(fleetFormationIcon->OnSelect, &FleetScrollItem::OpenFormations);
}

void FleetScrollItem::ShowLevel() {
    const int exp = fleet->info->exp;
    // The language is part of the key because the texts are translated: after a switch they are
    // rebuilt though the experience is the same.
    auto shown = std::make_pair(exp, Translation::CurrentISOCode());
    if (shownLevel == shown) {
        return;
    }
    shownLevel = std::move(shown);
    const auto [level, startExp, nextExp] = CodexDefinition::FleetProgress(exp);
    levelText->SetText(TranslationConsts::Drones_LevelLabel(level));
    levelProgressBar->value = CodexDefinition::ActualFleetLevelProgress(exp);

    std::vector<std::string> lines =
        StatsList::GetStats(CodexDefinition::instance->GetFleetLevelBonuses(level)->bonuses);
    // Counts within the level: with 1200 experience in a level from 1000 to 1500 it reads 200/500.
    // It goes in front of the bonuses, and skill points follow last if there are any.
    lines.insert(lines.begin(), DisplayFormat("<b>{0:N0}/{1:N0}</b>", exp - startExp, nextExp - startExp));
    if (const int skillPoints = CodexDefinition::ActualFleetSkillPoints(exp); skillPoints > 0) {
        lines.push_back(
            Translation::TranslateString("{T:Fleetbay_SkillPoints}", "a", DisplayFormat("{0:N0}", skillPoints)));
    }
    levelProgressText->SetText(Strings::Join(lines, "\n"));
}

// Production and space each follow their own flag, while damaged and ready need a fleet that is in
// neither. A damaged fleet in flight thus shows only the space notice, and once in repair it shows
// the timer instead of the repair panel.
void FleetScrollItem::ShowCondition() {
    const std::optional<ShipProduction>& build = station->production.ship;
    const bool isBuilding = build && fleet->GetShip(build->ship_id);
    const bool isInProduction = isBuilding || IsFleetUnderRepair();
    const bool isInSpace = PlayerStatusManager::FleetID() == fleet->_id;
    const bool isIdle = !isInProduction && !isInSpace;

    if (isInProduction) {
        timeDisplay->Set(isBuilding ? QueueType::BuildShip : QueueType::Fleet);
    }
    productionContainer->SetActive(isInProduction);
    spaceContainer->SetActive(isInSpace);
    // The id goes in before the panel is activated, because the panel's OnEnable draws the cost
    // for whatever fleet_id it finds.
    damagedContainer->fleet_id = fleet->_id;
    damagedContainer->Object().SetActive(isIdle && fleet->IsDamaged());
    readyContainer->SetActive(isIdle && !fleet->IsDamaged());
    // A fleet without ships is idle and whole, but it cannot fly until a ship is built into it.
    readyText->SetText(fleet->IsEmpty() ? "{T:Fleetbay_NoShipsToLaunch}" : "{T:Fleetbay_ReadyToLaunch}");
    // Ids count from zero: with a cap of 3, fleets 0 to 2 are open and fleet 3 is locked.
    lockedContainer->SetActive(fleet->_id >= station->FleetCap());
}

// Works at two speeds: the remaining time is rewritten whenever its whole second changes, the item
// and its effects only when the boost or the language does. A boost that has run out or has no
// definition counts as none.
void FleetScrollItem::ShowBoost() {
    const std::optional<FleetSlot>& boost = fleet->info->primarySlot;
    const bool isActive = boost && boost->Definition() && boost->IsActive();
    auto shown = std::make_pair(isActive ? boost->_id : std::string(), Translation::CurrentISOCode());
    if (isActive) {
        // The timer counts down in whole seconds at the finest.
        const std::int64_t second = SaturatingCast<std::int64_t>(boost->RemainingTime().TotalSeconds());
        // std::exchange stores the new second and returns the old one, so further updates within
        // the same second leave the text alone.
        if (std::exchange(shownBoostSecond, second) != second) {
            slotTimer->SetText(TimestampText::Get(TimestampText::DisplayMode::TimeUntilDayHour,
                                                  Clock::UtcNow() + boost->RemainingTime()));
        }
    }
    if (shownBoost == shown) {
        return;
    }
    shownBoost = std::move(shown);
    if (!isActive) {
        // No running boost has -1 seconds left, so the next one is sure to write its time over the
        // empty text, even if it starts at the second last shown.
        shownBoostSecond = -1;
        slotItem->SetNone();
        slotTimer->SetText("{T:Fleetbay_BoostSlotEmpty}");
        slotBonus->SetText("{T:Fleetbay_BoostSlotNone}");
        return;
    }
    std::vector<std::string> lines;
    const Shared<FleetSlotDefinition> definition = boost->Definition();
    for (const auto& [effect, value] : definition->bonuses) {
        lines.push_back(TranslationConsts::EffectLabel(effect, value));
    }
    slotItem->Set(boost->_id);
    slotBonus->SetText(Strings::Join(lines, "\n"));
}

// Goes only as far as both the stored formation and the slots reach. A place without a ship still
// gets a marker, a greyed corvette, so the shape of the formation stays visible.
void FleetScrollItem::ShowFormation() {
    const std::vector<Vector2>& formation = fleet->info->formation;
    for (std::size_t place = 0; place < std::min(formation.size(), shipItems.size()); ++place) {
        const Shared<Ship> ship = ShipAt(*fleet, place);
        fleetFormationIcon->Set(place, ship ? ship->Definition()->category : ShipCategory::Corvette, formation[place],
                                !ship);
    }
}

// Default, invalid or unchanged text is not sent.
void FleetScrollItem::Rename() {
    if (nameText->IsDefault() || !nameText->Validate() || nameText->GetText() == fleet->info->name) {
        return;
    }
    // Stored at once, without waiting for the answer, so ending another edit with the same text
    // sends nothing.
    fleet->info->name = nameText->GetText();
    ClientManager::ChangeFleetName(fleet->_id, fleet->info->name, IfEnabled(this, ShowError));
}

// The fleet id can follow after the window has opened, as the popup reads it only when a formation
// is chosen.
void FleetScrollItem::OpenFormations() {
    GameWindowController::LoadAndOpenWindow<FleetFormationPopup>()->SetFleet(fleet->_id);
}

} // namespace Com::Brenmoor::Talvane::Windows::Fleets
