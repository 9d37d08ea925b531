/*
 * Shows one skill's level and bonus and turns a hold of its button into spent points. A press
 * records the starting level, OnUpdate raises the increment and writes the preview into the
 * station, and EndPress either sends the points gained or restores the starting level.
 * OnStationUpdated redraws the row from the station, for real updates and previews alike.
 */
#include "windows/economy/fleets/FleetSkillsItem.h"

#include "base/Culture.h"
#include "base/Ranges.h"
#include "client/ClientManager.h"
#include "client/requests/FleetRequests.h"
#include "client/requests/StationRequests.h"
#include "engine/scene/Time.h"
#include "model/station/Station.h"
#include "ui/controls/GenericButton.h"
#include "ui/input/InputElement.h"
#include "ui/render/Picture.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/StringExtensions.h"
#include "ui/text/TextTools.h"
#include "ui/text/Translation.h"

namespace Com::Brenmoor::Talvane::Windows::Fleets {
namespace {

struct BonusTag {
    SkillType skill;
    const char* marker;
};

constexpr BonusTag BonusTags[] = {
    {SkillType::AllDamage, "{T:Bonus_DamageBoostPercent}"},
    {SkillType::EnergyDamage, "{T:Bonus_DamageBoostEnergyPercent}"},
    {SkillType::ExplosiveDamage, "{T:Bonus_DamageBoostExplosivePercent}"},
    {SkillType::ImpactDamage, "{T:Bonus_DamageBoostImpactPercent}"},
    {SkillType::AllRange, "{T:Bonus_RangeBoostPercent}"},
    {SkillType::EnergyRange, "{T:Bonus_RangeBoostEnergyPercent}"},
    {SkillType::ExplosiveRange, "{T:Bonus_RangeBoostExplosivePercent}"},
    {SkillType::ImpactRange, "{T:Bonus_RangeBoostImpactPercent}"},
    {SkillType::RepairStrength, "{T:Bonus_BoostRepairPercent}"},
    {SkillType::RepairRange, "{T:Bonus_BoostRepairRangePercent}"},
    {SkillType::Shield, "{T:Bonus_ShieldBoostPercent}"},
    {SkillType::Armor, "{T:Bonus_HealthBoostPercent}"},
    {SkillType::ShieldRegen, "{T:Bonus_ShieldGenerationPercent}"},
    {SkillType::EnergyRegen, "{T:Bonus_EnergyGenerationPercent}"},
    {SkillType::SectorSpeed, "{T:Bonus_SectorSpeed}"},
    {SkillType::SectorMiningSkill, "{T:Bonus_SectorMiningSkill}"},
    {SkillType::SectorSalvageSkill, "{T:Bonus_SectorSalvageSkill}"},
    {SkillType::SectorBombardmentSkill, "{T:Bonus_SectorBombardmentSkill}"},
};

// Turns a multiplier into a gain: 1.15 becomes 15, with two decimals.
std::string PercentGained(const Skills& skills, SkillType type, int furtherLevels) {
    return DisplayValue((skills.GetMulti(type, furtherLevels) - 1) * 100, "N2");
}

} // namespace

std::string FleetSkillsItem::GetName(SkillType type) {
    return Format("{{T:SkillType_{0}Name}}", type);
}

std::string FleetSkillsItem::GetBonus(SkillType type) {
    const BonusTag* tag = FindBy(BonusTags, &BonusTag::skill, type);
    return tag ? tag->marker : "???";
}

void FleetSkillsItem::OnEnable() {
    GameEventBehaviour::OnEnable();
    WhileEnabled(incrementButton->Input()->OnInteraction, &FleetSkillsItem::Increment_OnInteraction);
    OnStationUpdated();
}

void FleetSkillsItem::OnUpdate() {
    if (!press) {
        return;
    }
    // The speed grows with the points already added: the first update gives one point, the second
    // comes at a progress of 1, filling at 2 a second, and the third at a progress of 2, filling
    // at 3 a second.
    press->progress += Time::UnscaledDelta() * static_cast<float>(press->increment + 1);
    // The outer max keeps a negative limit from lowering the level.
    press->increment = std::max(std::min(SaturatingCast(press->progress) + 1, press->mostPoints), 0);
    // Counted from the base level each time, so repeated frames do not add up.
    station->skills.Set(skillType, press->baseLevel + press->increment);
    OnStationUpdated();
}

void FleetSkillsItem::OnStationUpdated() {
    constexpr Color Reached{0, 1, 0};
    const Skills& skills = station->skills;
    const int level = skills.GetLevel(skillType);

    nameLabel->SetText(Format("{0} {1}", GetName(skillType), StringExtensions::ColorLevel(Format("({0})", level))));
    bonusLabel->SetText(TextTools::TagPercentsToColours(
        Translation::TranslateString(GetBonus(skillType), "a", PercentGained(skills, skillType, 0))));
    for (std::size_t index = 0; index < pips.size(); ++index) {
        // cmp_less compares by value despite the mixed signs; level 3 lights pips 0 to 2.
        pips[index]->SetColor(std::cmp_less(index, level) ? Reached : Color::White());
    }
    incrementLabel->SetText(CanRaise() ? PercentGained(skills, skillType, 1) + "%" : "");
    incrementButton->SetEnabled(CanRaise());
}

void FleetSkillsItem::Increment_OnInteraction(InputElement&, InputItem& item) {
    if (item.IsDownAndNotConsumed()) {
        const int level = station->skills.GetLevel(skillType);
        // The limit is taken once, before previews raise the level: level 27 with 5 points free
        // allows 3.
        press =
            Press{.baseLevel = level, .mostPoints = std::min(station->AvailableSkillPoints(), MaxSkillLevel - level)};
    } else if (!item.IsDrag()) {
        // A drag leaves the press running; a release that was consumed or has scrolled undoes it.
        EndPress(item.IsUpOrCancelled() && !item.IsConsumed() && !item.inputData->hasScrolled);
    }
}

void FleetSkillsItem::EndPress(bool sends) {
    // The press is cleared first, so a second end, such as OnDisable after a release, finds
    // nothing to do.
    const std::optional<Press> ended = std::exchange(press, std::nullopt);
    if (!ended || !station) {
        return;
    }
    if (!sends) {
        station->skills.Set(skillType, ended->baseLevel);
        OnStationUpdated();
    } else if (ended->increment > 0) {
        incrementButton->SetDisabled();
        // The request carries the points added, not the new level; the preview stays in place
        // meanwhile.
        ClientManager::Send(SetSkillsRequest{skillType, ended->increment},
                            IfEnabled(this, [this] { incrementButton->SetEnabled(CanRaise()); }));
    }
}

bool FleetSkillsItem::CanRaise() const {
    return station->AvailableSkillPoints() > 0 && station->skills.GetLevel(skillType) < MaxSkillLevel;
}

} // namespace Com::Brenmoor::Talvane::Windows::Fleets
