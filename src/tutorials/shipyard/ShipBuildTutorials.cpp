/*
 * Explains building and upgrading ships with one prompt each, and leads the player to the
 * requirements. Each tutorial begins only while the part it needs is shown; the one for the
 * requirements then acts on whichever window is open.
 */
#include "tutorials/shipyard/ShipBuildTutorials.h"

#include "tutorials/HelpPrompts.h"
#include "windows/economy/shipyard/ShipBuildWindow.h"
#include "windows/economy/shipyard/ShipUpgradeWindow.h"

namespace Com::Brenmoor::Talvane {
namespace {

// Works for windows and markers alike, as long as the type has `Object()` and its class is
// complete here. An unset reference counts as not shown.
template <class T>
bool IsShown(const Ref<T>& window) {
    return window && window->Object().IsActiveInHierarchy();
}

} // namespace

bool ShipBuildTutorial::CanView() {
    return TutorialBehaviour::CanView() && IsShown(buildWindow);
}

void ShipBuildTutorial::OnBegin() {
    helpPrompts().SetConversation("{T:Shipyard_TutorialBuild_Step1}", [this] { End(); });
}

bool ShipBuildRequirementsTutorial::CanView() {
    return TutorialBehaviour::CanView() && IsShown(requirementsArea);
}

void ShipBuildRequirementsTutorial::OnBegin() {
    helpPrompts().SetCursorMessage("{T:Shipyard_TutorialRequirements_Step1}", &requirementsMessagePosition->Object(),
                                   requirementsArea->Object(), [this] {
                                       End();
                                       // The windows are looked at only now, as they may have
                                       // changed while the prompt was up. The upgrade window is
                                       // asked first, so with both shown only its requirements
                                       // open, and with neither nothing follows.
                                       if (IsShown(upgradeWindow)) {
                                           upgradeWindow->ShowRequirements();
                                       } else if (IsShown(buildWindow)) {
                                           buildWindow->ShowRequirements();
                                       }
                                   });
}

bool ShipUpgradeTutorial::CanView() {
    return TutorialBehaviour::CanView() && IsShown(upgradeWindow);
}

void ShipUpgradeTutorial::OnBegin() {
    helpPrompts().SetConversation("{T:Shipyard_TutorialUpgrade_Step1}", [this] { End(); });
}

} // namespace Com::Brenmoor::Talvane
