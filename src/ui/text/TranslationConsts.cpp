/*
 * Turns game values into markers for Translation, not into finished text, so a result has to be
 * expanded before a player reads it. The label functions pass a tag pattern to Marker, and the
 * written form of the value completes the tag, which has to match one in the language packs. What
 * follows a bar fills variables of the pack's phrase. The quality functions also take a colour
 * from QualityColorHex.
 */
#include "ui/text/TranslationConsts.h"

#include "base/Culture.h"
#include "model/ColorPallet.h"

namespace Com::Brenmoor::Talvane::TranslationConsts {
namespace {

constexpr std::string_view ExoticColor = "#BE0057";

/// The player reads the figures a marker carries, so they are written in the desktop's culture.
template <class... Args>
std::string Marker(std::string_view pattern, const Args&... arguments) {
    // The outer braces are added here because inside the pattern they would be taken for an
    // argument's. "Sector_{0}" with "7" gives "{T:Sector_7}".
    return "{T:" + DisplayFormat(pattern, arguments...) + "}";
}

std::optional<std::string> QualityColorHex(ItemQuality quality) {
    switch (quality) {
    case ItemQuality::Normal:
        return ColorPallet::Hex(ColorPallet::Normal);
    case ItemQuality::Good:
        return ColorPallet::Hex(ColorPallet::ItemUncommon);
    case ItemQuality::Excellent:
        return ColorPallet::Hex(ColorPallet::ItemRare);
    case ItemQuality::Masterpiece:
        return ColorPallet::Hex(ColorPallet::ItemEpic);
    case ItemQuality::Legendary:
    case ItemQuality::Unique:
        return ColorPallet::Hex(ColorPallet::ItemLegendary);
    case ItemQuality::Exotic:
        return std::string(ExoticColor);
    }
    return std::nullopt;
}

} // namespace

std::string DailyMissionDescription(DailyGoalType goalType) {
    return Marker("DailyMissions_{0}Desc", goalType);
}

std::string DailyMissionSubtitle(DailyGoalType goalType) {
    return Marker("DailyMissions_{0}SubTitle", goalType);
}

std::string SectorName(std::string_view id) {
    return Marker("Sector_{0}", id);
}

std::string DroneMission_Short(DroneMissionType missionType) {
    return Marker("DroneMission_{0}Short", missionType);
}

std::string DroneMission_Long(DroneMissionType missionType) {
    return Marker("DroneMission_{0}Long", missionType);
}

std::string Drones_Name(std::string_view droneId) {
    return Marker("Drones_{0}", droneId);
}

std::string Drones_LevelLabel(int level) {
    // Levels count from zero in the program, so level 0 reads as 1.
    return Marker("Drones_Level|a:{0:N0}", level + 1);
}

std::string FleetNumberLabel(int fleetId) {
    // Numbered from zero too. The variable is called id here, and the pack's phrase has to use
    // that name.
    return Marker("Fleetbay_FleetId|id:{0}", fleetId + 1);
}

// The parameter's type is qualified because the function's own name hides it here.
std::string ShipCategory(Talvane::ShipCategory category) {
    return Marker("ShipCat_{0}", category);
}

std::string QualityLabel(ItemQuality quality) {
    // The colour goes around the unexpanded marker, so it also encloses the translated word.
    return TagAsQuality(Marker("ItemQuality_{0}", quality), quality);
}

std::string EffectLabel(ShipEffect effect, int value) {
    return Marker("Bonus_{0}|a:{1:N0}", effect, value);
}

std::string BattleTypeLabel(BattleType battleType) {
    return Marker("BattleType_{0}", battleType);
}

std::string ItemTypeLabel(ItemType type) {
    return Marker("ItemType_{0}", type);
}

std::string QualityAndTypeLabel(ItemQuality quality, ItemType type) {
    // The pack's phrase puts the pieces in order, and the colour around the quality.
    return Marker("Item_QualityAndType|q:{0}|t:{1}|c:{2}", quality, type,
                  QualityColorHex(quality).value_or(ColorPallet::Hex(ColorPallet::Normal)));
}

std::string LeagueClassLabel(LeagueClass leagueClass) {
    return Marker("League_{0}", leagueClass);
}

std::string RegionVisualName(RegionVisualType visualType) {
    return Marker("Region_{0}Name", visualType);
}

std::string RegionVisualDescription(RegionVisualType visualType) {
    return Marker("Region_{0}Desc", visualType);
}

std::string RegionBuildingName(BuildingType buildingType) {
    return Marker("Building_{0}Name", buildingType);
}

std::string RegionBuildingDescription(BuildingType buildingType) {
    return Marker("Building_{0}Desc", buildingType);
}

std::string MemberRankName(MemberRank rank) {
    return Marker("Corp_Rank{0}", rank);
}

std::string TagAsQuality(std::string_view target, ItemQuality quality) {
    const std::optional<std::string> hex = QualityColorHex(quality);
    // Unlike QualityAndTypeLabel, which falls back to the normal colour, this leaves a text of
    // unknown quality without a colour tag.
    return hex ? ColorPallet::SetColorTag(target, *hex) : std::string(target);
}

} // namespace Com::Brenmoor::Talvane::TranslationConsts
