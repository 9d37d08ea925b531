/*
 * Turns a fleet's total experience into a level, the bounds of that level and skill points.
 * FleetProgress does the work: below MaxFleetLevel it asks the experience curve, and from there on
 * each further level takes the same MaxFleetOverExp. The other static methods build on its result,
 * so they need `instance` to be set.
 */
#include "model/codex/CodexDefinition.h"

#include "base/Numbers.h"
#include "model/Exp.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane {

namespace {

constexpr int LevelsPerSkillPoint = 10;

} // namespace

FleetLevelProgress CodexDefinition::FleetProgress(int exp) {
    const int level = Exp::FleetExpToLevel(exp);
    const int maxLevel = instance->MaxFleetLevel;
    if (level < maxLevel) {
        return {level, Exp::FleetLevelToExp(level), Exp::FleetLevelToExp(level + 1)};
    }

    const int base = Exp::FleetLevelToExp(maxLevel);
    // With base 1000 and step 200, 1450 experience gives over 2, so the level starts at 1400 and
    // ends at 1600. A zero step gives no further levels and an empty span, which
    // ActualFleetLevelProgress reports as full.
    const int step = instance->MaxFleetOverExp;
    // Divided in 64 bits, where no pair of ints can trap.
    const int over = step == 0 ? 0 : static_cast<int>((std::int64_t{exp} - base) / step);
    return {maxLevel + over, base + step * over, base + step * (over + 1)};
}

int CodexDefinition::ActualFleetLevel(int exp) {
    return FleetProgress(exp).level;
}

float CodexDefinition::ActualFleetLevelProgress(int exp) {
    const FleetLevelProgress progress = FleetProgress(exp);
    const int span = progress.nextExp - progress.startExp;
    return span == 0 ? 1 : static_cast<float>(exp - progress.startExp) / static_cast<float>(span);
}

int CodexDefinition::ActualFleetSkillPoints(int exp) {
    const int level = ActualFleetLevel(exp);
    const int curveLevel = std::min(level, instance->MaxFleetLevel);
    // With MaxFleetLevel 50, level 53 gives 51 / 10, cut to 5, plus 3 for the levels beyond.
    const float curvePoints = static_cast<float>(curveLevel + 1) / static_cast<float>(LevelsPerSkillPoint);
    return SaturatingCast<int>(curvePoints) + (level - curveLevel);
}

Shared<FleetLevelDefinition> CodexDefinition::GetFleetLevelBonuses(int level) const {
    // An empty table makes this -1, and at() then throws, as it does for a negative level.
    const int lastLevel = static_cast<int>(fleetLevelDefinitions.size()) - 1;
    return fleetLevelDefinitions.at(std::min(level, lastLevel));
}

} // namespace Com::Brenmoor::Talvane
