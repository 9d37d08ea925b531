/*
 * Fills the campaign tab from the player's station and the codex. CurrentMissionView shows the
 * mission the station has reached and either sends a fleet to it or collects its rewards, and
 * MissionsView lists the missions after it. Both redraw in full from OnStationUpdated, which
 * OnEnable also calls, so a view that was disabled catches up when shown. Progress is not kept
 * here; it is read from station->missions each time.
 */
#include "windows/social/missions/MissionsView.h"

#include "base/Culture.h"
#include "client/ClientManager.h"
#include "model/ColorPallet.h"
#include "model/codex/CodexDefinition.h"
#include "model/codex/InstantMissionDefinition.h"
#include "model/station/Station.h"
#include "runtime/sound/SoundManager.h"
#include "ui/controls/GenericButton.h"
#include "ui/render/FadeInCanvasGroup.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/StringExtensions.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"
#include "ui/windows/WindowController.h"
#include "views/dispatch/FleetDispatchFlow.h"
#include "views/dispatch/FleetDispatchSettings.h"

namespace Com::Brenmoor::Talvane::Windows::Missions {
namespace {

// Rows fade in one after another: the delay is 0.1 plus 0.03 for each row, counted from 1, so the
// first waits 0.13 seconds and the tenth 0.4.
constexpr float FadeSeconds = 0.3F;
constexpr float FadeDelay = 0.1F;
constexpr float FadeDelayPerRow = 0.03F;

} // namespace

// Null has two causes, no station yet or no mission left. OnStationUpdated rules out the first
// before it reads null as the end of the campaign.
Shared<InstantMissionDefinition> CurrentMissionView::Definition() const {
    return station ? station->missions.Definition() : nullptr;
}

void CurrentMissionView::OnEnable() {
    GameEventBehaviour::OnEnable();
    WhileEnabled(interactionButton->OnClick, &CurrentMissionView::InteractionButton_OnClick);
    OnStationUpdated();
}

// Without a station the view is left as it was, so the completion notice cannot appear just
// because data has not arrived.
void CurrentMissionView::OnStationUpdated() {
    if (!station) {
        return;
    }
    interactionButton->SetLabel(station->missions.complete ? "{T:Missions_Collect}" : "{T:Missions_DispatchFleet}");
    const Shared<InstantMissionDefinition> definition = Definition();
    currentContainer->SetActive(static_cast<bool>(definition));
    completeContainer->SetActive(!definition);
    if (!definition) {
        return;
    }
    titleText->SetText(definition->Name());
    // Ids count from 0 and the display from 1. The doubled braces come out single, so id 4 gives
    // "{T:Missions_Number|number:5}", a text key with its argument.
    levelText->SetText(StringExtensions::SetColorTag(Format("{{T:Missions_Number|number:{0}}}", definition->_id + 1),
                                                     ColorPallet::Level));
    descriptionText->SetText(definition->Description());
    // The reward list is made from the template once and then reused, so later updates replace its
    // contents and do not build a second list.
    if (!rewards) {
        rewards.emplace(rewardTemplate);
    }
    rewards->Set(definition->battle.rewards);
}

// The state is read again at the click, so the action follows the station as it is now and not the
// label drawn earlier.
void CurrentMissionView::InteractionButton_OnClick() {
    const Shared<InstantMissionDefinition> definition = Definition();
    if (!definition) {
        return;
    }
    if (station->missions.complete) {
        ClientManager::CollectMission(IfEnabled(this, &CurrentMissionView::OnCollected));
        return;
    }
    GameWindowController::DispatchFleet(FleetDispatchSettings::From(*definition),
                                        IfAlive(this, [this](const FleetDispatchSettings& settings, int fleetId) {
                                            // The player may take a while to choose a fleet, so
                                            // the mission is looked up again, and nothing is sent
                                            // if the campaign has ended meanwhile.
                                            if (!Definition()) {
                                                return;
                                            }
                                            Maps::FleetDispatchFlow::DispatchToBattle(settings, fleetId);
                                            SoundManager::PlayVoice_StartingMission();
                                            WindowController::CloseAll();
                                        }));
}

// An absent inventory and an empty one both count as failure.
void CurrentMissionView::OnCollected(const std::optional<Inventory>& collected) {
    if (collected && !collected->empty()) {
        GameWindowController::OpenItemRewardsPopup(*collected);
    } else {
        GenericPopup::OpenGenericError("{T:Missions_CollectFailed}");
    }
}

void MissionsListItem::Set(const InstantMissionDefinition& definition) {
    title->SetText(definition.Name());
    levelText->SetText(DisplayFormat("{{T:Missions_Number|number:{0:N0}}}", definition._id + 1));
    descriptionText->SetText(definition.Description());
    if (!rewards) {
        rewards.emplace(rewardTemplate);
    }
    rewards->Set(definition.battle.rewards);
}

void MissionsView::OnEnable() {
    GameEventBehaviour::OnEnable();
    OnStationUpdated();
}

// Rebuilds the list from nothing. Clearing comes before the station check, so rows do not outlive
// the station they were made for.
void MissionsView::OnStationUpdated() {
    List().Clear();
    if (aheadHeading) {
        aheadHeading->SetActive(false);
    }
    if (!station) {
        return;
    }
    const auto& campaign = CodexDefinition::instance->instantMissions;
    for (int position = 0; position < std::ssize(campaign); ++position) {
        // The station's id is compared with a position in the campaign. With id 4 and ten
        // missions, positions 5 to 9 become rows; the current mission is left to
        // CurrentMissionView.
        if (position > station->missions._id) {
            const Ref<MissionsListItem> row = List().Add();
            row->Set(*campaign[position]);
            // The row is already counted here, hence the numbering from 1.
            row->Get<FadeInCanvasGroup>()->FadeIn(FadeSeconds,
                                                  FadeDelay + FadeDelayPerRow * static_cast<float>(List().Count()));
            row->Object().SetActive(true);
        }
    }
    if (aheadHeading) {
        aheadHeading->SetActive(List().Count() > 0);
    }
}

// Created on first use, since Rows() may ask for the list before any update has run; that is also
// why the member is mutable.
UITemplateList<MissionsListItem>& MissionsView::List() const {
    if (!list) {
        list.emplace(missionItemTemplate);
    }
    return *list;
}

} // namespace Com::Brenmoor::Talvane::Windows::Missions
