/*
 * Describes the spoken lines as compile-time values, each of which is played by calling it like a
 * function. Waits and Drops build a line from a clip and a gap in seconds, and InBattle marks it
 * as a battle line. The table gives the results their names, so that
 * VoiceLines::PlayVoice_SystemError() reads like a call of a method but runs operator() on a
 * constant. Only the two greetings are real functions, as they play two clips each.
 */
#pragma once

namespace Com::Brenmoor::Talvane {

/// Something the station's voice can say. Calling it says it, and returns what SoundManager::PlayVoice does.
struct VoiceLine {
    // Not owned, so the text must outlive the line; the table uses string literals, which last as
    // long as the program. The three functions below fill the fields by position, so a new order
    // of fields must be carried into them.
    const char* clip;
    /// The least time between two plays.
    int gapSeconds;
    /// Whether it waits for a line that is being spoken, or is dropped.
    bool waits;
    /// Battle lines have a switch of their own in the settings.
    bool isBattleLine = false;

    // For news that still holds when the current line has ended. The battle flag is left out of
    // the braces and so keeps its default, false.
    static constexpr VoiceLine Waits(const char* clip, int gapSeconds) { return {clip, gapSeconds, true}; }
    // For remarks that would be stale by the time the current line has ended.
    static constexpr VoiceLine Drops(const char* clip, int gapSeconds) { return {clip, gapSeconds, false}; }
    // Gives back a marked copy and leaves the original as it was. Drops("hull_critical",
    // 20).InBattle() holds the clip, 20, false and true, so the gap and the waiting rule are
    // carried over.
    constexpr VoiceLine InBattle() const { return {clip, gapSeconds, waits, true}; }

    // Const, because the entries of the table are constants and could not be called otherwise.
    bool operator()() const;
};

/// The table of voice lines. Their words are in assets/sounds/voice-lines.txt.
class VoiceLines {
    // Gaps are counted in seconds, so 10 * Minute is 600.
    static constexpr int Minute = 60;

public:
    // Greetings of two clips.
    static void PlayVoice_IntroFleet();
    static void PlayVoice_IntroReward();

    // The entries down to PlayVoice_IntroNewUser wait their turn. With a gap of 10 seconds, three
    // projects started within 4 seconds are announced once.
    static constexpr auto PlayVoice_Corporation_ProjectStarted = VoiceLine::Waits("corporation_project_started", 10);
    static constexpr auto PlayVoice_Corporation_ProjectComplete = VoiceLine::Waits("corporation_project_complete", 10);
    static constexpr auto PlayVoice_CompleteModuleUpgrade = VoiceLine::Waits("upgrade_complete", 10);
    static constexpr auto PlayVoice_StartingModuleUpgrade = VoiceLine::Waits("upgrade_started", 10);
    static constexpr auto PlayVoice_CompleteResearch = VoiceLine::Waits("research_complete", 10);
    static constexpr auto PlayVoice_StartingResearch = VoiceLine::Waits("research_started", 10);
    static constexpr auto PlayVoice_ChallengeRequested = VoiceLine::Waits("challenge_requested", 10);
    static constexpr auto PlayVoice_ChallengeStarted = VoiceLine::Waits("challenge_battle_started", 10);
    static constexpr auto PlayVoice_BountyPlaced = VoiceLine::Waits("bounty_placed", 10);
    static constexpr auto PlayVoice_RewardRecieved = VoiceLine::Waits("reward_recieved", 10);
    static constexpr auto PlayVoice_StartingMission = VoiceLine::Waits("engaging_mission_target", 10);
    static constexpr auto PlayVoice_StartingHunt = VoiceLine::Waits("engaging_hunt_target", 10);
    static constexpr auto PlayVoice_DiplomacyUpdate = VoiceLine::Waits("diplomatic_status_update", 10);
    static constexpr auto PlayVoice_Register = VoiceLine::Waits("registering", 10);
    static constexpr auto PlayVoice_BattleWin = VoiceLine::Waits("fleet_victory", 10);
    static constexpr auto PlayVoice_BattleLose = VoiceLine::Waits("fleet_defeated", 10);
    static constexpr auto PlayVoice_WarpAccessAvailable = VoiceLine::Waits("warp_access_available", 10);
    // The gap is 600 seconds, sixty times that of the lines above, yet the alert waits: it is
    // seldom repeated, but not lost to another line.
    static constexpr auto PlayVoice_OutpostUnderAttack = VoiceLine::Waits("outpost_under_attack", 10 * Minute);
    static constexpr auto PlayVoice_CorporationMembershipRequested =
        VoiceLine::Waits("corporation_membership_requested", 60);
    static constexpr auto PlayVoice_FleetUnderAttack = VoiceLine::Waits("fleet_under_attack", 60);
    static constexpr auto PlayVoice_StartingShipRepair = VoiceLine::Waits("starting_ship_repair", 1);
    static constexpr auto PlayVoice_CompleteShipRepair = VoiceLine::Waits("ship_repair_complete", 1);
    static constexpr auto PlayVoice_StartingShipConstruction = VoiceLine::Waits("ship_construction_started", 1);
    static constexpr auto PlayVoice_CompleteShipConstruction = VoiceLine::Waits("ship_construction_complete", 1);
    static constexpr auto PlayVoice_IncomingTransmission = VoiceLine::Waits("incoming_transmission", 1);
    static constexpr auto PlayVoice_IncomingTrade = VoiceLine::Waits("trade_items_recieved", 1);
    static constexpr auto PlayVoice_WarpDriveCharging = VoiceLine::Waits("warp_drive_charging", 1);
    static constexpr auto PlayVoice_DronesDispatched = VoiceLine::Waits("drones_dispatched", 1);
    // Without a gap, as PlayVoice_IntroFleet opens with this line: a gap could leave a greeting
    // that soon follows another with its second clip alone.
    static constexpr auto PlayVoice_IntroNewUser = VoiceLine::Waits("welcome_commander", 0);

    static constexpr auto PlayVoice_BountyRecieved = VoiceLine::Drops("bounty_recieved", 5 * Minute);
    static constexpr auto PlayVoice_NewsRecieved = VoiceLine::Drops("news_recieved", 30 * Minute);
    // An hour, the longest gap in the table.
    static constexpr auto PlayVoice_PromotionAvailable = VoiceLine::Drops("store_promotion", 60 * Minute);
    // Unlike the alerts for the player's own fleet and outpost, this one gives way to whatever is
    // being spoken.
    static constexpr auto PlayVoice_AllyUnderAttack = VoiceLine::Drops("ally_under_attack", 10 * Minute);
    static constexpr auto PlayVoice_XenoGateDetected = VoiceLine::Drops("xeno_gate_detected", 90);
    static constexpr auto PlayVoice_SalvageDetected = VoiceLine::Drops("salvage_detected", 90);
    static constexpr auto PlayVoice_HighValueTargetDetected = VoiceLine::Drops("high_value_target", 90);
    static constexpr auto PlayVoice_FlagshipDetected = VoiceLine::Drops("flagship_detected", 90);
    static constexpr auto PlayVoice_DronesReadyToReturn = VoiceLine::Drops("drones_ready_to_return", 60);
    static constexpr auto PlayVoice_FleetMovingToPosition = VoiceLine::Drops("fleet_moving_position", 30);
    static constexpr auto PlayVoice_BombardmentStarted = VoiceLine::Drops("bombarding_shield", 10);
    static constexpr auto PlayVoice_MiningStarted = VoiceLine::Drops("deploying_mining_array", 10);
    static constexpr auto PlayVoice_SalvageStarted = VoiceLine::Drops("scaning_for_salvage", 10);
    static constexpr auto PlayVoice_BombardmentComplete = VoiceLine::Drops("bombardment_complete", 10);
    static constexpr auto PlayVoice_SolarDamageWarning = VoiceLine::Drops("warning_solar_energy", 10);
    static constexpr auto PlayVoice_EngagingWarTarget = VoiceLine::Drops("engaging_war_target", 10);
    static constexpr auto PlayVoice_EngagingEnemyFleet = VoiceLine::Drops("engaging_enemy_fleet", 10);
    static constexpr auto PlayVoice_PleaseConfirm = VoiceLine::Drops("please_confirm", 1);
    static constexpr auto PlayVoice_SystemAlert = VoiceLine::Drops("system_alert", 1);
    static constexpr auto PlayVoice_SystemError = VoiceLine::Drops("system_error", 1);

    // InBattle sends these lines to SoundManager::PlayVoice_Battle. Most of them drop, since
    // advice about the fight is of little use once the moment has passed.
    static constexpr auto PlayVoice_Battle_HullCritical = VoiceLine::Drops("hull_critical", 20).InBattle();
    static constexpr auto PlayVoice_Battle_NotEnoughEnergy = VoiceLine::Drops("not_enough_energy", 3).InBattle();
    static constexpr auto PlayVoice_Battle_TargetDestoryed = VoiceLine::Drops("target_destoryed", 2).InBattle();
    static constexpr auto PlayVoice_Battle_AbilityCharging = VoiceLine::Drops("ability_charging", 1).InBattle();
    static constexpr auto PlayVoice_Battle_TargetOutOfRange = VoiceLine::Drops("target_out_of_range", 1).InBattle();
    static constexpr auto PlayVoice_Battle_SelectTarget = VoiceLine::Drops("select_target", 1).InBattle();
    // This line and the next are the battle lines that wait: an arrival is still worth knowing
    // when the current line has ended.
    static constexpr auto PlayVoice_Battle_HostileInbound = VoiceLine::Waits("hostiles_inbound", 10).InBattle();
    static constexpr auto PlayVoice_Battle_SupportInbound = VoiceLine::Waits("support_arrived", 10).InBattle();
};

} // namespace Com::Brenmoor::Talvane
