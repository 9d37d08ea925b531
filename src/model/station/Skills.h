#pragma once

#include "base/OrderedMap.h"
#include "model/station/SkillType.h"
#include "net/messaging/MessageFwd.h"

namespace Com::Brenmoor::Talvane {

/// The level of each of a player's skills. Bonuses are in hundredths of a percent.
class Skills : public OrderedMap<SkillType, int> {
public:
    static Skills Read(const MessageList& list);

    /// What the step up from `level` adds.
    static int Bonus(SkillType skillType, int level);

    int GetLevel(SkillType skillType) const;
    /// The bonus of all levels held. A positive `levelOffset` previews further levels.
    int GetValue(SkillType skillType, int levelOffset = 0) const;
    /// `GetValue` as a multiplier: 440 gives 1.044.
    float GetMulti(SkillType skillType, int levelOffset = 0) const;
};

} // namespace Com::Brenmoor::Talvane
