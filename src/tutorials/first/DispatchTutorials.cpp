/*
 * Runs three tutorials around sending a fleet: one ends by pressing the mission window's button,
 * one only explains the dispatch window, and one picks the fleet. Those that act on a window do so
 * from the cursor's callback, after copying the window's reference and calling `End`.
 */
#include "tutorials/first/DispatchTutorials.h"

#include "tutorials/HelpPrompts.h"
#include "ui/controls/GenericButton.h"
#include "views/dispatch/DispatchFleetWindow.h"
#include "views/dispatch/InstantBattleWindow.h"

namespace Com::Brenmoor::Talvane {

// The mission's window

void InstantBattle_InfoTutorial::OnBegin() {
    helpPrompts().SetBlockerMessage("{T:Tutorial_InstantBattleInfo}", *infoMessage, *infoHighlight, [this] {
        // These references are read only once the first message is tapped, so they must still be
        // set then.
        helpPrompts().SetCursorMessage("{T:Tutorial_InstantBattleDispatch}", &dispatchMessageLocation->Object(),
                                       dispatchHighlight->Object(), [this] {
                                           // The press closes the window, and with it this tutorial.
                                           const Ref<Windows::InstantBattleWindow> pressed = window;
                                           // Ending first stores the tutorial as viewed and clears
                                           // its prompt, so that `Clear` cannot wipe a prompt
                                           // brought up by the press. The `End` that follows from
                                           // `OnDisable` then finds `isViewing` false and returns.
                                           End();
                                           if (pressed) {
                                               pressed->DispatchButton_OnClick();
                                           }
                                       });
    });
}

// The choice of a fleet

void Dispatch_InfoTutorial::OnBegin() {
    helpPrompts().SetConversation("{T:Tutorial_SelectFleetMain1}", [this] {
        helpPrompts().SetBlockerMessage("{T:Tutorial_DispatchRestrictions}", *restrictionsMessage,
                                        *restrictionsHighlight, [this] {
                                            helpPrompts().SetBlockerMessage("{T:Tutorial_DispatchItem}", *itemMessage,
                                                                            *itemHighlight, [this] { End(); });
                                        });
    });
}

bool DispatchFleetTutorial::CanView() {
    // With `autoPlay` this is asked again on each frame until it holds, which is how the tutorial
    // waits for the row. The reference is tested before it is followed.
    return TutorialBehaviour::CanView() && dispatchFleetWindow && dispatchFleetWindow->Object().IsActiveInHierarchy() &&
           dispatchFleetWindow->HasFirstItemAvailable();
}

void DispatchFleetTutorial::OnBegin() {
    SceneObject* target = &dispatchHighlight->Object();
    for (const Ref<Windows::DispatchFleetItem>& row : dispatchFleetWindow->FleetList()) {
        // For rows with the ids 3, 0 and 5 the cursor goes to the second row's button; without an
        // id 0 it stays on `dispatchHighlight`.
        if (row->FleetID() == 0) {
            target = &row->dispatchButton->Object();
        }
    }
    helpPrompts().SetCursorMessage("{T:Tutorial_SelectFleetMain2}\n{T:Tutorial_DispatchFleetTap}",
                                   &dispatchMessage->Object(), *target, [this] {
                                       const Ref<Windows::DispatchFleetWindow> window = dispatchFleetWindow;
                                       End();
                                       if (window) {
                                           // Sends the id that the loop looked for, even when the
                                           // cursor stood on the fallback marker.
                                           window->SelectFleet(0);
                                       }
                                   });
}

} // namespace Com::Brenmoor::Talvane
