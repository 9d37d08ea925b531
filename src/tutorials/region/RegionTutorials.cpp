/*
 * Leads the player to the galaxy map, then to the tutorial region on it, and separately to the
 * chat. Each tutorial begins only when the window controller reports all clear, points a cursor at
 * one thing, and calls `End` in the callback before it does anything else. What `CanView` tested
 * can change while the prompt is up, so two of the callbacks test it again.
 */
#include "tutorials/region/RegionTutorials.h"

#include "client/managers/StationManager.h"
#include "model/ships/Ship.h"
#include "model/station/Station.h"
#include "tutorials/HelpPrompts.h"
#include "tutorials/fleet/DestroyerGiftTutorials.h"
#include "ui/windows/WindowController.h"
#include "views/WorldController.h"
#include "views/maps/galaxy/MapView.h"
#include "windows/social/chat/ChatPanel.h"

namespace Com::Brenmoor::Talvane {
namespace {

bool IsShown(const Ref<SceneObject>& object) {
    return object && object->IsActiveInHierarchy();
}

bool HasFinishedFirstMission() {
    // Without a station the answer is no. An `_id` of 0 also gives no, while 1 or more gives yes.
    return StationManager::station && StationManager::station->missions._id > 0;
}

} // namespace

bool SelectTutorialRegionTutorial::CanView() {
    return TutorialBehaviour::CanView() && WindowController::IsAllClear() &&
           Welcome_DestroyerGiftTutorial::ShouldShowDestroyerTutorial() && IsShown(cursorGalaxyButton) &&
           HasFinishedFirstMission();
}

void SelectTutorialRegionTutorial::OnBegin() {
    helpPrompts().SetCursorMessage("{T:Tutorial_SelectTutorialRegion}", cursorGalaxyMessage.Get(), *cursorGalaxyButton,
                                   [this] {
                                       End();
                                       WorldController::ViewGalaxyMap(0, 0);
                                   });
}

bool ViewTutorialRegionTutorial::CanView() {
    return TutorialBehaviour::CanView() && WindowController::IsAllClear() && IsShown(tutorialRegionIcon) &&
           HasFinishedFirstMission();
}

void ViewTutorialRegionTutorial::AimAtIcon() const {
    // Only x and y are used: an icon at (120, -40, 5) gives `View(120, -40, 0, false)`. The icon
    // and the map have to be set before this is called.
    const Vector3 position = tutorialRegionIcon->Position();
    galaxyView->View(position.x, position.y, 0, false);
}

void ViewTutorialRegionTutorial::OnBegin() {
    AimAtIcon();
    helpPrompts().SetCursorMessage("{T:Tutorial_ViewTutorialRegion}", tutorialRegionMessage.Get(), *tutorialRegionIcon,
                                   [this] {
                                       End();
                                       // The map may have moved since the prompt was set, so it is
                                       // aimed once more, but only while the icon is still shown.
                                       if (IsShown(tutorialRegionIcon)) {
                                           AimAtIcon();
                                       }
                                   });
}

bool ViewChatTutorial::CanView() {
    return TutorialBehaviour::CanView() && WindowController::IsAllClear() && !WorldController::IsViewingBattle() &&
           chatPanel && !chatPanel->IsOpen();
}

void ViewChatTutorial::OnBegin() {
    helpPrompts().SetCursorMessage("{T:Tutorial_ViewChat}", &chatMessageLocation->Object(),
                                   chatButtonLocation->Object(), [this] {
                                       End();
                                       // The button toggles, so pressing it with the chat already
                                       // open would close it.
                                       if (chatPanel && !chatPanel->IsOpen()) {
                                           chatPanel->ToggleButton_OnClick();
                                       }
                                   });
}

bool TutorialBehaviour::ImportantTutorialsComplete() {
    // True at once for a player who is not to see tutorials; otherwise it waits for the chat
    // tutorial alone. It is a member of the base but defined here, where that tutorial's id is
    // known.
    return !ShouldViewTutorials() || HasViewedTutorial(ViewChatTutorial::TutorialId);
}

} // namespace Com::Brenmoor::Talvane
