/*
 * Shows one line of research in one of three states: in progress, ready to advance, or at its
 * highest level. Set writes the fixed texts and the item, and Refresh works out the state from the
 * station and shows the matching container. Clicks on the research button are passed on through
 * OnClick with the next level, while collecting goes straight to ClientManager.
 */
#include "windows/economy/research/ResearchScrollItem.h"

#include "base/Culture.h"
#include "base/Numbers.h"
#include "client/ClientManager.h"
#include "model/codex/ResearchDefinition.h"
#include "model/station/Station.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/ProgressBars.h"
#include "ui/controls/TimerCollectDisplay.h"
#include "ui/items/ItemDisplay.h"
#include "ui/text/BaseTextDisplay.h"
#include "windows/economy/research/ResearchWindow.h"

#include <cmath>

namespace Com::Brenmoor::Talvane::Windows::Researchs {

void ResearchScrollItem::Set(Shared<ResearchDefinition> line) {
    definition = std::move(line);
    nameText->SetText(definition->name);
    descriptionText->SetText(definition->description);
    item->Set(definition->partItem);
    Refresh();
}

void ResearchScrollItem::Refresh() {
    // Set may come before the station is known; OnEnable refreshes again.
    if (!definition || !station) {
        return;
    }
    const int level = station->research.GetLevel(definition->_id);
    // Levels count from 0 in the data and from 1 on screen: -1 reads as new, and 0 as level 1.
    levelText->SetText(level == -1 ? "{T:Research_New}" : DisplayFormat("{{T:Research_Level|a:{0:N0}}}", level + 1));
    const bool isBusy = ResearchWindow::IsResearching(definition->_id);
    descriptionText->Object().SetActive(!isBusy);
    if (isBusy) {
        ShowOnly(busyContainer);
        timerCollect->Set(QueueType::Research);
        percentText->SetText("100%");
    } else if (!ResearchWindow::IsMax(*definition)) {
        ShowOnly(readyContainer);
        int current = 0;
        int required = 0;
        // Progress also fills current and required, so it has to run before they are used.
        const float progress = ResearchWindow::Progress(*definition, current, required);
        progressText->SetText(DisplayFormat("{0:N0}/{1:N0}", current, required));
        progressBar->value = progress;
        // Rounded up, so the slightest progress shows 1%. It also turns 99.4 into 100%, which is
        // why the button below compares the counts and not the percentage.
        const int percent = std::clamp(SaturatingCast(std::ceil(double{progress} * 100)), 0, 100);
        percentText->SetText(Format("{0}%", percent));
        // Any research under way at the station blocks this button, even one of another line.
        researchButton->SetEnabled(!station->production.research && current >= required);
    } else {
        ShowOnly(maxedContainer);
        percentText->SetText("100%");
    }
}

void ResearchScrollItem::OnEnable() {
    GameEventBehaviour::OnEnable();
    WhileEnabled(researchButton->OnClick, &ResearchScrollItem::ResearchButton_OnClick);
    WhileEnabled(timerCollect->OnClickCollect, &ResearchScrollItem::TimerCollect_OnClickCollect);
    Refresh();
}

// The container has to be one of the three, otherwise all are hidden.
void ResearchScrollItem::ShowOnly(const Ref<SceneObject>& container) {
    for (const Ref<SceneObject>& each : {maxedContainer, readyContainer, busyContainer}) {
        each->SetActive(each == container);
    }
}

void ResearchScrollItem::ResearchButton_OnClick() {
    const int next = station->research.GetLevel(definition->_id) + 1;
    // A new line at -1 gives index 0, the first level. Past the last level the click does nothing.
    if (next >= 0 && next < std::ssize(definition->levels)) {
        OnClick(definition, definition->levels[static_cast<std::size_t>(next)]);
    }
}

void ResearchScrollItem::TimerCollect_OnClickCollect() {
    // The timer display is told of the answer whether or not it carries an error.
    ClientManager::CollectProduction(QueueType::Research,
                                     IfEnabled(this, [this](const OptionalError&) { timerCollect->Answered(); }));
}

} // namespace Com::Brenmoor::Talvane::Windows::Researchs
