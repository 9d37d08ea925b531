/*
 * Steps the player through a window by chaining prompts: each prompt's callback sets the next, and
 * the innermost calls `End`. Where a tutorial has its own `CanView`, it adds to the base's
 * conditions that the part to be explained is switched on; the report and settings tutorials add
 * nothing. `OnBegin` dereferences the markers it frames, so they have to be assigned beforehand.
 */
#include "tutorials/panels/PanelTutorials.h"

#include "tutorials/HelpPrompts.h"
#include "ui/input/ScrollingArea.h"
#include "windows/social/events/GoalEventInfoView.h"
#include "windows/social/events/GoalEventLeaderboardView.h"

namespace Com::Brenmoor::Talvane {
namespace {

// Looks at the object's own switch and not at its parents'. A null view counts as switched off.
bool IsSwitchedOn(const Component* view) {
    return view && view->Object().IsActiveSelf();
}

} // namespace

bool DailyMissions_InfoTutorial::CanView() {
    // Asks about the whole hierarchy, so a goal marker under a hidden parent holds the tutorial
    // back.
    return TutorialBehaviour::CanView() && goalHighlight && goalHighlight->Object().IsActiveInHierarchy();
}

void DailyMissions_InfoTutorial::OnBegin() {
    helpPrompts().SetConversation("{T:Tutorial_DailyMissionsMain1}", [this] {
        // The message's place is passed before the part to frame. Both have the same type, so
        // swapping them would still compile.
        helpPrompts().SetBlockerMessage("{T:Tutorial_DailyMissions_Goal1}", *goalMessage, *goalHighlight, [this] {
            helpPrompts().SetBlockerMessage("{T:Tutorial_DailyMissions_Drop1}", *dropMessage, *dropHighlight, [this] {
                helpPrompts().SetBlockerMessage("{T:Tutorial_DailyMissions_Major1}", *majorMessage, *majorHighlight,
                                                [this] { End(); });
            });
        });
    });
}

bool GoalEventInfoTutorial::CanView() {
    // Passing the view as a `Component` pointer needs its complete class, so its header has to be
    // included here.
    return TutorialBehaviour::CanView() && IsSwitchedOn(infoView.Get());
}

void GoalEventInfoTutorial::OnBegin() {
    helpPrompts().SetConversation("{T:Tutorial_GoalEventInfo_Step1}", [this] { End(); });
}

bool GoalEventLeadersTutorial::CanView() {
    return TutorialBehaviour::CanView() && IsSwitchedOn(leadersView.Get());
}

void GoalEventLeadersTutorial::OnBegin() {
    helpPrompts().SetConversation("{T:Tutorial_GoalEventLeaders_Step1}", [this] { End(); });
}

bool UserProfileTutorial::CanView() {
    return TutorialBehaviour::CanView() && infoContainer && infoContainer->IsActiveInHierarchy();
}

void UserProfileTutorial::OnBegin() {
    helpPrompts().SetBlockerMessage("{T:Tutorial_UserProfile_Step1}", *infoArea, *infoHighlight, [this] {
        helpPrompts().SetBlockerMessage("{T:Tutorial_UserProfile_Step2}", *awardsArea, *awardsHighlight,
                                        [this] { End(); });
    });
}

void ReportPlayer_Tutorial::OnBegin() {
    // The block step comes first, and the reason step is set only from its callback.
    helpPrompts().SetBlockerMessage("{T:Tutorial_ReportPlayerBlock}", *blockMessage, *blockHighlight, [this] {
        helpPrompts().SetBlockerMessage("{T:Tutorial_ReportPlayerReason}", *reasonMessageLocation, *reasonHighlight,
                                        [this] { End(); });
    });
}

void Settings_InfoTutorial::OnBegin() {
    helpPrompts().SetConversation("{T:Tutorial_SettingsMain}", [this] {
        // The scroll area may be unset, and then only the scrolling is skipped. It runs after the
        // opening conversation and before the frame is set, so it does not matter where the list
        // stood by then.
        if (scrollArea) {
            scrollArea->ScrollToPositionMulti(0, 0, true);
        }
        helpPrompts().SetBlockerMessage("{T:Tutorial_SettingsAccount}", *accountMessage, *accountHighlight,
                                        [this] { End(); });
    });
}

} // namespace Com::Brenmoor::Talvane
