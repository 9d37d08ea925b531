/*
 * Decides whether one fleet may attack another by deriving a range of allowed strengths from the
 * target's. Fractions of the target's strength set both ends, and fixed limits then widen the
 * range for weak and strong targets.
 */
#include "model/regions/RegionBattleRestrictions.h"

#include "base/Numbers.h"
#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

namespace {

constexpr int HighestStrength = 999;

// A negative fraction lowers the strength. The saturating cast keeps a product too large for an
// `int` at the limit of the type.
int Shifted(int strength, float fraction) {
    const auto value = static_cast<float>(strength);
    return SaturatingCast(value + fraction * value);
}

} // namespace

RegionBattleRestrictions RegionBattleRestrictions::Read(const MessageDictionary& message) {
    return {
        .MinPercentDifferenceForAttackSmaller = message.Required<float>("mas"),
        .MinPercentDifferenceForAttackLarger = message.Required<float>("mal"),
        .MinStrengthLimit = message.Required<int>("minl"),
        .MaxStrengthLimit = message.Required<int>("maxl"),
    };
}

// With the default limits, a target of 40 gives 20, while a target of 100 gives 50, which is cut
// to 30.
int RegionBattleRestrictions::WeakestAttacker(int targetStrength) const {
    return Clamp(Shifted(targetStrength, -MinPercentDifferenceForAttackSmaller), 0, MinStrengthLimit);
}

// With the defaults, a target of 20 gives about 32, raised to 60; a target of 100 gives 160.
int RegionBattleRestrictions::StrongestAttacker(int targetStrength) const {
    return Clamp(Shifted(targetStrength, MinPercentDifferenceForAttackLarger), MaxStrengthLimit, HighestStrength);
}

bool RegionBattleRestrictions::CanAttack(int fleetStrength, int targetStrength) const {
    return WeakestAttacker(targetStrength) <= fleetStrength && fleetStrength <= StrongestAttacker(targetStrength);
}

} // namespace Com::Brenmoor::Talvane
