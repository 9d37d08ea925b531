/*
 * After an opening line, moves the camera to each stop and then explains it, each conversation's
 * callback starting the next stop. The last stop sets a cursor in place of a conversation, and its
 * callback ends the tour and hands over to the map.
 */
#include "tutorials/region/RegionMapTutorial.h"

#include "tutorials/HelpPrompts.h"
#include "ui/windows/WindowController.h"
#include "views/maps/overview/RegionMapWorld.h"

namespace Com::Brenmoor::Talvane {

bool RegionMapTutorial::CanView() {
    return TutorialBehaviour::CanView() && WindowController::IsAllClear();
}

void RegionMapTutorial::MoveTo(const Ref<SceneObject>& position) const {
    // An unset map or stop leaves the camera where it is, and the tour goes on.
    if (regionMap && position) {
        regionMap->MoveCamera(position->Position());
    }
}

void RegionMapTutorial::OnBegin() {
    helpPrompts().SetConversation("{T:Tutorial_RegionMapMain}", [this] {
        MoveTo(asteroidPosition);
        helpPrompts().SetConversation("{T:Tutorial_RegionMapAsteroids}", [this] {
            MoveTo(debrisPosition);
            helpPrompts().SetConversation("{T:Tutorial_RegionMapDebris}", [this] {
                MoveTo(sunPosition);
                helpPrompts().SetConversation("{T:Tutorial_RegionMapSun}", [this] { ShowGate(); });
            });
        });
    });
}

void RegionMapTutorial::OnDisable() {
    TutorialBehaviour::OnDisable();
    // Keeps a tour that is already over from being ended again.
    if (IsViewing()) {
        End();
    }
}

void RegionMapTutorial::ShowGate() {
    MoveTo(warpPosition);
    helpPrompts().SetCursorMessage("{T:Tutorial_RegionMapWarp}\n{T:Tutorial_TapToContinue}", &messagePosition->Object(),
                                   *warpPosition, [this] {
                                       End();
                                       // Checked again, as the map may have gone while the prompt
                                       // was up. `End` comes first, so the tour is over before the
                                       // dispatch starts.
                                       if (regionMap) {
                                           regionMap->DispatchAny();
                                       }
                                   });
}

} // namespace Com::Brenmoor::Talvane
