/*
 * Checks that a hull's bonuses come out as two translatable texts, gains in one and penalties in
 * the other.
 */
#include "windows/economy/ships/ShipyardStatsArea.h"

#include "support/model/SampleStationTest.h"
#include "ui/text/Translation.h"

namespace Com::Brenmoor::Talvane::Windows {

using ShipBonuses = SampleStationTest;

TEST_F(ShipBonuses, EqualKindsShareALineAndPenaltiesStandApart) {
    const Shared<ShipDefinition> hull = codex->shipDefinitions.begin()->second;
    // The hull's own bonuses would add lines to the exact texts below. The stored numbers are
    // offsets from 100, so 20 shows as 120% and -10 as 90%.
    hull->bonuses.Clear();
    hull->bonuses.Set(ShipEffect::DamageBoostPercent, 20);
    hull->bonuses.Set(ShipEffect::RangeBoostEnergyPercent, -10);
    hull->bonuses.Set(ShipEffect::CriticalTitans, 5);

    const auto [positive, negative] = ShipyardStatsArea::GetStatsString({.hull = hull->_id});
    EXPECT_EQ(Translation::TranslateString(positive, std::optional<std::string>("EN"), {}),
              "All Damage: <color=#00AA00>120%</color>\nTitan Damage: <color=#00AA00>105%</color>");
    EXPECT_EQ(Translation::TranslateString(negative, std::optional<std::string>("EN"), {}),
              "Energy Range: <color=#AA0000>90%</color>");
    // The same text can be translated again because it still holds keys, not words.
    EXPECT_EQ(Translation::TranslateString(negative, std::optional<std::string>("ES"), {}),
              "Alcance de energía: <color=#AA0000>90%</color>");
}

} // namespace Com::Brenmoor::Talvane::Windows
