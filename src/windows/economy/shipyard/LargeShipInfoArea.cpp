/*
 * Shows a ship with the figures it has and, in green, what another version of it would gain.
 * SetShip loads the model and description of the old ship, takes its lines from CompareLines and
 * deals them out over the text columns. CompareLines touches no widget and formats its figures
 * with the Compared helpers. Both ships need a definition, as it is dereferenced.
 */
#include "windows/economy/shipyard/LargeShipInfoArea.h"

#include "base/Culture.h"
#include "base/Numbers.h"
#include "model/ColorPallet.h"
#include "model/codex/ShipDefinition.h"
#include "model/ships/Ship.h"
#include "ui/text/BaseTextDisplay.h"
#include "windows/economy/ships/ShipyardStatsArea.h"
#include "windows/economy/shipyard/ShipyardModelArea.h"

#include <array>

namespace Com::Brenmoor::Talvane::Windows::Shipyard {
namespace {

// A gain is added when the new value is higher: 5 and 7 give 5 +2. For an equal or lower value the
// old figure stands alone, so a loss is not shown.
std::string Compared(int oldValue, int newValue) {
    const std::string gain = newValue > oldValue ? " +" + DisplayValue(newValue - oldValue, "N0") : "";
    return DisplayValue(oldValue, "N0") + ColorPallet::SetColorTag(gain, ColorPallet::FormAccepted);
}

// Chosen by the argument type, so float figures get one decimal: 2.5 and 3 give 2.5 +0.5.
std::string Compared(float oldValue, float newValue) {
    const std::string gain = newValue > oldValue ? " +" + DisplayValue(newValue - oldValue, "N1") : "";
    return DisplayValue(oldValue, "N1") + ColorPallet::SetColorTag(gain, ColorPallet::FormAccepted);
}

// Both values are multipliers, and the gain is in percentage points: 1.1 and 1.25 give 110% +15%.
std::string ComparedPercent(float oldValue, float newValue) {
    const std::string gain = newValue > oldValue ? " +" + DisplayValue((newValue - oldValue) * 100, "N0") + "%" : "";
    return DisplayValue(oldValue * 100, "N0") + "%" + ColorPallet::SetColorTag(gain, ColorPallet::FormAccepted);
}

} // namespace

std::vector<std::string> LargeShipInfoArea::CompareLines(const Ship& oldShip, const Ship& newShip) {
    const ShipDefinition& oldHull = *oldShip.Definition();
    const ShipDefinition& newHull = *newShip.Definition();
    // These twelve lines are there for any pair of ships. Rigging is a flag turned into 0 or 1, so
    // a hull that gains it reads 0 +1.
    std::vector<std::string> lines{
        "{T:Stat_Shield} " + Compared(oldShip.MaxShield(), newShip.MaxShield()),
        "{T:Stat_ShieldPerSecond} " + Compared(oldShip.ShieldGeneration(), newShip.ShieldGeneration()),
        "{T:Stat_Armor} " + Compared(oldShip.MaxHealth(), newShip.MaxHealth()),
        "{T:Stat_Weapons} " + Compared(oldShip.MaxWeaponHardpoints(), newShip.MaxWeaponHardpoints()),
        "{T:Stat_Fittings} " + Compared(oldShip.MaxFittingHardpoints(), newShip.MaxFittingHardpoints()),
        "{T:Stat_Rigging} " + Compared(int{oldHull.hasRigging}, int{newHull.hasRigging}),
        "{T:Stat_Cells} " + Compared(oldHull.cellHardpoints, newHull.cellHardpoints),
        "{T:Stat_Cpu} " + Compared(oldShip.MaxCpu(), newShip.MaxCpu()),
        "{T:Stat_Energy} " + Compared(oldShip.MaxEnergy(), newShip.MaxEnergy()),
        "{T:Stat_EnergyPerSecond} " + Compared(oldShip.EnergyGeneration(), newShip.EnergyGeneration()),
        "{T:Stat_SpeedMove} " + Compared(oldShip.BattleMovementSpeed(), newShip.BattleMovementSpeed()),
        "{T:Stat_SpeedTurn} " + Compared(oldShip.BattleRotationSpeed(), newShip.BattleRotationSpeed()),
    };
    struct Kind {
        DamageType type;
        const char* range;
        const char* damage;
    };
    constexpr std::array kinds{
        Kind{DamageType::Impact, "{T:Stat_ImpactRange} ", "{T:Stat_ImpactDamage} "},
        Kind{DamageType::Energy, "{T:Stat_EnergyRange} ", "{T:Stat_EnergyDamage} "},
        Kind{DamageType::Explosive, "{T:Stat_ExplosiveRange} ", "{T:Stat_ExplosiveDamage} "},
        Kind{DamageType::Repair, "{T:Stat_RepairRange} ", "{T:Stat_RepairStrength} "},
    };
    // Multipliers that stay at 1 on both hulls say nothing.
    const auto addMultiplier = [&](const std::string& label, float oldValue, float newValue) {
        // With 1.1 on both ships the added 1 makes the three values differ, so the line stays and
        // reads 110%.
        if (!ShipyardStatsArea::AreSame(std::array{oldValue, newValue, 1.0F})) {
            lines.push_back(label + ComparedPercent(oldValue, newValue));
        }
    };
    for (const Kind& kind : kinds) {
        addMultiplier(kind.range, oldShip.RangeMulti(kind.type), newShip.RangeMulti(kind.type));
    }
    // A loop of its own, so that the damage lines follow the range lines instead of alternating
    // with them.
    for (const Kind& kind : kinds) {
        addMultiplier(kind.damage, oldShip.DamageMulti(kind.type), newShip.DamageMulti(kind.type));
    }
    return lines;
}

void LargeShipInfoArea::SetShip(const Ship& oldShip, const Ship& newShip) {
    shipArea->LoadShip(oldShip);
    description->SetText(oldShip.Definition()->description);
    std::vector<std::string> columns(statsText.size());
    const std::vector<std::string> lines = CompareLines(oldShip, newShip);
    for (std::size_t line = 0; line < lines.size() && !columns.empty(); ++line) {
        std::string& column = columns[line % columns.size()];
        column += (column.empty() ? "" : "\n") + lines[line];
    }
    for (std::size_t column = 0; column < columns.size(); ++column) {
        statsText[column]->SetText(columns[column]);
    }
}

} // namespace Com::Brenmoor::Talvane::Windows::Shipyard
