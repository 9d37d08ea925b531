#pragma once

#include "tutorials/TutorialBehaviour.h"

namespace Com::Brenmoor::Talvane {

/// Explains the battle screen in the player's first battle.
class BattleTutorial final : public TutorialBehaviour {};

} // namespace Com::Brenmoor::Talvane
