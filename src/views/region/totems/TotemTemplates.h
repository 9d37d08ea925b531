#pragma once

#include "ui/kit/Node.h"

namespace Com::Brenmoor::Talvane::Regions {

class BattleJoinPanel;

/// The hidden join panel, on a screen of its own.
Kit::Node BattleJoinScreen(Ref<BattleJoinPanel>& panel);

void RegisterTotems();

} // namespace Com::Brenmoor::Talvane::Regions
