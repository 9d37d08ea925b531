/*
 * Shows one level of a research line with its cost and duration, and sends the request that starts
 * it. Set stores the line and the level's index, and Refresh compares that index with the station
 * each time it changes. Any running job, or a level that is no longer the next one, closes the
 * view.
 */
#include "windows/economy/research/ResearchUnlockView.h"

#include "base/Culture.h"
#include "client/ClientManager.h"
#include "client/requests/StationRequests.h"
#include "model/codex/ResearchDefinition.h"
#include "model/station/Station.h"
#include "runtime/sound/SoundManager.h"
#include "ui/controls/GenericButton.h"
#include "ui/items/InventoryList.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/DateTimeExtensions.h"

namespace Com::Brenmoor::Talvane::Windows::Researchs {

void ResearchUnlockView::Set(Shared<ResearchDefinition> line, const ResearchItemDefinition& itemDefinition) {
    definition = std::move(line);
    const auto& levels = definition->levels;
    // The level is found by address, not by value, so the caller must pass an element of this
    // line's own list. A copy would give -1, and Refresh would then leave the texts untouched.
    const auto found = std::ranges::find_if(levels, [&](const auto& level) { return &level == &itemDefinition; });
    levelIndex = found != levels.end() ? static_cast<int>(found - levels.begin()) : -1;
    Refresh();
}

void ResearchUnlockView::Refresh() {
    // OnEnable and station updates can call this before Set has run, so an incomplete state is
    // passed over.
    if (!definition || levelIndex < 0 || !station) {
        return;
    }
    const int level = station->research.GetLevel(definition->_id);
    // Levels count from 0 and -1 means none yet. With level 1 reached only index 2 may stay open,
    // and it reads as a step from 2 to 3.
    if (station->production.research || levelIndex != level + 1) {
        Close();
        return;
    }
    const ResearchItemDefinition& next = definition->levels.at(static_cast<std::size_t>(levelIndex));
    researchNameText->SetText(definition->name);
    researchDescriptionText->SetText(definition->description);
    nameText->SetText(next.name);
    descriptionText->SetText(next.description);
    levelText->SetText(level == -1 ? "{T:Research_New}"
                                   : DisplayFormat("{{T:Research_LevelUp|a:{0:N0}|b:{1:N0}}}", level + 1, level + 2));
    costList->Load(next.cost.items);
    // The result of GetResearchSpeed is used as a duration in seconds.
    durationText->SetText(DateTimeExtensions::NiceCountdown(
        TimeSpan::FromSeconds(double{station->GetResearchSpeed(static_cast<float>(next.cost.time))}), true));
    researchButton->SetSpends(next.cost.items);
    researchButton->SetEnabled(station->CanUnlock(*definition, levelIndex));
}

void ResearchUnlockView::OnEnable() {
    GameEventWindow::OnEnable();
    SetTitle("{T:Title_ResearchUnlock}");
    WhileEnabled(researchButton->OnClick, &ResearchUnlockView::ResearchButton_OnClick);
    Refresh();
}

void ResearchUnlockView::ResearchButton_OnClick() {
    // The station update that starts the job comes first, and has usually closed this view by now.
    ClientManager::Send(ResearchRequest{definition->_id},
                        [view = Ref(this)](const auto&, const MessageDictionary&, const OptionalError& error) {
                            if (!error) {
                                SoundManager::PlayVoice_StartingResearch();
                            }
                            if (view && view->IsActiveAndEnabled()) {
                                view->Close();
                            }
                        });
}

} // namespace Com::Brenmoor::Talvane::Windows::Researchs
