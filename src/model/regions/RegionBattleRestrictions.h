#pragma once

#include "net/messaging/MessageFwd.h"

namespace Com::Brenmoor::Talvane {

/// How far apart in strength two fleets may be for one to attack the other.
struct RegionBattleRestrictions {
    /// The fractions of the target's strength by which the attacker may be weaker and stronger.
    float MinPercentDifferenceForAttackSmaller = 0.5F;
    float MinPercentDifferenceForAttackLarger = 0.6F;
    /// The range of strengths allowed never begins above the first limit, nor ends below the second.
    int MinStrengthLimit = 30;
    int MaxStrengthLimit = 60;

    static RegionBattleRestrictions Read(const MessageDictionary& message);

    int WeakestAttacker(int targetStrength) const;
    int StrongestAttacker(int targetStrength) const;
    bool CanAttack(int fleetStrength, int targetStrength) const;
};

} // namespace Com::Brenmoor::Talvane
