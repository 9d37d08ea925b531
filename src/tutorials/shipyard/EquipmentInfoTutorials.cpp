/*
 * Explains equipment with prompts that follow one another, each set from the callback of the one
 * before, so that `End` is reached after the last.
 */
#include "tutorials/shipyard/EquipmentInfoTutorials.h"

#include "tutorials/HelpPrompts.h"

namespace Com::Brenmoor::Talvane {

bool SubsystemMerge_Tutorial::CanView() {
    // Asks that this tutorial's own object is switched on, on top of the base's conditions.
    return TutorialBehaviour::CanView() && Object().IsActiveSelf();
}

void SubsystemMerge_Tutorial::OnBegin() {
    helpPrompts().SetConversation("{T:Tutorial_SubsystemMerge1}", [this] {
        // The message's place is passed first and the framed part second, for target, donor and
        // stats alike.
        helpPrompts().SetBlockerMessage(
            "{T:Tutorial_SubsystemMerge2}", *targetMessageLocation, *targetLocation, [this] {
                helpPrompts().SetBlockerMessage(
                    "{T:Tutorial_SubsystemMerge3}", *donorMessageLocation, *donorLocation, [this] {
                        helpPrompts().SetBlockerMessage("{T:Tutorial_SubsystemMerge4}", *statsMessageLocation,
                                                        *statsLocation, [this] { End(); });
                    });
            });
    });
}

void Hardpoint_InfoTutorial::OnBegin() {
    helpPrompts().SetConversation("{T:Tutorial_HardpointInfo}", [this] { End(); });
}

} // namespace Com::Brenmoor::Talvane
