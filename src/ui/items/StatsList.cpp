/*
 * Turns weapon statistics and ship bonuses into lines of text, either as plain strings through
 * GetStats or as rows of the list through Set. Weapon lines for both come from WeaponLines, whose
 * speed threshold is the one difference between them. Bonus lines get their text from
 * TranslationConsts. Rows pass through OnItemAdded, which shades their strips.
 */
#include "ui/items/StatsList.h"

#include "base/Culture.h"
#include "model/ColorPallet.h"
#include "model/ships/HardpointStats.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TranslationConsts.h"

namespace Com::Brenmoor::Talvane {

namespace {

constexpr int FullDamage = HardpointStats::FullDamagePercent;
constexpr float LeastReadableSpeed = 0.1F;
constexpr float DimmedStripOpacity = 0.5F;

// Negative damage counts as repair whatever its type, and its sign is turned: -25 is shown as 25.
// Other damage carries the size of its volley, so 40 from 3 projectiles reads "40x3", while a
// single projectile adds nothing. Doubled braces come out as single ones and leave a {T:...} tag
// in the text.
std::string DamageLine(const HardpointStats& stats) {
    if (stats.damage < 0 || stats.damageType == DamageType::Repair) {
        return DisplayFormat("{{T:Stat_WeaponRepair|a:{0:N0}}}", -stats.damage);
    }
    const std::string volley = stats.projectileCount > 1 ? Format("x{0}", stats.projectileCount) : "";
    return DisplayFormat("{{T:Stat_Weapon{0}Damage|a:{1:N0}{2}}}", EnumName(stats.damageType), stats.damage, volley);
}

// The order of the candidates is the order on screen. Each text is built before its condition is
// looked at, so DamageLine and NiceColor must also cope with values whose line is then dropped.
std::vector<std::string> WeaponLines(const HardpointStats& stats, float speedToExceed) {
    const std::pair<bool, std::string> candidates[] = {
        {true, Format("{{T:Stat_WeaponTarget{0}}}", EnumName(stats.target))},
        {stats.targetRange > 0, DisplayFormat("{{T:Stat_WeaponRange|a:{0:N0}}}", stats.targetRange)},
        {stats.aoeRange > 0, DisplayFormat("{{T:Stat_WeaponAoe|a:{0:N0}}}", stats.aoeRange)},
        {stats.damage != 0 || stats.damageType == DamageType::Repair, DamageLine(stats)},
        {stats.projectileSpeed > speedToExceed,
         DisplayFormat("{{T:Stat_WeaponSpeed|a:{0:N1}}}", stats.projectileSpeed)},
        {stats.projectileHealth > 0, DisplayFormat("{{T:Stat_WeaponArmor|a:{0:N0}}}", stats.projectileHealth)},
        {stats.energyCost != 0, DisplayFormat("{{T:Stat_WeaponEnergy|a:{0:N0}}}", stats.energyCost)},
        {stats.recharge > 0, DisplayFormat("{{T:Stat_WeaponRecharge|a:{0:N1}}}", stats.recharge)},
        {stats.shieldPenetration > 0, DisplayFormat("{{T:Stat_WeaponPenetration|a:{0:N0}}}", stats.shieldPenetration)},
        {stats.armorDamage != FullDamage, "{T:Stat_ArmorDamage} " + StatsList::NiceColor(stats.armorDamage)},
        {stats.shieldDamage != FullDamage, "{T:Stat_ShieldDamage} " + StatsList::NiceColor(stats.shieldDamage)},
    };
    std::vector<std::string> lines;
    for (const auto& [applies, line] : candidates) {
        if (applies) {
            lines.push_back(line);
        }
    }
    return lines;
}

} // namespace

void StatsListItem::Set(ShipEffect type, int amount) {
    label->SetText(TranslationConsts::EffectLabel(type, amount));
}

void StatsListItem::Set(const std::string& /*icon*/) {}

void StatsListItem::Set(const std::string& /*icon*/, const std::string& text) {
    label->SetText(text);
}

std::vector<std::string> StatsList::GetStats(const HardpointStats& stats) {
    return WeaponLines(stats, LeastReadableSpeed);
}

// Set for the same bonuses applies no such filter, so a list shows FleetCpuBoostAdditive while
// these lines do not.
std::vector<std::string> StatsList::GetStats(const ShipEffectBonuses& bonuses) {
    std::vector<std::string> lines;
    for (const auto& [effect, amount] : bonuses) {
        if (effect != ShipEffect::FleetCpuBoostAdditive) {
            lines.push_back(TranslationConsts::EffectLabel(effect, amount));
        }
    }
    return lines;
}

// The normal value comes back as a bare number; others get a percent sign and a colour, so 150
// becomes a green "150%" and 80 a red "80%".
std::string StatsList::NiceColor(int amount) {
    const std::string number = DisplayFormat("{0:N0}", amount);
    if (amount == FullDamage) {
        return number;
    }
    return ColorPallet::SetColorTag(number + "%", amount > FullDamage ? "#32a300" : "#cf0000");
}

void StatsList::Set(const HardpointStats& stats) {
    Clear(false);
    // A threshold of 0 keeps slow projectiles in the list: a speed of 0.05 gets a row here but no
    // line from GetStats.
    for (const std::string& line : WeaponLines(stats, 0)) {
        CreateAndAdd()->label->SetText(line);
    }
}

void StatsList::Set(const ShipEffectBonuses& bonuses) {
    Clear(false);
    for (const auto& [effect, amount] : bonuses) {
        CreateAndAdd()->Set(effect, amount);
    }
}

void StatsList::OnItemAdded(StatsListItem& item) {
    // The parity of Count() picks the strip: an odd count gives half opacity, an even one full.
    item.background->SetColor({1, 1, 1, Count() % 2 == 1 ? DimmedStripOpacity : 1});
}

} // namespace Com::Brenmoor::Talvane
