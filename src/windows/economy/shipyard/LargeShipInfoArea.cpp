#include "windows/economy/shipyard/LargeShipInfoArea.h"

#include "base/Format.h"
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

std::string Compared(int oldValue, int newValue) {
    const std::string gain = newValue > oldValue ? " +" + FormatValue(newValue - oldValue, "N0") : "";
    return FormatValue(oldValue, "N0") + ColorPallet::SetColorTag(gain, ColorPallet::FormAccepted);
}

std::string Compared(float oldValue, float newValue) {
    const std::string gain = newValue > oldValue ? " +" + FormatValue(newValue - oldValue, "N1") : "";
    return FormatValue(oldValue, "N1") + ColorPallet::SetColorTag(gain, ColorPallet::FormAccepted);
}

std::string ComparedPercent(float oldValue, float newValue) {
    const std::string gain = newValue > oldValue ? " +" + FormatValue((newValue - oldValue) * 100, "N0") + "%" : "";
    return FormatValue(oldValue * 100, "N0") + "%" + ColorPallet::SetColorTag(gain, ColorPallet::FormAccepted);
}

} // namespace

std::vector<std::string> LargeShipInfoArea::CompareLines(const Ship& oldShip, const Ship& newShip) {
    const ShipDefinition& oldHull = *oldShip.Definition();
    const ShipDefinition& newHull = *newShip.Definition();
    std::vector<std::string> lines{
        "Shield: " + Compared(oldShip.MaxShield(), newShip.MaxShield()),
        "Shield/Sec: " + Compared(oldShip.ShieldGeneration(), newShip.ShieldGeneration()),
        "Armor: " + Compared(oldShip.MaxHealth(), newShip.MaxHealth()),
        "Weapons: " + Compared(oldShip.MaxWeaponHardpoints(), newShip.MaxWeaponHardpoints()),
        "Fittings: " + Compared(oldShip.MaxFittingHardpoints(), newShip.MaxFittingHardpoints()),
        "Rigging: " + Compared(int{oldHull.hasRigging}, int{newHull.hasRigging}),
        "Cells: " + Compared(oldHull.cellHardpoints, newHull.cellHardpoints),
        "CPU: " + Compared(oldShip.MaxCpu(), newShip.MaxCpu()),
        "Energy: " + Compared(oldShip.MaxEnergy(), newShip.MaxEnergy()),
        "Energy/Sec: " + Compared(oldShip.EnergyGeneration(), newShip.EnergyGeneration()),
        "Speed/Move: " + Compared(oldShip.BattleMovementSpeed(), newShip.BattleMovementSpeed()),
        "Speed/Turn: " + Compared(oldShip.BattleRotationSpeed(), newShip.BattleRotationSpeed()),
    };
    constexpr std::array kinds{
        std::pair{DamageType::Impact, "Impact"},
        std::pair{DamageType::Energy, "Energy"},
        std::pair{DamageType::Explosive, "Explosive"},
        std::pair{DamageType::Repair, "Repair"},
    };
    // Multipliers that stay at 1 on both hulls say nothing.
    const auto addMultiplier = [&](const std::string& label, float oldValue, float newValue) {
        if (!ShipyardStatsArea::AreSame(std::array{oldValue, newValue, 1.0F})) {
            lines.push_back(label + ComparedPercent(oldValue, newValue));
        }
    };
    for (const auto& [type, name] : kinds) {
        addMultiplier(Format("{0} Range: ", name), oldShip.RangeMulti(type), newShip.RangeMulti(type));
    }
    for (const auto& [type, name] : kinds) {
        const std::string label = type == DamageType::Repair ? "Repair Strength: " : Format("{0} Damage: ", name);
        addMultiplier(label, oldShip.DamageMulti(type), newShip.DamageMulti(type));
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
