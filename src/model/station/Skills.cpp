/*
 * Reads skill levels from a flat list and turns them into bonuses in hundredths of a percent.
 * `GetMulti` builds on `GetValue`, which splits the levels at `FullBonusLevels` and prices both
 * parts through `Bonus`.
 */
#include "model/station/Skills.h"

#include "model/Percent.h"
#include "net/messaging/MessageDictionary.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane {

namespace {

/// Levels beyond these are worth half as much.
constexpr int FullBonusLevels = 10;

int FullBonus(SkillType skillType) {
    using enum SkillType;
    switch (skillType) {
    case AllRange:
        return 20;
    case AllDamage:
    case EnergyRange:
    case ExplosiveRange:
    case ImpactRange:
    case RepairRange:
        return 40;
    case EnergyDamage:
    case ExplosiveDamage:
    case ImpactDamage:
    case RepairStrength:
    case SectorMiningSkill:
    case SectorSalvageSkill:
    case SectorBombardmentSkill:
        return 50;
    default:
        return 100;
    }
}

} // namespace

Skills Skills::Read(const MessageList& list) {
    Skills skills;
    // The list alternates skill and level, hence the step of two.
    for (int index = 0; index < list.Count(); index += 2) {
        skills[list.Required<SkillType>(index)] = list.Required<int>(index + 1);
    }
    return skills;
}

int Skills::Bonus(SkillType skillType, int level) {
    // `level` is the one held before the step, so the step from 9 to 10 is the last at the full
    // bonus.
    return level < FullBonusLevels ? FullBonus(skillType) : FullBonus(skillType) / 2;
}

int Skills::GetLevel(SkillType skillType) const {
    return ValueOr(skillType);
}

int Skills::GetValue(SkillType skillType, int levelOffset) const {
    // Held at 0 or above, so that a negative offset cannot turn the bonus negative.
    const int levels = std::max(GetLevel(skillType) + levelOffset, 0);
    const int fullLevels = std::min(levels, FullBonusLevels);
    // `EnergyDamage` at level 12 gives 10 * 50 + 2 * 25 = 550.
    return fullLevels * Bonus(skillType, 0) + (levels - fullLevels) * Bonus(skillType, FullBonusLevels);
}

float Skills::GetMulti(SkillType skillType, int levelOffset) const {
    return 1 + PercentFraction(GetValue(skillType, levelOffset)) * 0.01f;
}

} // namespace Com::Brenmoor::Talvane
