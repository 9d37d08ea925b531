#include "windows/economy/ships/ShipyardStatsArea.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "base/Waves.h"
#include "engine/scene/Time.h"
#include "model/ships/Ship.h"
#include "ui/controls/ProgressBars.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/StringExtensions.h"

#include <array>

namespace Com::Brenmoor::Talvane::Windows {
namespace {

using DamageMultiplier = float (Ship::*)(DamageType) const;

constexpr const char* Good = "#00AA00";
constexpr const char* Bad = "#AA0000";

constexpr std::pair<ShipEffect, const char*> EffectLines[] = {
    {ShipEffect::ArmorDamageAdditivePercent, "Armor Damage: "},
    {ShipEffect::ShieldDamageAdditivePercent, "Shield Damage: "},
    {ShipEffect::ShieldPenetrationAdditivePercent, "Shield Penetration: "},
    {ShipEffect::CriticalBattleships, "Battleship Damage: "},
    {ShipEffect::CriticalCorvettes, "Corvette Damage: "},
    {ShipEffect::CriticalDestroyers, "Destroyer Damage: "},
    {ShipEffect::CriticalTitans, "Titan Damage: "},
};

/// One line where the three kinds of damage agree, and else one each.
void AddByDamageType(ShipyardStatsArea::StatsTexts& texts, const Ship& ship, DamageMultiplier multiplier,
                     const char* together, const char* noun) {
    const std::array values{(ship.*multiplier)(DamageType::Impact), (ship.*multiplier)(DamageType::Energy),
                            (ship.*multiplier)(DamageType::Explosive)};
    if (ShipyardStatsArea::AreSame(values)) {
        ShipyardStatsArea::GetBonusString(together, values[0], texts.positive, texts.negative);
        return;
    }
    constexpr std::array kinds{"Impact", "Energy", "Explosive"};
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
        ShipyardStatsArea::GetBonusString(Format("{0} {1}: ", kinds[kind], noun), values[kind], texts.positive,
                                          texts.negative);
    }
}

} // namespace

void ShipyardStatsArea::Set(const Ship& ship) {
    const int current = ship.CurrentCpu();
    const int most = ship.MaxCpu();
    cpuBar->value = most > 0 ? Clamp01(static_cast<float>(current) / static_cast<float>(most)) : 1;
    cpuStats->SetText(Format("CPU: {0}/{1}", current, most));
    // Over the limit the text pulses between white and red, caught at the moment of the last change.
    const float fade = current > most ? 1 - PingPong(Time::GameTime()) : 1;
    cpuStats->SetColor({1, fade, fade, 1});

    shipHealth->SetText("ARMOR: " + StringExtensions::SetColorTag(FormatValue(ship.MaxHealth(), "N0"), Good));
    shipShield->SetText("SHIELD: " + StringExtensions::SetColorTag(
                                         Format("{0:N0} +{1}/sec", ship.MaxShield(), ship.ShieldGeneration()), Good));
    shipEnergy->SetText("ENERGY: " + StringExtensions::SetColorTag(
                                         Format("{0} +{1}/sec", ship.MaxEnergy(), ship.EnergyGeneration()), Good));
    const StatsTexts bonuses = GetStatsString(ship);
    positiveStats->SetText(bonuses.positive);
    negativeStats->SetText(bonuses.negative);
    shipRating->SetText(FormatValue(ship.RatingLevel(), "N0"));
}

ShipyardStatsArea::StatsTexts ShipyardStatsArea::GetStatsString(const Ship& ship) {
    StatsTexts texts;
    AddByDamageType(texts, ship, &Ship::DamageMulti, "All Damage: ", "Damage");
    GetBonusString("Repair Strength: ", ship.DamageMulti(DamageType::Repair), texts.positive, texts.negative);
    AddByDamageType(texts, ship, &Ship::RangeMulti, "Damage Range: ", "Range");
    GetBonusString("Repair Range: ", ship.RangeMulti(DamageType::Repair), texts.positive, texts.negative);
    AddByDamageType(texts, ship, &Ship::DamageResistence, "Damage Resistance: ", "Resistance");
    for (const auto& [effect, label] : EffectLines) {
        GetBonusString(label, ship.GetBonusesMulti(effect), texts.positive, texts.negative);
    }
    return {Strings::Trim(texts.positive), Strings::Trim(texts.negative)};
}

void ShipyardStatsArea::GetBonusString(std::string_view label, float amount, std::string& positive,
                                       std::string& negative) {
    if (Approximately(amount, 1)) {
        return;
    }
    const bool isPenalty = amount < 1;
    (isPenalty ? negative : positive) +=
        std::string(label) + StringExtensions::SetColorTag(Percent(amount), isPenalty ? Bad : Good) + "\n";
}

std::string ShipyardStatsArea::Percent(float amount) {
    return Format("{0:N0}%", amount * 100);
}

bool ShipyardStatsArea::AreSame(std::span<const float> values) {
    return std::ranges::all_of(values, [&](float value) { return Approximately(value, values.front()); });
}

} // namespace Com::Brenmoor::Talvane::Windows
