#pragma once

#include "battle/hud/HardpointBar.h"
#include "battle/orders/IBattleInteraction.h"

namespace Com::Brenmoor::Talvane::Battles {

class GameWindow;

/// Answers the buttons of the hardpoint bar, and is the mode in which an ability is aimed: the ships that it could hit
/// are marked, and a tap on one fires it. Only the range is checked before the order goes out; the server is the judge.
class AbilityInteractionManager final : public Component, public IBattleInteraction {
public:
    Ref<HardpointBar> hardpoints;
    Ref<GameWindow> gameWindow;

    void TapUp(Vector2 position, const Ref<EntityVisual>& entity) override;
    void Refresh() override;

    /// No ability is aimed any longer.
    void ClearSelection();

protected:
    void OnEnable() override;
    void OnDisable() override { ClearSelection(); }

private:
    void Hardpoints_OnHardPointClicked(int index, bool wasDoubleTap);
    void Hardpoints_OnSubsystemClicked();

    /// The selected ship, unless it is destroyed.
    Ref<EntityVisual> ActingShip() const;
    Ref<EntityVisual> DefaultTarget(const EntityVisual& ship) const;
    void Aim(EntityVisual& ship, int index, float range);
    void CheckOverlays(const EntityVisual& ship) const;
    void TryFireAbility(const Ref<EntityVisual>& target, int abilityIndex, bool rangeCheck);
    void ChangeToGeneralMode();

    int selectedHardpoint = HardpointBar::NoHardpoint;
};

} // namespace Com::Brenmoor::Talvane::Battles
