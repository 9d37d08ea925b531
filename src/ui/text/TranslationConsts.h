#pragma once

#include "model/battles/BattleType.h"
#include "model/codex/DailyGoalType.h"
#include "model/codex/ItemQuality.h"
#include "model/codex/ItemType.h"
#include "model/codex/LeagueClass.h"
#include "model/codex/ShipCategory.h"
#include "model/corporations/MemberRank.h"
#include "model/regions/BuildingType.h"
#include "model/regions/RegionVisualType.h"
#include "model/ships/ShipEffect.h"
#include "model/station/DroneMissionType.h"

#include <string>
#include <string_view>

/// The game's texts as ready-made translation markers: `TranslationConsts::Button_Back` is "{T:Button_Back}". The
/// functions form the marker for a value of the model.
namespace Com::Brenmoor::Talvane::TranslationConsts {

#define TAG(name) inline constexpr const char* name = "{T:" #name "}";
#include "ui/text/TranslationTags.inc"
#undef TAG

std::string DailyMissionDescription(DailyGoalType goalType);
std::string DailyMissionSubtitle(DailyGoalType goalType);
std::string SectorName(std::string_view id);
std::string DroneMission_Short(DroneMissionType missionType);
std::string DroneMission_Long(DroneMissionType missionType);
std::string Drones_Name(std::string_view droneId);
/// Levels count from 0 and are shown from 1.
std::string Drones_LevelLabel(int level);
std::string ShipCategory(Talvane::ShipCategory category);
std::string QualityLabel(ItemQuality quality);
/// `target` in the colour of the quality.
std::string TagAsQuality(std::string_view target, ItemQuality quality);
std::string EffectLabel(ShipEffect effect, int value);
std::string BattleTypeLabel(BattleType battleType);
std::string ItemTypeLabel(ItemType type);
/// The quality, in its colour, and the type, joined as the language joins an adjective to its noun.
std::string QualityAndTypeLabel(ItemQuality quality, ItemType type);
std::string LeagueClassLabel(LeagueClass leagueClass);
std::string RegionVisualName(RegionVisualType visualType);
std::string RegionVisualDescription(RegionVisualType visualType);
std::string RegionBuildingName(BuildingType buildingType);
std::string RegionBuildingDescription(BuildingType buildingType);
std::string MemberRankName(MemberRank rank);
/// Fleet ids count from 0 and are shown from 1. A fleet that the player has not named is known by its number.
std::string FleetNumberLabel(int fleetId);

} // namespace Com::Brenmoor::Talvane::TranslationConsts
