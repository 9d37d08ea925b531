/*
 * Turns a ship's figures into the texts, colours and CPU bar of a stats panel. Set reads the ship
 * afresh and keeps nothing of it, so it has to be called again after a change. Multipliers reach
 * GetBonusString directly or by way of AddByDamageType, and it sorts them into a good and a bad
 * text. The static helpers touch no widget, so other screens can use them without a panel.
 */
#include "windows/economy/ships/ShipyardStatsArea.h"

#include "base/Culture.h"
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

// The lines appear in this order. A label ends in a space because the value is appended straight
// after it.
constexpr std::pair<ShipEffect, const char*> EffectLines[] = {
    {ShipEffect::ArmorDamageAdditivePercent, "{T:Stat_ArmorDamage} "},
    {ShipEffect::ShieldDamageAdditivePercent, "{T:Stat_ShieldDamage} "},
    {ShipEffect::ShieldPenetrationAdditivePercent, "{T:Stat_ShieldPenetration} "},
    {ShipEffect::CriticalBattleships, "{T:Stat_BattleshipDamage} "},
    {ShipEffect::CriticalCorvettes, "{T:Stat_CorvetteDamage} "},
    {ShipEffect::CriticalDestroyers, "{T:Stat_DestroyerDamage} "},
    {ShipEffect::CriticalTitans, "{T:Stat_TitanDamage} "},
};

/// The labels of one figure: for all three kinds of damage together, then for impact, energy and explosive.
using KindLabels = std::array<const char*, 4>;

// The order after the first label must match that of `values` in AddByDamageType, which pairs them
// by index alone.
constexpr KindLabels DamageLabels{"{T:Stat_AllDamage} ", "{T:Stat_ImpactDamage} ", "{T:Stat_EnergyDamage} ",
                                  "{T:Stat_ExplosiveDamage} "};
constexpr KindLabels RangeLabels{"{T:Stat_DamageRange} ", "{T:Stat_ImpactRange} ", "{T:Stat_EnergyRange} ",
                                 "{T:Stat_ExplosiveRange} "};
constexpr KindLabels ResistanceLabels{"{T:Stat_DamageResistance} ", "{T:Stat_ImpactResistance} ",
                                      "{T:Stat_EnergyResistance} ", "{T:Stat_ExplosiveResistance} "};

/// One line where the three kinds of damage agree, and else one each.
void AddByDamageType(ShipyardStatsArea::StatsTexts& texts, const Ship& ship, DamageMultiplier multiplier,
                     const KindLabels& labels) {
    const std::array values{(ship.*multiplier)(DamageType::Impact), (ship.*multiplier)(DamageType::Energy),
                            (ship.*multiplier)(DamageType::Explosive)};
    // Multipliers of 1.1, 1.1 and 1.1 give one line of 110% under labels[0]. With 1.2, 1 and 1
    // they differ, and the impact line is the one that remains, since GetBonusString drops values
    // of about 1.
    if (ShipyardStatsArea::AreSame(values)) {
        ShipyardStatsArea::GetBonusString(labels[0], values[0], texts.positive, texts.negative);
        return;
    }
    for (std::size_t kind = 0; kind < values.size(); ++kind) {
        ShipyardStatsArea::GetBonusString(labels[kind + 1], values[kind], texts.positive, texts.negative);
    }
}

} // namespace

void ShipyardStatsArea::Set(const Ship& ship) {
    const int current = ship.CurrentCpu();
    const int most = ship.MaxCpu();
    // A limit of 0 would mean dividing by zero, so it shows a full bar instead. 45 of 60 gives
    // 0.75, and 70 of 60 is held at 1.
    cpuBar->value = most > 0 ? Clamp01(static_cast<float>(current) / static_cast<float>(most)) : 1;
    // Doubled braces come out as single ones, so 45 and 60 give {T:Stat_CpuOf|a:45|b:60}, a text
    // key with its two values.
    cpuStats->SetText(Format("{{T:Stat_CpuOf|a:{0}|b:{1}}}", current, most));
    // Over the limit the text pulses between white and red, caught at the moment of the last change.
    const float fade = current > most ? 1 - PingPong(Time::GameTime()) : 1;
    cpuStats->SetColor({1, fade, fade, 1});

    shipHealth->SetText("{T:Stat_ArmorCaps} " +
                        StringExtensions::SetColorTag(DisplayValue(ship.MaxHealth(), "N0"), Good));
    shipShield->SetText(
        "{T:Stat_ShieldCaps} " +
        StringExtensions::SetColorTag(
            DisplayFormat("{{T:Stat_PerSecond|a:{0:N0}|b:{1}}}", ship.MaxShield(), ship.ShieldGeneration()), Good));
    shipEnergy->SetText(
        "{T:Stat_EnergyCaps} " +
        StringExtensions::SetColorTag(
            Format("{{T:Stat_PerSecond|a:{0}|b:{1}}}", ship.MaxEnergy(), ship.EnergyGeneration()), Good));
    const StatsTexts bonuses = GetStatsString(ship);
    positiveStats->SetText(bonuses.positive);
    negativeStats->SetText(bonuses.negative);
    shipRating->SetText(DisplayValue(ship.RatingLevel(), "N0"));
}

ShipyardStatsArea::StatsTexts ShipyardStatsArea::GetStatsString(const Ship& ship) {
    StatsTexts texts;
    AddByDamageType(texts, ship, &Ship::DamageMulti, DamageLabels);
    // Repair is asked for on its own, as AddByDamageType covers impact, energy and explosive.
    GetBonusString("{T:Stat_RepairStrength} ", ship.DamageMulti(DamageType::Repair), texts.positive, texts.negative);
    AddByDamageType(texts, ship, &Ship::RangeMulti, RangeLabels);
    GetBonusString("{T:Stat_RepairRange} ", ship.RangeMulti(DamageType::Repair), texts.positive, texts.negative);
    AddByDamageType(texts, ship, &Ship::DamageResistence, ResistanceLabels);
    for (const auto& [effect, label] : EffectLines) {
        GetBonusString(label, ship.GetBonusesMulti(effect), texts.positive, texts.negative);
    }
    // GetBonusString ends its lines in a newline; trimming takes off the last one, and a text
    // without lines stays empty.
    return {Strings::Trim(texts.positive), Strings::Trim(texts.negative)};
}

void ShipyardStatsArea::GetBonusString(std::string_view label, float amount, std::string& positive,
                                       std::string& negative) {
    if (Approximately(amount, 1)) {
        return;
    }
    // A multiplier of 0.9 goes to the bad text as a red 90%, and 1.25 to the good one as a green
    // 125%: the whole multiplier is shown, not its difference from 1.
    const bool isPenalty = amount < 1;
    (isPenalty ? negative : positive) +=
        std::string(label) + StringExtensions::SetColorTag(Percent(amount), isPenalty ? Bad : Good) + "\n";
}

std::string ShipyardStatsArea::Percent(float amount) {
    return DisplayFormat("{0:N0}%", amount * 100);
}

bool ShipyardStatsArea::AreSame(std::span<const float> values) {
    // Values are compared with the first, not with one another. For an empty span the lambda does
    // not run, so front() is not called on it.
    return std::ranges::all_of(values, [&](float value) { return Approximately(value, values.front()); });
}

} // namespace Com::Brenmoor::Talvane::Windows
