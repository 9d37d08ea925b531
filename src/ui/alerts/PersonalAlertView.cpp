/*
 * Lists the duels that are still pending, and rebuilds all rows whenever the challenge list
 * reports a change. Each row keeps just the duel's id and looks the duel up again when tapped.
 */
#include "ui/alerts/PersonalAlertView.h"

#include "client/managers/PvPChallengeManager.h"
#include "client/managers/StationManager.h"
#include "model/UsernameUtils.h"
#include "model/battles/PvPChallengeRequest.h"
#include "model/station/Station.h"
#include "ui/input/InputElement.h"
#include "ui/render/FadeInCanvasGroup.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TimestampText.h"
#include "ui/windows/GameWindowController.h"

namespace Com::Brenmoor::Talvane {
namespace {

constexpr float FadeSeconds = 0.4F;
constexpr float FadeDelay = 0.1F;
constexpr float FadeDelayPerRow = 0.03F;

} // namespace

void PvpRequestAlert::Set(const PvPChallengeRequest& challenge) {
    ChallengeId = challenge._id;
    // The row names the opponent: the attacker if the player's own station defends, otherwise the
    // defender.
    const bool isDefending = StationManager::station->_id == challenge.defender;
    usernameText->SetText(UsernameUtils::TagAsUser(isDefending ? challenge.attacker : challenge.defender));
    timerText->Set(challenge.expireAt);
}

void PvpRequestAlert::OnEnable() {
    WhileEnabled(Get<InputElement>()->OnClick, &PvpRequestAlert::Input_OnClick);
}

void PvpRequestAlert::Input_OnClick() {
    // The duel may have left the list since the row was filled; the tap then does nothing.
    if (const Shared<PvPChallengeRequest> challenge = PvPChallengeManager::Get(ChallengeId)) {
        GameWindowController::OpenPvPChallenge(*challenge);
    }
}

void PersonalAlertView::OnEnable() {
    WhileEnabled(PvPChallengeManager::OnUpdate, &PersonalAlertView::Refresh);
    // Changes made while the view was disabled were not heard, so it catches up here.
    Refresh();
}

void PersonalAlertView::Refresh() {
    if (!StationManager::IsReadyForGameView()) {
        return;
    }
    rows.Clear();
    for (const auto& [id, challenge] : PvPChallengeManager::challengeList) {
        if (challenge->state == PvPChallengeRequest::PvPChallengeState::Pending) {
            PvpRequestAlert& row = *rows.Add();
            row.Set(*challenge);
            row.Object().SetActive(true);
            // The delay grows with the row count, so rows appear one after another: a count of 1
            // gives 0.13 s, a count of 3 gives 0.19 s.
            row.Get<FadeInCanvasGroup>()->FadeIn(FadeSeconds,
                                                 FadeDelay + FadeDelayPerRow * static_cast<float>(rows.Count()));
        }
    }
}

} // namespace Com::Brenmoor::Talvane
