#pragma once

#include "battle/hud/HardpointDisplay.h"

namespace Com::Brenmoor::Talvane {
class InputElement;
struct BattleEntityData;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Battles {

class EntityVisual;

/// The abilities and the subsystem of one ship, as buttons. The digit keys press the abilities too. The bar only
/// reports presses; it orders nothing itself.
class HardpointBar final : public Component {
public:
    static constexpr int NoHardpoint = -1;

    /// The index of the ability, and whether it was a double tap.
    Event<int, bool> OnHardPointClicked;
    Event<> OnSubsystemClicked;

    /// Each shows the ability of its own index.
    std::vector<Ref<HardpointDisplay>> pips;
    Ref<InputElement> subsystemButton;
    Ref<SceneObject> subsystemActiveState;
    Ref<Picture> subsystemIcon;
    Ref<Picture> subsystemFrame;
    std::vector<Ref<Picture>> subsystemCharge;

    void Set(const Ref<EntityVisual>& ship);
    /// Marks the ability that is being aimed.
    void Highlight(int index);
    /// Marks the ability that the ship has pending.
    void Fire();

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void Refresh();
    void ShowSubsystemIcon();
    void UpdateSubsystem(const BattleEntityData& ship);
    void UpdateAbilities(const BattleEntityData& ship);
    void ReadKeys();

    Ref<EntityVisual> entity;
};

} // namespace Com::Brenmoor::Talvane::Battles
