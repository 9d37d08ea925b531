#pragma once

#include "model/station/LevelTable.h"

namespace Com::Brenmoor::Talvane {

/// The level that a player has claimed in each achievement.
using Achievements = LevelTable;

} // namespace Com::Brenmoor::Talvane
