#pragma once

#include "ui/windows/Window.h"

namespace Com::Brenmoor::Talvane {
class InventoryAnimatedRow;
struct BattleResult;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows {

/// Tells the player how a battle ended and what it earned them. A draw counts as a defeat.
class BattleResultPopup final : public Window {
public:
    Ref<SceneObject> victoryAnimation;
    Ref<SceneObject> defeatAnimation;
    Ref<BaseTextDisplay> scoreText;
    Ref<BaseTextDisplay> expText;
    Ref<InventoryAnimatedRow> rewards;

    void Set(const BattleResult& result);
};

void RegisterBattleResultPopup();

} // namespace Com::Brenmoor::Talvane::Windows
