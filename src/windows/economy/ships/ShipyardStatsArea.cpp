#include "windows/economy/ships/ShipyardStatsArea.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "model/ships/Ship.h"
#include "ui/text/StringExtensions.h"

namespace Com::Brenmoor::Talvane::Windows {
namespace {

using StatsTexts = ShipyardStatsArea::StatsTexts;
using DamageMultiplier = float (Ship::*)(DamageType) const;

constexpr std::pair<ShipEffect, const char*> EffectLines[] = {
    {ShipEffect::ArmorDamageAdditivePercent, "Armor Damage"},
    {ShipEffect::ShieldDamageAdditivePercent, "Shield Damage"},
    {ShipEffect::ShieldPenetrationAdditivePercent, "Shield Penetration"},
    {ShipEffect::CriticalBattleships, "Battleship Damage"},
    {ShipEffect::CriticalCorvettes, "Corvette Damage"},
    {ShipEffect::CriticalDestroyers, "Destroyer Damage"},
    {ShipEffect::CriticalTitans, "Titan Damage"},
};

void AddLine(StatsTexts& texts, std::string_view label, float amount) {
    if (Approximately(amount, 1)) {
        return;
    }
    const bool isPenalty = amount < 1;
    const std::string percent =
        StringExtensions::SetColorTag(ShipyardStatsArea::Percent(amount), isPenalty ? "#AA0000" : "#00AA00");
    (isPenalty ? texts.negative : texts.positive) += Format("{0}: {1}\n", label, percent);
}

/// One line where the three kinds of damage agree, and else one each.
void AddByDamageType(StatsTexts& texts, const Ship& ship, DamageMultiplier multiplier, const char* together,
                     const char* noun) {
    const float impact = (ship.*multiplier)(DamageType::Impact);
    const float energy = (ship.*multiplier)(DamageType::Energy);
    const float explosive = (ship.*multiplier)(DamageType::Explosive);
    if (Approximately(impact, energy) && Approximately(impact, explosive)) {
        AddLine(texts, together, impact);
        return;
    }
    AddLine(texts, Format("Impact {0}", noun), impact);
    AddLine(texts, Format("Energy {0}", noun), energy);
    AddLine(texts, Format("Explosive {0}", noun), explosive);
}

} // namespace

StatsTexts ShipyardStatsArea::GetStatsString(const Ship& ship) {
    StatsTexts texts;
    AddByDamageType(texts, ship, &Ship::DamageMulti, "All Damage", "Damage");
    AddLine(texts, "Repair Strength", ship.DamageMulti(DamageType::Repair));
    AddByDamageType(texts, ship, &Ship::RangeMulti, "Damage Range", "Range");
    AddLine(texts, "Repair Range", ship.RangeMulti(DamageType::Repair));
    AddByDamageType(texts, ship, &Ship::DamageResistence, "Damage Resistance", "Resistance");
    for (const auto& [effect, label] : EffectLines) {
        AddLine(texts, label, ship.GetBonusesMulti(effect));
    }
    return {Strings::Trim(texts.positive), Strings::Trim(texts.negative)};
}

std::string ShipyardStatsArea::Percent(float amount) {
    return Format("{0:N0}%", amount * 100);
}

} // namespace Com::Brenmoor::Talvane::Windows
