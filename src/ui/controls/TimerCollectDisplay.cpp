/*
 * Redraws one production queue from the station's current job, on enabling, on station updates and
 * every second. The same pass sets the price that a tap is later checked against. A tap sets
 * `isAsking`, which keeps the button disabled through these redraws until `Answered` or a new
 * enabling clears it.
 */
#include "ui/controls/TimerCollectDisplay.h"

#include "base/Culture.h"
#include "model/codex/CodexDefinition.h"
#include "model/codex/ItemIds.h"
#include "model/station/Station.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/ProgressBars.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/DateTimeExtensions.h"
#include "ui/windows/GameWindowController.h"

namespace Com::Brenmoor::Talvane {

void TimerCollectDisplay::Set(QueueType queue) {
    queueType = queue;
    OnStationUpdated();
}

void TimerCollectDisplay::Answered() {
    isAsking = false;
    OnStationUpdated();
}

void TimerCollectDisplay::OnEnable() {
    GameEventBehaviour::OnEnable();
    // A reply that came while it was hidden went to nobody.
    isAsking = false;
    WhileEnabled(button->OnClick, &TimerCollectDisplay::Button_OnClick);
    OnStationUpdated();
}

void TimerCollectDisplay::OnStationUpdated() {
    const std::optional<Production> job = station ? station->GetProduction(queueType) : std::nullopt;
    const bool isRunning = job && !job->IsComplete();
    creditCost = isRunning ? CodexDefinition::GetSpeedCost(queueType, job->TimeRemaining()) : 0;
    creditIcon->SetActive(isRunning);
    // A free finish and a collection spend nothing, so they are not subject to the hold on taps.
    button->SetSpends(creditCost > 0);
    if (isRunning) {
        const std::string price = creditCost > 0 ? DisplayFormat("{0:N0}", creditCost) : "{T:Timer_Free}";
        Show(DateTimeExtensions::NiceCountdown(job->TimeRemaining(), true), price, Clamp01(job->Progress()));
        button->SetEnabled(!isAsking);
    } else if (station) {
        Show("{T:Timer_Complete}", "{T:Button_Collect}", 1);
        button->SetState(isAsking ? GenericButton::State::Disabled : GenericButton::State::Highlight);
    } else {
        Show("..", "{T:Timer_Pending}", 0);
        button->SetDisabled();
    }
}

void TimerCollectDisplay::Show(std::string_view time, std::string_view label, float progress) {
    timeText->SetText(time);
    buttonLabel->SetText(label);
    progressBar->value = progress;
}

void TimerCollectDisplay::Button_OnClick() {
    // The station goes with the connection, up to a second before the button hears of it.
    if (!station) {
        return;
    }
    // The price is 0 when no job is running, so collecting passes this check. With 30 credits
    // against a price of 50 the offer opens, and the button stays usable because nothing was
    // asked.
    if (station->inventory.CountOf(ItemIds::Credits) < creditCost) {
        GameWindowController::OpenCreditsRequired(creditCost);
    } else {
        // Set before the event is raised, so that a handler which calls `Answered` at once has the
        // last word. In the other order the button would stay disabled after its reply.
        isAsking = true;
        button->SetDisabled();
        OnClickCollect();
    }
}

} // namespace Com::Brenmoor::Talvane
