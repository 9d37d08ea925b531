#pragma once

#include "base/Flags.h"

#include <cstdint>

namespace Com::Brenmoor::Talvane {

/// The fields and abilities that act on a battle entity, as a set of flags.
NAMED_ENUM(StatusEffect, std::int64_t, None = 0, ShieldGenerator = 1, SapField = 2, NebulaCloud = 4, GasPocket = 8,
           EmpStorm = 16, DustCloud = 32, ECM = 64, Stealth = 128, Ageis = 256, Bastion = 512, TargetRelay = 1024,
           TurkeyDinner = 2048);
FLAG_OPERATORS(StatusEffect);

} // namespace Com::Brenmoor::Talvane
