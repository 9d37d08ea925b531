#pragma once

#include "engine/scene/Component.h"

#include <span>

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class SpriteProgressBar;
struct Ship;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows {

/// A ship's CPU use, armour, shield, energy and strength, and its bonuses put into words: the good ones and the bad.
class ShipyardStatsArea : public Component {
public:
    /// One line a bonus.
    struct StatsTexts {
        std::string positive;
        std::string negative;
    };

    Ref<SpriteProgressBar> cpuBar;
    Ref<BaseTextDisplay> cpuStats;
    Ref<BaseTextDisplay> shipHealth;
    Ref<BaseTextDisplay> shipShield;
    Ref<BaseTextDisplay> shipEnergy;
    Ref<BaseTextDisplay> positiveStats;
    Ref<BaseTextDisplay> negativeStats;
    Ref<BaseTextDisplay> shipRating;

    void Set(const Ship& ship);

    static StatsTexts GetStatsString(const Ship& ship);
    /// Adds one line to the good or the bad text; one that is about 1 changes nothing, and below 1 is bad.
    static void GetBonusString(std::string_view label, float amount, std::string& positive, std::string& negative);
    /// 1.25 is "125%".
    static std::string Percent(float amount);
    /// Whether every value is about the first. Fewer than two always are.
    static bool AreSame(std::span<const float> values);
};

} // namespace Com::Brenmoor::Talvane::Windows
