/*
 * Names the item ids that code refers to directly, and declares the two functions that turn a
 * family's common id into a full id. The constants are of two kinds: whole ids, which are used as
 * they stand, and common ids, which name no single item until `Compose` adds a quality letter, or
 * a mark and a letter. Both kinds are plain character arrays, so the compiler can't tell them
 * apart; the `CommonID` ending and the section a constant stands in show how it is to be used.
 */
#pragma once

#include "model/codex/ItemQuality.h"

#include <string>
#include <string_view>

namespace Com::Brenmoor::Talvane {

/// The item ids that the client knows by name. Most items come in families: the id is the family's common id, then
/// a mark tag for weapons and fittings, then one letter for the quality.
namespace ItemIds {

/// The id of an unmarked item: "subp" in `Good` is "subpu".
std::string Compose(std::string_view commonId, ItemQuality quality);
/// The id of a marked item: "flack" at mark 2 in `Excellent` is "flackm2r".
std::string Compose(std::string_view commonId, int mark, ItemQuality quality);

// Items that belong to no family.
inline constexpr char Credits[] = "credits";
// Whole ids don't go through `Compose`: in `Normal` it would make "corpcreditc" of this one, which
// is a different id.
inline constexpr char CorporationCredit[] = "corpcredit";
inline constexpr char WarCredit[] = "warcredit";
inline constexpr char Chips[] = "chips";
inline constexpr char SkillPoints[] = "skp";
inline constexpr char ResearchCoupon[] = "rcoup";
inline constexpr char EventCredit[] = "evntcredit";
// This id ends in "e", as an id in `Masterpiece` does, but here the "e" belongs to the word. The
// last character alone therefore doesn't show whether an id carries a quality.
inline constexpr char ShipRewardHullCorvette[] = "chullcorvette";
inline constexpr char ShipRewardHullDestroyer[] = "chulldestroyer";
inline constexpr char ShipRewardHullBattleship[] = "chullbattleship";
inline constexpr char ShipRewardHullTitan[] = "chulltitan";
inline constexpr char Ore[] = "ore";
inline constexpr char Helium3[] = "helium3";
inline constexpr char Pyrite[] = "pyrite";
inline constexpr char LoyaltyPoints[] = "loyalty";
inline constexpr char Oxilium[] = "oxi";
inline constexpr char ResearchShipCorvette[] = "rcovettes";
inline constexpr char ResearchShipDestroyer[] = "rdestroyers";
inline constexpr char ResearchShipBattleship[] = "rbattleships";
inline constexpr char ResearchShipTitan[] = "rtitans";
// Many of these are the id of a research line with an "r" in front: "turtlearmor" in
// `ResearchDefinition` and "rturtlearmor" here. The pattern has exceptions, as the line id
// "trigre" stands beside the item "rtrigr", so take the item from the line's `partItem` and don't
// build it from the line's id.
inline constexpr char ResearchItemTurtleArmor[] = "rturtlearmor";
inline constexpr char ResearchItemTurtleShield[] = "rturtleshield";
inline constexpr char ResearchItemPowerArmor[] = "rpowerarmor";
inline constexpr char ResearchItemFlack[] = "rflack";
inline constexpr char ResearchItemParticle[] = "rparticle";
inline constexpr char ResearchItemGauss[] = "rgauss";
inline constexpr char ResearchItemSwarm[] = "rswarm";
inline constexpr char ResearchItemX10Cannon[] = "rx10";
inline constexpr char ResearchItemENuke[] = "renuke";
inline constexpr char ResearchItemTripleGren[] = "rtrigr";
inline constexpr char ResearchItemJavalin[] = "rjav";
inline constexpr char ResearchItemRepairDrone[] = "rrepd";
inline constexpr char ResearchItemMineLauncher[] = "rminel";
inline constexpr char ResearchItemLightningGun[] = "rlight";
inline constexpr char ResearchItemRepairItems[] = "rrepairweapons";
inline constexpr char ResearchItemFighterBays[] = "rfighterbays";
inline constexpr char ResearchItemPulseRay[] = "rpray";
inline constexpr char ResearchItemEnergyGeneration[] = "regen";
inline constexpr char ResearchItemPointDefense[] = "rpdef";
inline constexpr char ResearchCrateMK1[] = "rcrate1s";
inline constexpr char ResearchCrateMK2[] = "rcrate2s";
// The building ids from here on already end in "c", which is also the letter for `Normal`. They
// are whole ids, and `Compose` would add a second letter: "bm_armcc".
inline constexpr char BuildingModule_Armor[] = "bm_armc";
inline constexpr char BuildingModule_Shield[] = "bm_shic";
inline constexpr char BuildingModule_DamageAura[] = "bm_dmac";
inline constexpr char BuildingModule_ShieldAura[] = "bm_shac";
inline constexpr char BuildingTurret_Vulcan[] = "bt_vulc";
inline constexpr char BuildingTurret_Missile[] = "bt_misc";
inline constexpr char BuildingTurret_Pulseray[] = "bt_psrc";
inline constexpr char BuildingTurret_Swarm[] = "bt_swmc";
inline constexpr char BuildingWeapon_FighterBay[] = "bw_fbc";
inline constexpr char BuildingWeapon_RepairRay[] = "bw_rrc";
// The small versions repeat the ten building ids above with an "s" before the underscore: "bm_"
// becomes "bms_", "bt_" becomes "bts_" and "bw_" becomes "bws_".
inline constexpr char BuildingModule_SmallArmor[] = "bms_armc";
inline constexpr char BuildingModule_SmallShield[] = "bms_shic";
inline constexpr char BuildingModule_SmallDamageAura[] = "bms_dmac";
inline constexpr char BuildingModule_SmallShieldAura[] = "bms_shac";
inline constexpr char BuildingTurret_SmallVulcan[] = "bts_vulc";
inline constexpr char BuildingTurret_SmallMissile[] = "bts_misc";
inline constexpr char BuildingTurret_SmallPulseray[] = "bts_psrc";
inline constexpr char BuildingTurret_SmallSwarm[] = "bts_swmc";
inline constexpr char BuildingWeapon_SmallFighterBay[] = "bws_fbc";
inline constexpr char BuildingWeapon_SmallRepairRay[] = "bws_rrc";
inline constexpr char XenoResourceCrystal[] = "xenocry";
inline constexpr char XenoResourceFragment[] = "xenofrg";
inline constexpr char SubsystemTurkeyDinner_Unique[] = "subturkeyi";
// The same text as `Compose(PulseCannonCommonID, 3, ItemQuality::Unique)`: "pulsecannon", then
// "m3", then "i".
inline constexpr char PulseCannonMK3_Unique[] = "pulsecannonm3i";
// Not a member of the `SwarmRocketsCommonID` family. That family at mark 3 in `Unique` would give
// "swarmm3i", without the "_s".
inline constexpr char SwarmRocketsMK3_Sharing[] = "swarm_sm3i";

// Unmarked families, Normal to Legendary.
inline constexpr char ShipRewardResourcesCommonID[] = "cresources";
inline constexpr char ShipRewardTechCommonID[] = "ctech";
inline constexpr char HullPartsCommonID[] = "hullh";
// The final "e" is part of the family and not a quality, so the `Good` item is "hulleu". Cutting a
// letter off this common id would leave "hull", which the two neighbouring families share as well.
inline constexpr char EnergyCellCommonID[] = "hulle";
inline constexpr char AICoreCommonID[] = "hulla";
inline constexpr char FittingCoreCommonID[] = "ufc";
inline constexpr char WeaponCoreCommonID[] = "uwc";
// `SubsystemCodex::GetMergeCosts` composes its parts from this id and never asks for a quality
// above `Legendary`, where this family ends.
inline constexpr char SubsystemPartsCommonID[] = "subp";
inline constexpr char CellPartsCommonID[] = "cellp";
inline constexpr char RiggingPartsCommonID[] = "riggp";
// One family for each of four hull classes, told apart by the last letter: "c", "d", "b" or "t".
inline constexpr char SubsystemCorvetteCommonID[] = "subc";
inline constexpr char SubsystemDestroyerCommonID[] = "subd";
inline constexpr char SubsystemBattleshipCommonID[] = "subb";
inline constexpr char SubsystemTitanCommonID[] = "subt";
// Cell ids are "cel", a letter for the hull class and a tag for the effect. "celt" and "re" give
// "celtre", and the `Excellent` item is "celtrer". Each effect has to cover the same four classes
// if callers are to choose by hull.
inline constexpr char CellTitanRepairCommonID[] = "celtre";
inline constexpr char CellBattleShipRepairCommonID[] = "celbre";
inline constexpr char CellDestroyerRepairCommonID[] = "celdre";
inline constexpr char CellCorvetteRepairCommonID[] = "celcre";
inline constexpr char CellTitanArmorCommonID[] = "celtar";
inline constexpr char CellBattleShipArmorCommonID[] = "celbar";
inline constexpr char CellDestroyerArmorCommonID[] = "celdar";
inline constexpr char CellCorvetteArmorCommonID[] = "celcar";
inline constexpr char CellTitanImpactDamageCommonID[] = "celtida";
inline constexpr char CellBattleShipImpactDamageCommonID[] = "celbida";
inline constexpr char CellDestroyerImpactDamageCommonID[] = "celdida";
inline constexpr char CellCorvetteImpactDamageCommonID[] = "celcida";
inline constexpr char CellTitanExplosiveDamageCommonID[] = "celteda";
inline constexpr char CellBattleShipExplosiveDamageCommonID[] = "celbeda";
inline constexpr char CellDestroyerExplosiveDamageCommonID[] = "celdeda";
inline constexpr char CellCorvetteExplosiveDamageCommonID[] = "celceda";
// The energy tag is "nda", because "eda" is taken by explosive damage.
inline constexpr char CellTitanEnergyDamageCommonID[] = "celtnda";
inline constexpr char CellBattleShipEnergyDamageCommonID[] = "celbnda";
inline constexpr char CellDestroyerEnergyDamageCommonID[] = "celdnda";
inline constexpr char CellCorvetteEnergyDamageCommonID[] = "celcnda";
// Riggings follow the scheme of the cells with "rig" in front, so "celtar" and "rigtar" differ
// only in kind. The repair effect has no rigging family here.
inline constexpr char RiggingTitanArmorCommonID[] = "rigtar";
inline constexpr char RiggingBattleShipArmorCommonID[] = "rigbar";
inline constexpr char RiggingDestroyerArmorCommonID[] = "rigdar";
inline constexpr char RiggingCorvetteArmorCommonID[] = "rigcar";
inline constexpr char RiggingTitanExplosiveDamageCommonID[] = "rigteda";
inline constexpr char RiggingBattleShipExplosiveDamageCommonID[] = "rigbeda";
inline constexpr char RiggingDestroyerExplosiveDamageCommonID[] = "rigdeda";
inline constexpr char RiggingCorvetteExplosiveDamageCommonID[] = "rigceda";
inline constexpr char RiggingTitanImpactDamageCommonID[] = "rigtida";
inline constexpr char RiggingBattleShipImpactDamageCommonID[] = "rigbida";
inline constexpr char RiggingDestroyerImpactDamageCommonID[] = "rigdida";
inline constexpr char RiggingCorvetteImpactDamageCommonID[] = "rigcida";
inline constexpr char RiggingTitanEnergyDamageCommonID[] = "rigtnda";
inline constexpr char RiggingBattleShipEnergyDamageCommonID[] = "rigbnda";
inline constexpr char RiggingDestroyerEnergyDamageCommonID[] = "rigdnda";
inline constexpr char RiggingCorvetteEnergyDamageCommonID[] = "rigcnda";
inline constexpr char BountyRewardsCommonID[] = "cbountyreward";
inline constexpr char EventRewardsResourceCommonID[] = "ceventr";
inline constexpr char AchievementCommonID[] = "cachieve";
inline constexpr char FleetSlotCpuAddCommonID[] = "fscpuadd";
inline constexpr char FleetSlotExpAddCommonID[] = "fsexpadd";
inline constexpr char FleetSlotResourceAddCommonID[] = "fsresadd";
inline constexpr char FleetSlotResearchAddCommonID[] = "fstecadd";
inline constexpr char FleetSlotSalvageAddCommonID[] = "fssaladd";
inline constexpr char UtilityBombardmentArrayCommonID[] = "utbom";
inline constexpr char WarpKeyCommonID[] = "warpkey";

// Unmarked families that exist only as Exotic.
inline constexpr char CellDestroyerXenoCommonID[] = "celdx";
// The "x" here is the tag of the family. `Exotic` adds its own "x", so the full id is "celbxx" and
// the common id alone is not an item.
inline constexpr char CellBattleShipXenoCommonID[] = "celbx";
inline constexpr char CellTitanXenoCommonID[] = "celtx";
inline constexpr char CellCorvetteXenoCommonID[] = "celcx";
inline constexpr char RiggingTitanXenoCommonID[] = "rigtx";
inline constexpr char RiggingBattleShipXenoCommonID[] = "rigbx";
inline constexpr char RiggingDestroyerXenoCommonID[] = "rigdx";
inline constexpr char RiggingCorvetteXenoCommonID[] = "rigcx";

// Marked families, marks 1 to 3, Normal to Legendary.
inline constexpr char FlackCommonID[] = "flack";
// Marked families need the `Compose` that takes a mark: mark 1 in `Normal` is "gaussm1c". The
// shorter overload also accepts this constant, but gives "gaussc", which has no mark.
inline constexpr char GaussCommonID[] = "gauss";
inline constexpr char ParticleCommonID[] = "particle";
// The same string is also a research line's id, `ResearchDefinition::Javalin`. That holds for
// several weapons and fittings, but not for the pulse ray, which is "pulseray" here and "pray" as
// a line.
inline constexpr char JavalinCommonID[] = "jav";
inline constexpr char PulserayCommonID[] = "pulseray";
inline constexpr char RailgunCommonID[] = "railgun";
inline constexpr char FighterbayCommonID[] = "fighterbay";
inline constexpr char PulseBombCommonID[] = "pulsebomb";
inline constexpr char VulcanCannonCommonID[] = "vulcancannon";
inline constexpr char RocketPodCommonID[] = "rocketpod";
inline constexpr char ShieldCommonID[] = "shield";
inline constexpr char ArmorCommonID[] = "armor";
inline constexpr char PowerArmorCommonID[] = "powerarmor";
inline constexpr char TurtleArmorCommonID[] = "turtlearmor";
inline constexpr char TurtleShieldCommonID[] = "turtleshield";
inline constexpr char MissileCommonID[] = "missile";
inline constexpr char PulseCannonCommonID[] = "pulsecannon";
inline constexpr char RepairRayCommonID[] = "repairray";
inline constexpr char SelfRepairCommonID[] = "selfrepair";
inline constexpr char EnergyGeneratorCommonID[] = "egenerator";
inline constexpr char AntiMissileLaserCommonID[] = "aml";
inline constexpr char AfterburnerCommonID[] = "aft";
inline constexpr char SwarmRocketsCommonID[] = "swarm";
inline constexpr char RepairDroneCommonID[] = "repd";
inline constexpr char MineLauncherCommonID[] = "minel";
inline constexpr char LightningGunCommonID[] = "light";
// The digits belong to the family. Mark 2 in `Normal` is "x10m2c", so a mark has to be looked for
// after the last "m" and not at the first digit.
inline constexpr char X10CannonCommonID[] = "x10";
inline constexpr char ENukeCommonID[] = "enuke";
inline constexpr char TripleGrenCommonID[] = "trigre";
inline constexpr char XenoRayCommonID[] = "xenoray";
inline constexpr char XenoMissileCommonID[] = "xenomis";

// Marked families with gaps: the shock ray has only mark 2, the other two only mark 1 in Normal.
inline constexpr char ShockRayCommonID[] = "shockray";
// With one mark and one quality, the only full id of this family is "xenorevm1c".
inline constexpr char XenoReviveCommonID[] = "xenorev";
inline constexpr char MassDriverCommonID[] = "massd";

} // namespace ItemIds

} // namespace Com::Brenmoor::Talvane
