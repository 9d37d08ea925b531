/*
 * Tests how long prices and stores are kept before they are loaded again, how a refused order is
 * reported, and how pending rewards are sorted. Two of the tests set the server's clock apart from
 * the device's, and this must be done before signing in. The results then show which of the two
 * clocks a rule follows.
 */
#include "base/DateTime.h"
#include "base/Shared.h"
#include "base/TimeSpan.h"
#include "client/ErrorText.h"
#include "client/managers/MarketManager.h"
#include "client/managers/RewardManager.h"
#include "client/managers/StoreManager.h"
#include "model/economy/MarketInfo.h"
#include "model/economy/PendingReward.h"
#include "support/model/SampleRecords.h"
#include "tests/support/client/ManagerTest.h"

namespace Com::Brenmoor::Talvane {

namespace {

using Economy = ManagerTest;

TEST_F(Economy, PricesAreKeptForFiveMinutesWithinTheSameHourOfTheServer) {
    // The server's hour turns five minutes before the device's.
    sandbox.station.SetClockOffset(TimeSpan::FromMinutes(5));
    SignIn();
    const DateTime hour = clock.UtcNow().Date().AddHours(13);
    // Each row gives the device's minute, whether the load is forced, and the total of requests so
    // far. At 51 the prices are six minutes old. At 55.2 they are only 4.2 minutes old, but the
    // server has passed the hour. At 60.2 the device passes its own hour, which must not cause a
    // load, since the prices of 55.5 are 4.7 minutes old.
    const std::tuple<double, bool, int> loads[] = {{45, false, 1},   {47, false, 1},  {51, false, 2},
                                                   {55.2, false, 3}, {55.5, true, 4}, {60.2, false, 4}};
    for (const auto& [minute, isForced, requests] : loads) {
        clock.SetUtcNow(hour.AddMinutes(minute));
        bool hasMarket = false;
        MarketManager::Load([&](const Shared<MarketInfo>& market) { hasMarket = static_cast<bool>(market); }, isForced);
        EXPECT_EQ(Requests(Opcode::MarketInfo), requests) << minute;
        EXPECT_TRUE(hasMarket);
    }
}

TEST_F(Economy, ARefusedOrderFailsEvenWithoutADescription) {
    SignIn();
    sandbox.station.Refuse(Opcode::MarketSell, RequestError{777});
    ErrorText failure;
    MarketManager::Sell("ore", 100, 76, [&](const ErrorText& error, const auto&) { failure = error; });
    Settle();
    EXPECT_TRUE(failure);
}

TEST_F(Economy, StoresAreReloadedEveryQuarterHourAndSurviveAFailure) {
    // The group never closes by itself, so a closed store at the end could only mean that the
    // failed reload lost it.
    sandbox.station.Answer(
        Opcode::StoreList,
        {{"storeGroups", MessageList{SampleMessage("StoreGroup", {{"_id", "xeno"}, {"tc", DateTime::MaxValue()}})}}});
    SignIn();
    sandbox.station.Refuse(Opcode::StoreList);
    Skip(TimeSpan::FromMinutes(14));
    EXPECT_EQ(Requests(Opcode::StoreList), 1);
    // The reload falls between minutes 14 and 16 and is refused, yet the earlier list stays in
    // use.
    Skip(TimeSpan::FromMinutes(2));
    EXPECT_EQ(Requests(Opcode::StoreList), 2);
    EXPECT_TRUE(StoreManager::IsXenoStoreOpen());
}

TEST_F(Economy, RewardsAreListedByWhatCanBeCollectedFirst) {
    // Rewards are timed by the server's clock, here half a minute ahead of the device's.
    const TimeSpan serverAhead = TimeSpan::FromSeconds(30);
    sandbox.station.SetClockOffset(serverAhead);
    SignInAsNewPlayer();
    // On a whole second, which is all that the server gives.
    const std::int64_t now = (clock.UtcNow() + serverAhead).ToUnixSeconds();
    // Setting the device back by the offset puts the server exactly on "now", so that an offset of
    // 0 really hits the boundary.
    clock.SetUtcNow(DateTime::FromUnixSeconds(now) - serverAhead);
    const auto reward = [&](const char* id, int start, int end, bool isRedeemed = false) {
        return SampleMessage("PendingReward", {{"_id", id}, {"s", now + start}, {"e", now + end}, {"a", isRedeemed}});
    };
    // One that starts or ends at this very moment can be collected.
    PushKeys({{"pendingRewards", MessageList{reward("g", -90, 90, true), reward("e", -90, -10), reward("d", 10, 20),
                                             reward("f", -10, 90, true), reward("c", 0, 90), reward("b", -90, 50),
                                             reward("a", -90, 0)}}});

    std::string order;
    for (const auto& pending : RewardManager::PendingRewards) {
        order += pending->_id;
    }
    // First come a, b and c, which can be collected, by their ends at 0, 50 and 90 seconds. Then
    // follow d, which has not started, e, which has ended, and the redeemed f and g.
    EXPECT_EQ(order, "abcdefg");
    EXPECT_EQ(RewardManager::AvailableRewards(), 3);
}

} // namespace
} // namespace Com::Brenmoor::Talvane
