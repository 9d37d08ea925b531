/*
 * Lists the skills on offer, shows how many points are left, and sells a reset of them for
 * credits. OnCreate copies one row per offered skill, and each row then handles its own presses;
 * the page itself keeps only the count and the price current. A reset goes from the button through
 * the credit check and a confirmation to the request.
 */
#include "windows/economy/fleets/FleetSkillsView.h"

#include "base/Culture.h"
#include "client/ClientManager.h"
#include "client/requests/FleetRequests.h"
#include "client/requests/StationRequests.h"
#include "model/Inventory.h"
#include "model/codex/CodexDefinition.h"
#include "model/codex/ItemIds.h"
#include "model/station/Station.h"
#include "ui/controls/GenericButton.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/Translation.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"
#include "windows/economy/fleets/FleetSkillsItem.h"

namespace Com::Brenmoor::Talvane::Windows::Fleets {
namespace {

using enum SkillType;

constexpr SkillType OfferedSkills[] = {
    AllDamage,
    EnergyDamage,
    ExplosiveDamage,
    ImpactDamage,
    RepairStrength,
    RepairRange,
    Shield,
    Armor,
    ShieldRegen,
    EnergyRegen,
    SectorSpeed,
    SectorMiningSkill,
    SectorBombardmentSkill,
    SectorSalvageSkill,
};

} // namespace

void FleetSkillsView::OnCreate() {
    for (const SkillType skill : OfferedSkills) {
        const Ref<FleetSkillsItem> row = current.emplace_back(CopyOf(*rowTemplate, rowTemplate->Object().Parent()));
        // Set before the row is activated, because enabling it draws it for its skill at once.
        row->skillType = skill;
        row->Object().SetActive(true);
    }
}

void FleetSkillsView::OnEnable() {
    GameEventBehaviour::OnEnable();
    WhileEnabled(resetButton->OnClick, &FleetSkillsView::ResetButton_OnClick);
    OnStationUpdated();
}

void FleetSkillsView::OnUpdate() {
    // Rows write previews into the station without telling this page, so the count is read again
    // each frame.
    skillPointsCount->SetText(
        Translation::TranslateString("{T:Skills_Points}", {{"a", std::to_string(station->AvailableSkillPoints())},
                                                           {"b", std::to_string(station->SkillPoints())}}));
}

void FleetSkillsView::OnStationUpdated() {
    OnUpdate();
    resetCost->SetText(DisplayFormat("{0:N0}", CodexDefinition::instance->SkillResetCost));
    resetButton->SetSpends(Inventory(ItemIds::Credits, CodexDefinition::instance->SkillResetCost));
}

void FleetSkillsView::ResetButton_OnClick() {
    const int price = CodexDefinition::instance->SkillResetCost;
    // Exactly the price is enough: at a price of 500, 499 opens the credits window and 500 asks to
    // confirm.
    if (station->inventory.CountOf("credits") < price) {
        GameWindowController::OpenCreditsRequired(price);
    } else {
        GenericPopup::OpenGenericConfirm("{T:Fleetbay_ResetConfirm}", IfEnabled(this, &FleetSkillsView::Reset));
    }
}

void FleetSkillsView::Reset() {
    // The error text is fetched only when there is an error; success shows nothing here.
    const auto showError = [](const ResetSkillsRequest&, const MessageDictionary&, const OptionalError& error) {
        if (error) {
            GenericPopup::OpenGenericError(*ErrorTextOf(error));
        }
    };
    ClientManager::Send(ResetSkillsRequest{}, IfEnabled(this, showError));
}

} // namespace Com::Brenmoor::Talvane::Windows::Fleets
