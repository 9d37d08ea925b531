/*
 * Steps a replay through a fixed table of speeds and toggles the battle overlays. Each button
 * changes its state first and then calls Refresh, which redraws the text and the icon from the
 * controller and the global toggle.
 */
#include "battle/hud/BattleReplayUI.h"

#include "base/Culture.h"
#include "battle/BattleReplayController.h"
#include "ui/input/InputElement.h"
#include "ui/render/Picture.h"
#include "ui/text/BaseTextDisplay.h"
#include "views/entities/CameraRenderToggle.h"

namespace Com::Brenmoor::Talvane::Battles {

void BattleReplayUI::IncTimeScale(int amount) {
    // From index 3, speed 5, a step up changes nothing; from index 1 a step down gives speed 0,
    // the pause.
    timeScale = std::clamp(timeScale + amount, 0, static_cast<int>(SpeedIndex.size()) - 1);
    replayController->SetTimeScale(Speed());
    Refresh();
}

void BattleReplayUI::OnEnable() {
    timeScale = NormalSpeed;
    WhileEnabled(slowerButton->OnClick, [this](InputElement&, InputItem&) { IncTimeScale(-1); });
    WhileEnabled(fasterButton->OnClick, [this](InputElement&, InputItem&) { IncTimeScale(1); });
    WhileEnabled(toggleVisibleButton->OnClick, &BattleReplayUI::ToggleVisibleButton_OnClick);
    Refresh();
}

void BattleReplayUI::ToggleVisibleButton_OnClick() {
    CameraRenderToggle::ToggleBattleOverlays();
    Refresh();
}

void BattleReplayUI::Refresh() {
    // Read from the controller and not from the index, so a new speed must be handed over before
    // this runs.
    const int speed = replayController->timeScale;
    speedText->SetText(speed == 0 ? "||" : DisplayFormat("x{0:N0}", speed));
    toggleVisibleIcon->SetColor(Color::White().WithAlpha(CameraRenderToggle::battleOverlaysEnabled ? 1 : 0.5F));
}

} // namespace Com::Brenmoor::Talvane::Battles
