/*
 * Runs three prompt sequences on the home screen: the welcome tour, the pointer to the galaxy
 * button and the pointer to the missions button. Each CanView holds its tutorial back while a
 * window is open. OnBegin then shows the first prompt and hands the next step to helpPrompts() as
 * a callback, so the order of the steps lives in the callbacks, and a tutorial runs until the
 * callback that calls End().
 */
#include "tutorials/first/HomeTutorials.h"

#include "client/ClientManager.h"
#include "model/UsernameUtils.h"
#include "tutorials/HelpPrompts.h"
#include "tutorials/first/MissionTutorials.h"
#include "ui/text/StringExtensions.h"
#include "ui/text/TextTools.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/WindowController.h"
#include "views/WorldController.h"

namespace Com::Brenmoor::Talvane {

using Speaker = HelpPrompts::Conversation::Speaker;

// The welcome

std::string WelcomeTutorialView::Greeting(std::string_view accountId) {
    // AsLiteral takes the bare name before the colour is added, so it touches neither what
    // ColorUsername puts around the name nor the text keys joined on in the next line.
    const std::string name = StringExtensions::ColorUsername(TextTools::AsLiteral(UsernameUtils::Pretty(accountId)));
    return "{T:Tutorial_WelcomeGreeting} " + name + "{T:Tutorial_WelcomeAccess}";
}

bool WelcomeTutorialView::CanView() {
    return TutorialBehaviour::CanView() && WindowController::IsAllClear();
}

void WelcomeTutorialView::OnBegin() {
    helpPrompts().SetConversation(Greeting(ClientManager::Username().value_or("")), [this] {
        // The menu step and the two after it dereference their locations directly, so all six must
        // be assigned before the tutorial begins.
        helpPrompts().SetBlockerMessage("{T:Tutorial_WelcomeMenu}", *menuMessageLocation, *menuBlockerLocation,
                                        [this] { ShowStation(); });
    });
}

void WelcomeTutorialView::ShowStation() {
    helpPrompts().SetBlockerMessage("{T:Tutorial_WelcomeStation}", *stationMessageLocation, *stationBlockerLocation,
                                    [this] { ShowFleet(); });
}

// The last blocker step. End() waits for the closing conversation, so the tutorial still counts as
// running through all three of its lines.
void WelcomeTutorialView::ShowFleet() {
    helpPrompts().SetBlockerMessage("{T:Tutorial_WelcomeFleet}", *fleetMessageLocation, *fleetBlockerLocation, [this] {
        helpPrompts().SetConversation(HelpPrompts::Conversation()
                                          .Add(Speaker::Advisor, "{T:Tutorial_WelcomeCorvettes}")
                                          .Add(Speaker::RedSun, "{T:Tutorial_WelcomeRedSun}")
                                          .Add(Speaker::Advisor, "{T:Tutorial_WelcomePirates}"),
                                      [this] { End(); });
    });
}

// The way to the galaxy

bool ViewGalaxyTutorial::CanView() {
    // Requiring the button here is what lets OnBegin dereference it.
    return TutorialBehaviour::CanView() && WindowController::IsAllClear() && cursorGalaxyButton &&
           cursorGalaxyButton->IsActiveInHierarchy();
}

void ViewGalaxyTutorial::OnBegin() {
    helpPrompts().SetCursorMessage("{T:Tutorial_ViewGalaxy}", cursorGalaxyMessage.Get(), *cursorGalaxyButton, [this] {
        End();
        WorldController::ViewGalaxyMap(0, 0);
    });
}

// The way to the missions

bool ViewMissionsTutorial::CanView() {
    // Battles are ruled out because OnBegin switches to the home view, which would take the player
    // out of the fight.
    return TutorialBehaviour::CanView() && WindowController::IsAllClear() && !WorldController::IsViewingBattle() &&
           IsMissionComplete();
}

void ViewMissionsTutorial::OnBegin() {
    WorldController::ViewHome();
    helpPrompts().SetCursorMessage("{T:Tutorial_ViewMission}", &newsMenuMessage->Object(), newsMenuButton->Object(),
                                   [this] {
                                       End();
                                       GameWindowController::OpenMissions();
                                   });
}

} // namespace Com::Brenmoor::Talvane
