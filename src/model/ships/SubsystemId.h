#pragma once

#include "base/EnumNames.h"

#include <cstdint>

namespace Com::Brenmoor::Talvane {

/// Every subsystem. The names matter: a subsystem's category, type and quality are read from them.
NAMED_ENUM(SubsystemId, std::uint16_t, Corvette_Utility_Normal = 0, Corvette_Utility_Good, Corvette_Utility_Excellent,
           Corvette_Utility_Masterpiece, Corvette_Utility_Legendary, Corvette_ECM_Normal = 10, Corvette_ECM_Good,
           Corvette_ECM_Excellent, Corvette_ECM_Masterpiece, Corvette_ECM_Legendary, Destroyer_Utility_Normal = 20,
           Destroyer_Utility_Good, Destroyer_Utility_Excellent, Destroyer_Utility_Masterpiece,
           Destroyer_Utility_Legendary, Destroyer_HopDrive_Normal = 30, Destroyer_HopDrive_Good,
           Destroyer_HopDrive_Excellent, Destroyer_HopDrive_Masterpiece, Destroyer_HopDrive_Legendary,
           Destroyer_Stealth_Normal = 40, Destroyer_Stealth_Good, Destroyer_Stealth_Excellent,
           Destroyer_Stealth_Masterpiece, Destroyer_Stealth_Legendary, Battleship_Utility_Normal = 50,
           Battleship_Utility_Good, Battleship_Utility_Excellent, Battleship_Utility_Masterpiece,
           Battleship_Utility_Legendary, Battleship_TargetRelay_Normal = 60, Battleship_TargetRelay_Good,
           Battleship_TargetRelay_Excellent, Battleship_TargetRelay_Masterpiece, Battleship_TargetRelay_Legendary,
           Battleship_Bastion_Normal = 70, Battleship_Bastion_Good, Battleship_Bastion_Excellent,
           Battleship_Bastion_Masterpiece, Battleship_Bastion_Legendary, Titan_Utility_Normal = 80, Titan_Utility_Good,
           Titan_Utility_Excellent, Titan_Utility_Masterpiece, Titan_Utility_Legendary, Titan_FighterBay_Normal = 90,
           Titan_FighterBay_Good, Titan_FighterBay_Excellent, Titan_FighterBay_Masterpiece, Titan_FighterBay_Legendary,
           Titan_Ageis_Normal = 100, Titan_Ageis_Good, Titan_Ageis_Excellent, Titan_Ageis_Masterpiece,
           Titan_Ageis_Legendary, Battleship_Bastion_Auras_Unique = 1001, Battleship_TargetRelay_Spike_Unique,
           Destroyer_Utility_Trinket_Unique, Destroyer_Utility_Vamp_Unique, Battleship_TargetRelay_Battery_Unique,
           Titan_Utility_Podric_Unique, Battleship_TurkeyDinner_Unique);

} // namespace Com::Brenmoor::Talvane
