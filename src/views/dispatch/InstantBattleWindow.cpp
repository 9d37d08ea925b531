#include "views/dispatch/InstantBattleWindow.h"

#include "base/Culture.h"
#include "model/codex/InstantHuntDefinition.h"
#include "model/codex/InstantMissionDefinition.h"
#include "runtime/sound/SoundManager.h"
#include "ui/controls/GenericButton.h"
#include "ui/render/SpriteExtensions.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/windows/GameWindowController.h"
#include "views/dispatch/FleetDispatchFlow.h"
#include "views/dispatch/FleetDispatchSettings.h"

namespace Com::Brenmoor::Talvane {

void GameWindowController::OpenInstantBattleWindow(const Shared<InstantMissionDefinition>& instantMission) {
    FillAndOpenWindow<Windows::InstantBattleWindow>([&](auto& window) { window.Set(instantMission); });
}

void GameWindowController::OpenInstantBattleWindow(const Shared<InstantHuntDefinition>& instantMission) {
    FillAndOpenWindow<Windows::InstantBattleWindow>([&](auto& window) { window.Set(instantMission); });
}

namespace Windows {

void InstantBattleShipDisplay::Set(const ShipLiteInfo& shipLiteInfo) {
    const bool isKnown = SpriteExtensions::SetShipImage(shipIcon, shipLiteInfo.hull);
    shipType->SetText(isKnown ? "{T:Ship_" + shipIcon->Sprite()->name + "Name}" : "");
    shipStrength->SetText(DisplayFormat("{0:N0}", shipLiteInfo.strength));
}

void InstantBattleWindow::Set(const Shared<InstantMissionDefinition>& mission) {
    missionDefinition = mission;
    bountyDefinition = nullptr;
    Show(mission->battle, mission->Name(), mission->Description());
}

void InstantBattleWindow::Set(const Shared<InstantHuntDefinition>& bounty) {
    missionDefinition = nullptr;
    bountyDefinition = bounty;
    Show(bounty->battle, bounty->Name(), bounty->Description());
}

void InstantBattleWindow::DispatchButton_OnClick() {
    Close();
    const bool isMission = static_cast<bool>(missionDefinition);
    const FleetDispatchSettings target =
        isMission ? FleetDispatchSettings::From(*missionDefinition) : FleetDispatchSettings::From(*bountyDefinition);

    // This window is long destroyed when the choice is made.
    GameWindowController::DispatchFleet(target, [isMission](const FleetDispatchSettings& settings, int fleetId) {
        Maps::FleetDispatchFlow::DispatchToBattle(settings, fleetId);
        if (isMission) {
            SoundManager::PlayVoice_StartingMission();
        } else {
            SoundManager::PlayVoice_StartingHunt();
        }
    });
}

void InstantBattleWindow::OnEnable() {
    Window::OnEnable();
    WhileEnabled(dispatchButton->OnClick, &InstantBattleWindow::DispatchButton_OnClick);
}

void InstantBattleWindow::Show(const InstantBattleDefinition& battle, const std::string& name,
                               const std::string& description) {
    SetTitle(battle.type == InstantBattleType::Hunt ? "{T:Dispatch_Hunt}" : "{T:Dispatch_Mission}", name);
    descriptionText->SetText(description);
    RewardItems.Set(battle.rewards);
    ShipItems.Clear();
    for (const ShipLiteInfo& ship : battle.ships) {
        const Ref<InstantBattleShipDisplay> row = ShipItems.Add();
        row->Set(ship);
        row->Object().SetActive(true);
    }
}

} // namespace Windows
} // namespace Com::Brenmoor::Talvane
