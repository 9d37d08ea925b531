#pragma once

#include "model/battles/BattleReplayInfo.h"
#include "sandbox/world/World.h"

namespace Com::Brenmoor::Talvane::Sandbox {

// What the world and its accounts start with. These need the world's codex to be in use.

/// Today's number in the daily cycle, on the device's calendar.
int Today();
DateTime HoursAgo(double hours);
/// That many days back from now and a further part of a day that the name draws, to the second, so that the records
/// counted back from the first start fall as events do rather than all at its minute and second.
DateTime DaysAgo(double days, std::string_view whose);
/// A moment at a share of the way from `from` to `to` that the name draws, to the second.
DateTime MomentBetween(DateTime from, DateTime to, std::string_view whose);
/// The same name gives the same numbers on every machine and every start, whoever registered first.
std::uint64_t NameSeed(std::string_view name);

/// For each of the players in turn, one of `size` choices, drawn for them by `purpose` and their name: one that no
/// player before them holds, in an order of their own, or else the one held longest ago. So players who register one
/// after another hold different ones, and a choice comes round again only when all the others have.
std::vector<std::size_t> ChosenInTurn(std::string_view purpose, std::size_t size,
                                      const std::vector<std::string>& players);
/// As `ChosenInTurn`, `count` different choices for each player, those held longest ago first.
std::vector<std::vector<std::size_t>> SeveralChosenInTurn(std::string_view purpose, std::size_t size, std::size_t count,
                                                          const std::vector<std::string>& players);
/// The players of the world in the order they registered: its accounts that are not the roster's.
std::vector<std::string> PlayersOf(const World& world);

void EquipNewPlayer(Account& account);
/// `players` are those registered so far, the veteran last, whose yards the veteran's is drawn apart from.
void EquipVeteran(Account& account, const CodexDefinition& codex, const std::vector<std::string>& players);
/// A veteran's station made one player's own: their standing, bounty, awards, research, modules and fleets.
void EquipResident(Account& account, const CodexDefinition& codex, int score, Random& random);
/// Each award that the record has earned is claimed, to its highest level, but for the level that `waiting` has
/// reached last, which is left for the player to claim.
Achievements ClaimedAwards(const Stats& stats, const CodexDefinition& codex, std::string_view waiting = {});
/// Runs a veteran's own past by the world's rules, seeded by their name: their battles, bounties and mining from their
/// first days to their latest duel, which the score, the record and the awards of their station sum. Then gives them
/// mail, entries in the feed and gifts to claim.
void AddVeteranPast(World& world, Account& account);

void AddResidents(World& world);
/// Whether the name is one of the roster's commanders of this sector, rather than a player's.
bool IsResident(std::string_view name);
void AddFarSectors(World& world);
/// The score that a resident of the roster has reached by now, which the world's past works up to; 0 for others.
int StandingOf(std::string_view commander);
/// Runs the world's past through its own rules: the residents' battles, bounties and mining, and the far commanders'
/// standing, from their first days to now.
void AddHistory(World& world);
void AddRegions(World& world);
void AddShops(World& world);
void AddEvents(World& world);
/// Sends out the fleets of the commanders who are about, each into one region.
void PlaceCommanders(World& world);

/// The id of a battle that the world remembers, made from its kind, its sides and who fought it. A client keeps replay
/// files by id, so a file cached under it always shows this battle.
std::string StoredBattleId(std::string_view kind, const BattleReplayInfo& battle);

} // namespace Com::Brenmoor::Talvane::Sandbox
