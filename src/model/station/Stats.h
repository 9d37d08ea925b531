/*
 * Holds a player's statistics as a map from short text keys to 64-bit counts. `Read` fills the map
 * from a message, and `GetStat` looks up one count by its key, for which the constants here give
 * readable names. Declaring a constant does not create an entry, so a statistic may be absent from
 * the map, and `GetStat` then gives 0.
 */
#pragma once

#include "base/OrderedMap.h"
#include "net/messaging/MessageFwd.h"

#include <cstdint>
#include <string>

namespace Com::Brenmoor::Talvane {

/// A player's lifetime statistics, under the short keys named here.
class Stats : public OrderedMap<std::string, std::int64_t> {
public:
    static constexpr std::int64_t MAX_STAT_VALUE = 2'000'000'000;

    // A key must match the one in the message exactly, including its case, as in "boC". A mismatch
    // raises no error, since `GetStat` just returns 0.
    static constexpr char TotalBattles[] = "bt";
    static constexpr char HighestBattleScore[] = "bhs";
    static constexpr char BattlesWon[] = "bw";
    static constexpr char BattlesLost[] = "bl";
    static constexpr char BountysComplete[] = "boC";
    static constexpr char BountysFailed[] = "boF";
    static constexpr char BountyHighest[] = "boH";
    static constexpr char TotalOre[] = "toto";
    static constexpr char DailyMissionsCollectedDailyDrops[] = "dmd";
    static constexpr char DailyMissionsCollectedDailyGoals[] = "dmc";
    static constexpr char DailyMissionsCollectedMajorRewards[] = "dmr";
    // The last letter does not always follow the name: `ItemsCollectedGood` is "icu" and
    // `ItemsCollectedExcellent` is "icr".
    static constexpr char ItemsCollectedCommon[] = "icc";
    static constexpr char ItemsCollectedGood[] = "icu";
    static constexpr char ItemsCollectedExcellent[] = "icr";
    static constexpr char ItemsCollectedMasterpiece[] = "ice";
    static constexpr char ItemsCollectedLegendary[] = "icl";
    static constexpr char ItemsCollectedExotic[] = "icx";
    static constexpr char HangerMaxStrength[] = "hms";
    static constexpr char ShipsScrapped[] = "scr";
    // Counted apart from `TotalOre`, which has a key of its own.
    static constexpr char TotalOreMined[] = "umo";
    static constexpr char TotalPyriteMined[] = "ump";
    static constexpr char TotalHelium3Mined[] = "umh";
    static constexpr char TotalOxilliumMined[] = "umx";
    static constexpr char TotalResearchSalvaged[] = "usr";
    static constexpr char TotalItemsSalvaged[] = "usi";
    static constexpr char TotalBountyRecived[] = "ubr";
    static constexpr char TotalBountyCollected[] = "ubc";
    static constexpr char TotalBountyPlaced[] = "ubp";
    static constexpr char CorpDonatedOre[] = "cdo";
    static constexpr char CorpDonatedPyrite[] = "cdp";

    static Stats Read(const MessageDictionary& message);

    /// 0 for a statistic that has not been counted yet.
    std::int64_t GetStat(const std::string& name) const;
};

} // namespace Com::Brenmoor::Talvane
