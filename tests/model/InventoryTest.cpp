/*
 * Checks the small value types that hold items, skills and resource changes: how counts combine
 * and scale, and how these types are read from positional or keyed messages. Zero counts need the
 * most care here, as arithmetic, reading and writing treat them differently.
 */
#include "model/Inventory.h"

#include "model/TrackableResourceFlow.h"
#include "model/station/Skills.h"
#include "net/messaging/MessageDictionary.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor::Talvane {

TEST(Inventory, ArithmeticKeepsOrderAndCountsThatReachZero) {
    const Inventory stock{{"b", 2}, {"unused", 0}, {"a", 1}};

    // The count of b is expected to stay at 2 - 2 = 0, while the unused zero is absent from the
    // result.
    EXPECT_EQ(stock + Inventory("b", -2), (Inventory{{"b", 0}, {"a", 1}}));
    EXPECT_EQ(stock - Inventory("c", 3), (Inventory{{"b", 2}, {"a", 1}, {"c", -3}}));
}

TEST(Inventory, ScalingTruncatesTowardZeroAndSaturates) {
    // 1.5 becomes 1 and -1.5 becomes -1, while b falls from 0.5 to 0 and leaves the result.
    EXPECT_EQ((Inventory{{"a", 3}, {"b", 1}, {"c", -3}} * 0.5f), (Inventory{{"a", 1}, {"c", -1}}));
    EXPECT_EQ(Inventory("a", 3) * 1e30f, Inventory("a", 2'147'483'647));
}

TEST(Inventory, ContainsNeedsEnoughOfEveryItem) {
    const Inventory stock{{"a", 5}, {"b", 1}};

    EXPECT_TRUE(stock.Contains({}));
    // Asking for zero of an item that is not in stock is still met.
    EXPECT_TRUE(stock.Contains({{"a", 5}, {"missing", 0}}));
    EXPECT_FALSE(stock.Contains({{"a", 5}, {"b", 2}}));
    EXPECT_FALSE(stock.Contains(Inventory("missing", 1)));
}

TEST(Inventory, ZeroCountsAreReadButNotWritten) {
    const Inventory stock = Inventory::Read({{"a", 0}, {"b", 2}});

    EXPECT_EQ(stock.size(), 2);
    EXPECT_EQ(stock.ToMessage().ToJson(), R"({"b":2})");
}

TEST(Inventory, AnItemIsReadAsAnIdAndACount) {
    EXPECT_EQ(InventoryItem::Read({"ore", 3}), (InventoryItem{"ore", 3}));
    EXPECT_THROW(InventoryItem::Read({"ore"}), MessageError);
}

TEST(Skills, ALaterPairOverridesAnEarlierOne) {
    // The list holds skill and level in turn, so skill 1 gets 3 and then 5.
    const Skills skills = Skills::Read({1, 3, 1, 5});

    EXPECT_EQ(skills.GetLevel(SkillType::AllDamage), 5);
    EXPECT_EQ(skills.GetValue(SkillType::Shield), 0);
    EXPECT_EQ(skills.GetMulti(SkillType::Shield), 1.0f);
    EXPECT_EQ(skills.GetMulti(SkillType::AllDamage), 1.02f);
}

TEST(TrackableResourceFlow, ReadsASpend) {
    const auto flow = TrackableResourceFlow::Read({{"c", 1}, {"t", 17}, {"i", "hunt"}, {"a", -1500}});

    EXPECT_EQ(flow.ToString(), "[TrackableResourceFlow currency:chips itemType:fleetbounty itemId:hunt amount:-1,500]");
}

} // namespace Com::Brenmoor::Talvane
