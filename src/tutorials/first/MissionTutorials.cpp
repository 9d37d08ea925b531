/*
 * Has the player collect a completed mission and shows the rewards. OnBegin opens the message room
 * and sets the prompt, whose callback only sends the request; the reply arrives in OnCollected,
 * which ends the tutorial.
 */
#include "tutorials/first/MissionTutorials.h"

#include "client/ClientManager.h"
#include "client/managers/StationManager.h"
#include "model/station/Station.h"
#include "tutorials/HelpPrompts.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/WindowController.h"

namespace Com::Brenmoor::Talvane {

bool IsMissionComplete() {
    // Without a loaded station the answer is false, so callers need no check of their own.
    return StationManager::station && StationManager::station->missions.complete;
}

bool Missions_CollectTutorial::CanView() {
    return TutorialBehaviour::CanView() && IsMissionComplete();
}

void Missions_CollectTutorial::OnBegin() {
    if (messageRoom) {
        messageRoom->SetActive(true);
    }
    helpPrompts().SetCursorMessage(
        "{T:Tutorial_CollectMission}", &missionCollectMessage->Object(), missionCollectButton->Object(), [this] {
            // The message and the blocker stay until the reply.
            ClientManager::CollectMission(IfEnabled(this, &Missions_CollectTutorial::OnCollected));
        });
}

void Missions_CollectTutorial::OnEnd() {
    if (messageRoom) {
        messageRoom->SetActive(false);
    }
}

void Missions_CollectTutorial::OnCollected(const std::optional<Inventory>& rewards) {
    End();
    // Closing comes before the popup opens, or it could take the popup down too. Missing or empty
    // rewards open no popup, but the tutorial has ended by then either way.
    WindowController::CloseAll();
    if (rewards && !rewards->empty()) {
        GameWindowController::OpenItemRewardsPopup(*rewards);
    }
}

} // namespace Com::Brenmoor::Talvane
