/*
 * Each tutorial here pairs a CanView() test, built on the base class's own answer, with an
 * OnBegin() that puts up prompts and reaches End() through the callback of the last one. Three of
 * them share the test that the fitting window is set and its object switched on, while the fourth
 * watches the close button instead. The station's missions keep two apart: ShipEquipTutorial needs
 * a mission id other than 0, and MainTutorial_CloseFitting needs 0, so one mission state never
 * admits both.
 */
#include "tutorials/shipyard/ShipFittingTutorials.h"

#include "client/managers/StationManager.h"
#include "model/station/Station.h"
#include "tutorials/HelpPrompts.h"
#include "ui/windows/WindowController.h"
#include "views/WorldController.h"
#include "windows/economy/shipyard/ShipFittingBuildWindow.h"

namespace Com::Brenmoor::Talvane {

bool FittingScreenTutorial::CanView() {
    return TutorialBehaviour::CanView() && fittingWindow && fittingWindow->Object().IsActiveSelf();
}

void ShipFittingTutorial::OnBegin() {
    // The nesting sets the order: each step is put up by the callback of the one before, and End()
    // is reached only through the fourth. The callbacks capture this, so the tutorial must still
    // exist when they run.
    helpPrompts().SetConversation("{T:Shipfitting_Tutorial_Step1}", [this] {
        helpPrompts().SetBlockerMessage(
            "{T:Shipfitting_Tutorial_Step2}", *weaponsMessageLocation, *weaponsLocation, [this] {
                helpPrompts().SetBlockerMessage(
                    "{T:Shipfitting_Tutorial_Step3}", *fittingsMessageLocation, *fittingsLocation, [this] {
                        helpPrompts().SetBlockerMessage("{T:Shipfitting_Tutorial_Step4}", *statsMessageLocation,
                                                        *statsLocation, [this] { End(); });
                    });
            });
    });
}

bool ShipEquipTutorial::CanView() {
    return FittingScreenTutorial::CanView() && StationManager::station->missions._id != 0;
}

void ShipEquipTutorial::OnBegin() {
    helpPrompts().SetBlockerMessage("{T:Shipfittting_TutorialEquip_Step1}", *inventoryMessageLocation,
                                    *inventoryLocation, [this] { End(); });
}

bool ShipCpuTutorial::CanView() {
    // The base test has to stand first, because it establishes that fittingWindow is set before
    // IsOverCPU() is called through it.
    return FittingScreenTutorial::CanView() && fittingWindow->IsOverCPU();
}

void ShipCpuTutorial::OnBegin() {
    helpPrompts().SetBlockerMessage("{T:Shipyard_TutorialCpu_Step1}", *cpuMessageLocation, *cpuLocation,
                                    [this] { End(); });
}

bool MainTutorial_CloseFitting::CanView() {
    if (!TutorialBehaviour::CanView() || !closeButtonLocation || !closeButtonLocation->Object().IsActiveSelf()) {
        return false;
    }
    const Missions& missions = StationManager::station->missions;
    return missions._id == 0 && !missions.complete;
}

void MainTutorial_CloseFitting::OnBegin() {
    SceneObject& message = closeButtonMessage ? closeButtonMessage->Object() : closeButtonLocation->Object();
    helpPrompts().SetCursorMessage("{T:Tutorial_CloseFitting}", &message, closeButtonLocation->Object(), [this] {
        End();
        WindowController::CloseAll();
        WorldController::ViewHome();
    });
}

} // namespace Com::Brenmoor::Talvane
