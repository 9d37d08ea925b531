#pragma once

#include "model/ships/Ship.h"
#include "ui/text/BaseTextDisplay.h"

namespace Com::Brenmoor::Talvane::Startup {

/// Red up to a quarter of a ship's health in percent, yellow up to a half, and white above.
Color HealthColor(int health);

/// A ship in one line: its hull, and its health, which blinks once it is low.
class TinyFleetItem final : public Component {
public:
    Ref<BaseTextDisplay> nameText;
    Ref<BaseTextDisplay> repairText;

    void Set(const Ship& ship);

protected:
    void OnUpdate() override { Blink(); }

private:
    void Blink();

    /// The health in percent.
    int repair = 100;
};

} // namespace Com::Brenmoor::Talvane::Startup
