/*
 * Fills the result window with the outcome, the figures and the rewards of a battle, plays the
 * matching voice, and opens the window through the controller.
 */
#include "battle/screen/BattleResultPopup.h"

#include "base/Culture.h"
#include "runtime/sound/SoundManager.h"
#include "ui/items/InventoryAnimatedRow.h"
#include "ui/items/PopIn.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/windows/GameWindowController.h"
#include "world/battle/BattleResult.h"

namespace Com::Brenmoor::Talvane {

void Windows::BattleResultPopup::Set(const BattleResult& result) {
    const bool wasVictory = result.WasVictory();
    // Both are set on each call, so a popup that is filled again cannot show two outcomes.
    victoryAnimation->SetActive(wasVictory);
    defeatAnimation->SetActive(!wasVictory);
    PopIn(wasVictory ? *victoryAnimation : *defeatAnimation);

    scoreText->SetText(DisplayFormat("{0:N0}", result.score));
    expText->SetText(DisplayFormat("{0:N0}", result.exp));
    rewards->Set(result.rewards);
    if (wasVictory) {
        SoundManager::PlayVoice_BattleWin();
    } else {
        SoundManager::PlayVoice_BattleLose();
    }
}

void GameWindowController::OpenBattleResultPopup(const BattleResult& result) {
    // The lambda holds the result by reference, so it has to run before the caller's result goes
    // away.
    FillAndOpenWindow<Windows::BattleResultPopup>([&result](Windows::BattleResultPopup& popup) { popup.Set(result); });
}

} // namespace Com::Brenmoor::Talvane
