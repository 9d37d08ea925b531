#pragma once

#include "model/battles/BattleReplayInfo.h"
#include "sandbox/world/World.h"

namespace Com::Brenmoor::Talvane::Sandbox {

// What the world and its accounts start with. These need the world's codex to be in use.

/// Today's number in the daily cycle, on the device's calendar.
int Today();
DateTime HoursAgo(double hours);
/// The same name gives the same numbers on every machine and every start, whoever registered first.
std::uint64_t NameSeed(std::string_view name);

void EquipNewPlayer(Account& account);
void EquipVeteran(Account& account, const CodexDefinition& codex);
/// A veteran's station made one player's own: their standing, bounty, awards, research, modules and fleets.
void EquipResident(Account& account, const CodexDefinition& codex, int score, Random& random);
/// Gives a veteran mail, entries in the feed and gifts to claim.
void AddCorrespondence(World& world, Account& account);

void AddResidents(World& world);
void AddFarSectors(World& world);
void AddRegions(World& world);
void AddShops(World& world);
void AddEvents(World& world);

/// The id of a battle that the world remembers, made from its kind, its sides and who fought it. A client keeps replay
/// files by id, so a file cached under it always shows this battle.
std::string StoredBattleId(std::string_view kind, const BattleReplayInfo& battle);

} // namespace Com::Brenmoor::Talvane::Sandbox
