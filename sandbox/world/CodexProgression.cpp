/*
 * Fills the codex with what players work towards and builds the messages for pirate hunts.
 * `AddProgression` adds one section for each kind of goal, and missions and hunts share `Battle`,
 * which turns a difficulty into an enemy fleet. Rewards grow by plain arithmetic on a league,
 * level or id, with `Crate` keeping the quality within range. Hunts are not put in the draft here:
 * `DemoHunts` lists them, and `HuntMessage` turns each into a message on request.
 */
#include "sandbox/world/CodexDraft.h"

#include "model/codex/DailyGoalType.h"
#include "model/codex/InstantBattleDefinition.h"
#include "model/codex/ItemIds.h"
#include "model/codex/LeagueClass.h"
#include "model/ships/ShipEffect.h"
#include "model/station/Stats.h"
#include "sandbox/world/DemoCodex.h"

#include <cmath>

namespace Com::Brenmoor::Talvane::Sandbox {

// What players work towards: leagues, daily goals, achievements, fleet levels, missions and hunts.

namespace {

constexpr int MissionCount = 23;
constexpr int FleetLevels = 50;

/// Higher leagues and later steps earn finer crates.
std::string Crate(const char* family, int step) {
    // The clamp lets callers pass a step below or above the range: a league numbered 0 asks for
    // step -1 and gets the lowest quality.
    return ItemIds::Compose(family, CraftedQualities.at(std::clamp(step, 0, 4)));
}

MessageDictionary DailyMissions() {
    constexpr std::pair<DailyGoalType, int> Targets[] = {
        {DailyGoalType::BattleGiveDamage, 10'000}, {DailyGoalType::BattleTakeDamage, 6000},
        {DailyGoalType::CollectOre, 5000},         {DailyGoalType::CollectPyrite, 1500},
        {DailyGoalType::TotalBattles, 2},
    };
    MessageList goals;
    for (const auto& [type, target] : Targets) {
        MessageList rewards;
        MessageList requirements;
        for (const LeagueClass league : EnumValues<LeagueClass>()) {
            // Rewards are a flat run of threes (league, crate, amount) and requirements a flat run
            // of pairs, so the order of these calls is the format. The league numbered 2 must give
            // 30,000 damage where the one numbered 0 needs 10,000.
            rewards.Add(league).Add(Crate("ctech", ToUnderlying(league) - 1)).Add(2);
            requirements.Add(league).Add(target * (ToUnderlying(league) + 1));
        }
        // The count is read before the goal is added, so the goals are numbered from 0 in table
        // order.
        goals.Add(MessageList{goals.Count(), type, rewards, requirements});
    }
    MessageList drops;
    for (const LeagueClass league : EnumValues<LeagueClass>()) {
        const int step = ToUnderlying(league) + 1;
        drops.Add(league).Add(MessageList{MessageList{"ore", 2500 * step}, MessageList{"credits", 10 * step},
                                          MessageList{Crate("cresources", step - 2), 1}});
    }
    return {{"dgd", goals}, {"mrr", 7}, {"drl", drops}};
}

MessageList Achievements() {
    constexpr struct {
        const char* id;
        const char* stat;
        int firstTarget;
    } Rows[] = {
        {"battles", Stats::TotalBattles, 10},       {"victories", Stats::BattlesWon, 5},
        {"bounties", Stats::BountysComplete, 3},    {"mining", Stats::TotalOreMined, 20'000},
        {"salvage", Stats::TotalItemsSalvaged, 25}, {"daily", Stats::DailyMissionsCollectedDailyGoals, 2},
        {"scrap", Stats::ShipsScrapped, 1},
    };
    return MessageList::From(Rows, [](const auto& row) {
        MessageList levels;
        // Each level asks for four times the one before: 10, 40, 160, 640 and 2560 battles. Mining
        // reaches 5,120,000 ore, and even the unused step after it still fits an `int`.
        for (int level = 0, target = row.firstTarget; level < 5; ++level, target *= 4) {
            levels.Add(MessageDictionary{{"reward", Crate("cachieve", level)}, {"required", target}});
        }
        return MessageDictionary{{"_id", row.id},
                                 {"stat", row.stat},
                                 {"title", Tag(std::string("Achievement_") + row.id)},
                                 {"levels", levels}};
    });
}

MessageList FleetLevelBonuses() {
    MessageList levels;
    for (int level = 0; level < FleetLevels; ++level) {
        // The two bonuses take turns: level 1 gives 0 and 1, level 2 gives 1 and 1, level 49 gives
        // 24 and 25.
        levels.Add(MessageDictionary{{"b", MessageList{ShipEffect::DamageBoostPercent, level / 2,
                                                       ShipEffect::HealthBoostPercent, (level + 1) / 2}}});
    }
    return levels;
}

/// A place on the innermost orbit of the galaxy map, which the regions leave free.
Vector2 MapPosition(float degrees) {
    return Vector2(std::cos(degrees * RadiansPerDegree), std::sin(degrees * RadiansPerDegree)) * 5.6f;
}

/// The pirates who fly a battle of that difficulty, unless they are named.
const char* PiratesOf(int difficulty) {
    return difficulty % 2 == 0 ? "_Red Sun" : "_Night Raven";
}

/// An enemy fleet that grows in number and in class of hull with its difficulty, which counts from 0.
MessageDictionary Battle(const std::string& id, InstantBattleType type, int difficulty, const Inventory& rewards,
                         const std::string& pirates) {
    constexpr std::array Hulls{ShipHull::Arbiter_1,  ShipHull::Corsair_1, ShipHull::Predator_2,  ShipHull::Hammerhead_1,
                               ShipHull::Catapult_2, ShipHull::Goliath_1, ShipHull::Kingsword_2, ShipHull::Nemesis_1};
    // Guards the hunts alone. Missions stay in range because their last id, 22, gives index 7; an
    // id of 24 would give 8, and `at` would throw.
    static_assert(HighestHuntLevel / 3 < std::ssize(Hulls));
    MessageList ships;
    for (int index = 0; index < std::min(1 + difficulty / 2, 3); ++index) {
        // The first ship is the strongest, and each one after it is a step lower in hull and
        // number. Difficulty 7 gives three ships, from hulls 2, 1 and 0 of the list, with 9, 8 and
        // 7.
        ships.Add(MessageList{Hulls.at(std::max(difficulty / 3 - index, 0)), 2 + difficulty - index});
    }
    return {{"i", id}, {"t", type}, {"r", rewards}, {"o", pirates}, {"c", pirates}, {"s", ships}};
}

MessageList Missions() {
    MessageList missions;
    // Multiplying by 13 modulo 30 scatters neighbours along the arc: ids 0 to 3 stand at 0, 13, 26
    // and 9 degrees from its start. As 13 and 30 share no factor, no two of the first 30 ids land
    // on the same spot.
    for (int id = 0; id < MissionCount; ++id) {
        const Inventory rewards{{"ore", 1500 * (id + 1)}, {"credits", 10 + 5 * id}, {Crate("ctech", id / 5), 1}};
        missions.Add(MessageDictionary{
            {"i", id},
            {"p", MapPosition(MissionsFromDegrees + static_cast<float>(id * 13 % 30))},
            {"b", Battle("mission" + std::to_string(id), InstantBattleType::Mission, id, rewards, PiratesOf(id))}});
    }
    return missions;
}

} // namespace

void AddProgression(CodexDraft& draft) {
    draft.sections.Add("leagueDefinition", MessageDictionary{{"b", MessageList{0, 500, 2000, 5000, 10'000, 20'000}}})
        .Add("dailyMissionDefinitions", DailyMissions())
        .Add("achievementDefinitions", Achievements())
        .Add("fleetLevelDefinitions", FleetLevelBonuses())
        .Add("instantMissions", Missions());
}

std::vector<HuntDraft> DemoHunts() {
    constexpr std::tuple<const char*, int, float> Hunts[] = {
        {"tinypirate1", 1, 205}, {"pulsetheif1", 5, 135}, {"catapult1", 12, 55}, {"battleship1", 18, -25}};
    std::vector<HuntDraft> hunts;
    for (const auto& [id, level, degrees] : Hunts) {
        hunts.push_back({id, level, degrees, PiratesOf(level)});
    }
    return hunts;
}

MessageDictionary HuntMessage(const HuntDraft& hunt) {
    // A hunt of level 12 pays 480 chips and a crate of step 2. Levels from 20 up all get the
    // highest step.
    const Inventory rewards{{"chips", 40 * hunt.level}, {Crate("cbountyreward", hunt.level / 5), 1}};
    return {{"i", hunt.id},
            {"p", MapPosition(hunt.degrees)},
            {"l", hunt.level},
            {"b", Battle(hunt.id, InstantBattleType::Hunt, hunt.level, rewards, hunt.pirates)}};
}

MessageList DemoHuntsMessage() {
    return MessageList::From(DemoHunts(), HuntMessage);
}

} // namespace Com::Brenmoor::Talvane::Sandbox
