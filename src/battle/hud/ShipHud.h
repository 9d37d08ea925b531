#pragma once

#include "battle/hud/HardpointBar.h"

namespace Com::Brenmoor::Talvane::Battles {

/// A ship's energy, as a bar and in figures.
class APBar final : public Component {
public:
    /// Stretched inside its track.
    Ref<Picture> bar;
    Ref<BaseTextDisplay> energyText;

    void Set(int energy, int maxEnergy);
};

/// The controls of the selected ship: its energy, and what it can spend that on.
class ShipHud final : public Component {
public:
    Ref<APBar> apBar;
    Ref<HardpointBar> hardpoints;

    void Set(const Ref<EntityVisual>& ship);

protected:
    void OnUpdate() override { Refresh(); }

private:
    void Refresh();

    Ref<EntityVisual> entity;
};

} // namespace Com::Brenmoor::Talvane::Battles
