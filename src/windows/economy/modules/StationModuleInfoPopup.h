#pragma once

#include "client/GameEventBehaviour.h"
#include "model/codex/ModuleDefinition.h"
#include "model/station/ModuleType.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class GenericButton;
class InventoryList;
class TimerCollectDisplay;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows {

/// The page on which a module is raised by a level. Only one upgrade runs at a time, and the control centre's level
/// caps that of every other module.
class StationModuleInfoPopup : public GameEventBehaviour {
public:
    ModuleType viewing{};

    Ref<BaseTextDisplay> nameText;
    Ref<BaseTextDisplay> descriptionText;
    Ref<BaseTextDisplay> levelText;
    Ref<BaseTextDisplay> currentLevelText;
    Ref<BaseTextDisplay> nextLevelText;

    // One of these four is shown.
    Ref<SceneObject> requiredControlCenterContainer;
    Ref<SceneObject> alreadyUpgradingContainer;
    Ref<SceneObject> upgradeContainer;
    Ref<SceneObject> productionContainer;

    Ref<InventoryList> costList;
    Ref<BaseTextDisplay> durationText;
    Ref<GenericButton> upgradeButton;
    Ref<TimerCollectDisplay> busyTimeDisplay;

    void UpgradeButton_OnClick();
    void BusyTimeDisplay_OnClickCollect();

protected:
    void OnEnable() override;
    void OnStationUpdated() override;
    void SecondTick() override;

private:
    using Level = ModuleDefinition::ModuleLevel;

    void ShowState(int shownLevel);
    void ShowNextLevel(const Level* next, int number);
};

} // namespace Com::Brenmoor::Talvane::Windows
