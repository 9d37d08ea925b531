/*
 * Checks that BattleResult::Read takes its fields from a message and that WasVictory compares the
 * player's side with the outcome, over nine pairs of side and state.
 */
#include "world/battle/BattleResult.h"
#include "net/messaging/MessageDictionary.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor::Talvane {

namespace {

// Side and state vary while the other fields are fixed, so the first assertions can compare them
// with known values.
BattleResult ReadResult(int side, int state) {
    return BattleResult::Read({{"timeStamp", 42.5},
                               {"state", state},
                               {"fleet", 1},
                               {"side", side},
                               {"exp", 30},
                               {"score", 12},
                               {"rewards", MessageDictionary{}}});
}

TEST(BattleResult, IsAVictoryOnlyForTheWinningSide) {
    const BattleResult result = ReadResult(1, 2);
    EXPECT_EQ(std::tuple(result.timeStamp, result.fleet, result.exp, result.score),
              std::tuple(42.5, FleetState::Survived, 30, 12));

    // By side, then by a draw, the attacker's win and the defender's.
    const bool victories[3][3] = {{false, true, false}, {false, false, true}, {false, false, false}};
    // Side 0 wins in state 1 and side 1 in state 2. Side 2 never wins.
    for (int side = 0; side < 3; ++side) {
        for (int state = 0; state < 3; ++state) {
            EXPECT_EQ(ReadResult(side, state).WasVictory(), victories[side][state]) << side << ", " << state;
        }
    }
}

} // namespace

} // namespace Com::Brenmoor::Talvane
