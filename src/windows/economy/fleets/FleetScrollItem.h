#pragma once

#include "client/GameEventBehaviour.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class ItemDisplay;
class SpriteProgressBar;
class TextInputElement;
class TimerCollectDisplay;
struct StationFleet;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Fleets {

class FleetFormationIcon;
class FleetRepairPanel;
class FleetShipItem;

/// The card of one fleet: its ships, level, boost and formation, and whether it is being worked on, in space, damaged
/// or ready.
class FleetScrollItem : public GameEventBehaviour {
public:
    Ref<BaseTextDisplay> idText;
    Ref<TextInputElement> nameText;
    Ref<BaseTextDisplay> repairText;
    Ref<BaseTextDisplay> strengthText;
    /// By their place in the fleet.
    std::vector<Ref<FleetShipItem>> shipItems;
    Ref<FleetFormationIcon> fleetFormationIcon;

    Ref<BaseTextDisplay> levelText;
    Ref<BaseTextDisplay> levelProgressText;
    Ref<SpriteProgressBar> levelProgressBar;

    Ref<ItemDisplay> slotItem;
    Ref<BaseTextDisplay> slotTimer;
    Ref<BaseTextDisplay> slotBonus;

    Ref<SceneObject> productionContainer;
    Ref<TimerCollectDisplay> timeDisplay;
    Ref<SceneObject> spaceContainer;
    Ref<FleetRepairPanel> damagedContainer;
    Ref<SceneObject> readyContainer;
    /// Says whether the fleet can go out, or wants ships first.
    Ref<BaseTextDisplay> readyText;
    Ref<SceneObject> lockedContainer;

    const Shared<StationFleet>& Fleet() const { return fleet; }
    void Set(Shared<StationFleet> value);
    void UpdateState();

    bool IsFleetUnderRepair() const;
    /// Collects a finished build or repair, or pays to finish it.
    void CollectProduction();
    /// Inspects the place's ship, or offers to build one for it.
    void SelectShip(FleetShipItem& item);

protected:
    void OnEnable() override;
    void OnUpdate() override { UpdateState(); }

private:
    void ShowLevel();
    void ShowCondition();
    void ShowBoost();
    void ShowFormation();
    void Rename();
    void OpenFormations();

    Shared<StationFleet> fleet;
    // What the level and boost texts were built from. Every card checks them in every frame, and rebuilds them only
    // when they have changed.
    std::optional<std::pair<int /*exp*/, std::string /*language*/>> shownLevel;
    std::optional<std::pair<std::string /*item*/, std::string /*language*/>> shownBoost;
    std::int64_t shownBoostSecond = -1;
};

} // namespace Com::Brenmoor::Talvane::Windows::Fleets
