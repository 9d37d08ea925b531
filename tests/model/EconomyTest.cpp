/*
 * Checks the arithmetic and the limits behind trading, the store, offers, downloads and costs.
 * Prices are tested at the ends of the number range, where a plain multiplication or division
 * would overflow, and opening times at their exact first and last ticks. The tests are independent
 * of each other, but some set a static offset or configuration that outlives the object under
 * test.
 */
#include "base/TimeSource.h"
#include "model/Clock.h"
#include "model/Cost.h"
#include "model/Inventory.h"
#include "model/battles/BattleReplayInfo.h"
#include "model/economy/MarketInfo.h"
#include "model/economy/PurchaseItemDefinition.h"
#include "model/economy/StoreGroup.h"
#include "platform/Configuration.h"
#include "support/model/SampleRecords.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor::Talvane {
namespace {

TEST(Market, PricesCountWholeOrdersInSixtyFourBits) {
    auto market = MarketInfo::Read(SampleMessage("MarketInfo"));
    // The sample trades in orders of 100 at a price of 40 with a tax of 5 percent. 250 pieces hold
    // two whole orders worth 80, and the tax of 4 is taken off for a seller and added for a buyer.
    EXPECT_EQ(market.GetCurrentSalePrice("ore", 250), 76);
    EXPECT_EQ(market.GetCurrentPurchasePrice("ore", 250), 84);
    // One piece short of a whole order is worth nothing.
    EXPECT_EQ(market.GetCurrentSalePrice("ore", 99), 0);
    // The tax on 800,000,000 is 4,000,000,000 / 100, which 32 bits would have wrapped.
    EXPECT_EQ(market.GetCurrentPurchasePrice("ore", 2'000'000'000), 840'000'000);

    market.orderSize = 1;
    // 2,147,483,647 orders at 40 are 85,899,345,880, and the tax adds 4,294,967,294.
    EXPECT_EQ(market.GetCurrentPurchasePrice("ore", std::numeric_limits<int>::max()), 90'194'313'174);
    // A tax of that many percent on that many orders at the highest price passes 64 bits.
    market.taxRate = std::numeric_limits<int>::max();
    // The first of the historic prices is the one that counts as current.
    market.items.at(0).historicPrices.at(0) = std::numeric_limits<int>::max();
    // The result stops at the largest value instead of wrapping round to a negative price.
    EXPECT_EQ(market.GetCurrentPurchasePrice("ore", std::numeric_limits<int>::max()),
              std::numeric_limits<std::int64_t>::max());

    market = MarketInfo::Read(SampleMessage("MarketInfo"));
    market.orderSize = 0;
    // An order size of zero gives a price of zero and no division by zero.
    EXPECT_EQ(market.GetCurrentPurchasePrice("ore", 250), 0);
    // Dividing the smallest int by -1 must not trap.
    market.orderSize = -1;
    // The quotient is 2,147,483,648, one more than an int can hold, so the division has to be done
    // in 64 bits. At 40 each plus 5 percent that makes the sum expected here.
    EXPECT_EQ(market.GetCurrentPurchasePrice("ore", std::numeric_limits<int>::min()), 90'194'313'216);
}

TEST(Market, TradesUpToTheLargestWholeOrderWithinAMillion) {
    // An order size of 300 fits 3333 times into a million, which gives 999,900. One that is larger
    // than a million, zero or negative leaves nothing to trade.
    const std::pair<int, int> cases[] = {
        {100, 1'000'000}, {300, 999'900}, {1'000'000, 1'000'000}, {1'000'001, 0}, {0, 0}, {-5, 0},
    };
    for (const auto& [orderSize, largest] : cases) {
        const MarketInfo market{.orderSize = orderSize};
        EXPECT_EQ(market.LargestTrade(), largest) << orderSize;
        EXPECT_EQ(market.IsTradable(), largest > 0) << orderSize;
    }
}

TEST(Market, AnItemWithoutPricesHasARangeButNoValue) {
    const auto market = MarketInfo::Read(SampleMessage("MarketInfo"));
    EXPECT_EQ(market.GetItem("ore")->HighPrice(), 90);
    EXPECT_EQ(market.GetItem("ore")->LowPrice(), 3);
    EXPECT_EQ(market.GetItem("new")->HighPrice(), 0);
    // Without prices the lowest stays at the largest int and the highest at zero, so the low price
    // is above the high one. Callers have to expect that.
    EXPECT_EQ(market.GetItem("new")->LowPrice(), std::numeric_limits<int>::max());
    EXPECT_THROW(market.GetCurrentValue("new"), std::out_of_range);
    EXPECT_THROW(market.GetCurrentValue("unlisted"), std::out_of_range);
}

TEST(Store, IsOpenAtBothOfItsTimes) {
    ManualTimeSource time;
    const auto store = StoreGroup::Read(SampleMessage("StoreGroup"));
    // The sample is open from tick 100 to tick 200, with both of them included.
    for (const auto& [ticks, isOpen] : {std::pair{99, false}, {100, true}, {200, true}, {201, false}}) {
        time.SetUtcNow(DateTime::FromTicks(ticks));
        EXPECT_EQ(store.IsOpen(), isOpen) << ticks;
    }
    EXPECT_EQ(store.categorys.at(0).items.at(0).reward, (InventoryItem{"ore", 2}));

    for (const DateTime now : {DateTime::MinValue(), DateTime::MaxValue()}) {
        time.SetUtcNow(now);
        // A group that sets no times is open even at the two ends of the calendar.
        EXPECT_TRUE(StoreGroup{"unlimited"}.IsOpen());
    }
}

TEST(Offers, OneThatEndsWithinAYearIsASale) {
    using enum PurchaseItemDefinition::Type;
    ManualTimeSource time;
    const DateTime nextYear = time.UtcNow().AddYears(1);
    const auto typeOf = [](DateTime expireAt, int max) {
        return PurchaseItemDefinition{.expireAt = expireAt, .max = max}.SaleType();
    };
    // An offer that ends exactly a year ahead is not a sale yet. A maximum above zero makes it
    // limited, independently of the date.
    EXPECT_EQ(typeOf(nextYear, 0), Normal);
    EXPECT_EQ(typeOf(nextYear, 3), Limited);

    // Moves the game's clock 2.5 seconds ahead, so the same end is now less than a year away. This
    // also shows that the game's clock is asked and not the device's.
    Clock::NTPOffset = 2.5;
    EXPECT_EQ(typeOf(nextYear, 0), Sale);
    EXPECT_EQ(typeOf(nextYear, 3), SaleLimited);
    // Static, so it has to be put back for the tests that follow.
    Clock::NTPOffset = 0;
}

TEST(Downloads, AnIdFromTheServerCannotLeaveItsPathSegment) {
    Configuration::SetCurrent({.replayUrl = "https://replays.test", .offerImageUrl = "https://offers.test/art"});
    EXPECT_EQ(BattleReplayInfo::Read(SampleMessage("BattleReplayInfo")).SourceUrl(),
              "https://replays.test/replay/v3/abc");
    // The slash, the question mark and the hash are escaped, so the whole id remains one segment.
    // Dots inside a longer id stay as they are, and an id that is just two dots has them escaped
    // too.
    EXPECT_EQ((BattleReplayInfo{._id = "../x?y#z", .version = 8}.SourceUrl()),
              "https://replays.test/replay/v8/..%2Fx%3Fy%23z");
    EXPECT_EQ((BattleReplayInfo{._id = "..", .version = 8}.SourceUrl()), "https://replays.test/replay/v8/%2E%2E");

    PurchaseItemDefinition offer{._id = "a/b.c"};
    // No address is made up while the offer is not marked as having images.
    EXPECT_EQ(offer.StorePromoBarImage(), std::nullopt);
    offer.imagesAvailable = true;
    EXPECT_EQ(offer.StorePanelSmallImage(), "https://offers.test/art/panelsmall_a%2Fb.c.jpg");
}

TEST(Cost, AddsTimeAndItems) {
    const Cost sum = Cost::Read(SampleMessage("Cost")) + Cost{30, Inventory{{"credits", 2}, {"ore", 1}}};
    // The sample's 60 seconds and the 30 added here. Credits occur in both costs and are summed
    // from 5 and 2, while the ore comes from the second alone.
    EXPECT_EQ(sum.Duration(), TimeSpan::FromSeconds(90));
    EXPECT_EQ(sum.items, (Inventory{{"credits", 7}, {"ore", 1}}));
}

} // namespace
} // namespace Com::Brenmoor::Talvane
