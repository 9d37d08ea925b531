#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {
struct Ship;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows {

/// Puts a ship's bonuses into words.
class ShipyardStatsArea {
public:
    /// One line a bonus.
    struct StatsTexts {
        std::string positive;
        std::string negative;
    };

    static StatsTexts GetStatsString(const Ship& ship);
    /// 1.25 is "125%".
    static std::string Percent(float amount);
};

} // namespace Com::Brenmoor::Talvane::Windows
