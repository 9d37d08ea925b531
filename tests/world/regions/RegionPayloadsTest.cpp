/*
 * Reads each payload from a map with short string keys and checks the fields it fills. Totems,
 * entities and overviews arrive as nested values under one key, while the other payloads spread
 * their fields over several keys. The same letter can mean different things in different payloads,
 * so every reader has to be checked with its own keys.
 */
#include "world/regions/RegionPayloads.h"
#include "support/world/HandWrittenRegion.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor::Talvane {

namespace {

using std::tuple;

TEST(RegionPayloads, EachReadsItsOwnKeys) {
    EXPECT_EQ(AddTotemPayload::Read({{"d", HandWrittenRegion::Totem()}}).totem->Id(), 5);
    EXPECT_EQ(RemoveTotemPayload::Read({{"i", 5}}).totemId, 5);
    const auto site = TotemBattleUpdatePayload::Read({{"i", 5}, {"o", HandWrittenRegion::Overview()}});
    EXPECT_EQ(tuple(site.totemId, site.overview._id), tuple(5, "b1"));

    const auto add = AddEntityPayload::Read({{"d", HandWrittenRegion::Entity()}, {"r", 1}});
    EXPECT_EQ(tuple(add.entity->Id(), add.reason), tuple(1234, AddEntityReason::Warp));
    const auto remove = RemoveEntityPayload::Read({{"i", 7}, {"r", 2}});
    EXPECT_EQ(tuple(remove.entityId, remove.reason), tuple(7, RemoveEntityReason::Destroyed));

    // The movement's type, times and coordinates lie flat beside the id and are gathered into one
    // component, the payload's second member.
    const auto [id, move] = MoveEntityPayload::Read(
        {{"i", 7}, {"t", 1}, {"sa", 10}, {"ea", 20}, {"sx", 1}, {"sy", 2}, {"ex", 3}, {"ey", 4}});
    EXPECT_EQ(tuple(id, ToUnderlying(move.type), move.startAt.Ticks(), move.endAt.Ticks()), tuple(7, 1, 10, 20));
    EXPECT_EQ(tuple(move.startPosition, move.endPosition), tuple(Vector2(1, 2), Vector2(3, 4)));

    const auto battle = UpdateBattlePayload::Read({{"i", 7}, {"s", 80}, {"b", "b1"}, {"p", 30}});
    EXPECT_EQ(tuple(battle.strength, battle.battleId, battle.protectUntil.Ticks()), tuple(80, "b1", 30));
    const auto shield = UpdateShieldPayload::Read({{"i", 7}, {"s", 80}, {"m", 90}});
    EXPECT_EQ(tuple(shield.strength, shield.strengthMax), tuple(80, 90));
    const auto building = BuildingUpdatePayload::Read({{"i", 7}, {"l", 3}, {"m", MessageList{"drill"}}});
    EXPECT_EQ(tuple(building.level, building.modules.at(0)), tuple(3, "drill"));
    EXPECT_EQ(UpdateResourcesPayload::Read({{"i", 7}, {"a", 40}}).amount, 40);
    EXPECT_EQ(UpdateBountyPayload::Read({{"i", 7}, {"a", 900}}).amount, 900);
}

// For the battle id, an absent key and a null both read as no battle. The corporation's key has to
// be present: null says that there is no corporation, while leaving the key out raises
// MessageError.
TEST(RegionPayloads, TheBattleIdMayBeMissingButTheCorporationOnlyNull) {
    EXPECT_FALSE(UpdateBattlePayload::Read({{"i", 7}, {"s", 80}, {"p", 0}}).battleId);
    EXPECT_FALSE(UpdateBattlePayload::Read({{"i", 7}, {"s", 80}, {"b", nullptr}, {"p", 0}}).battleId);
    EXPECT_FALSE(ChangeCorporationPayload::Read({{"i", 7}, {"c", nullptr}}).corporationId);
    EXPECT_THROW(ChangeCorporationPayload::Read({{"i", 7}}), MessageError);
}

TEST(RegionPayloads, ComponentsAndAnimationsTravelAsOneByte) {
    EXPECT_EQ(RemoveComponentPayload::Read({{"i", 7}, {"c", 16}}).component, RegionEntityComponentType::Movement);
    // Only the low byte counts, and that of 512 is 0, hence None, although 512 does name a
    // component in an entity record.
    EXPECT_EQ(RemoveComponentPayload::Read({{"i", 7}, {"c", 512}}).component, RegionEntityComponentType::None);
    // Likewise 256 + 3 leaves 3, the value of Warping, while the target id is read from its own
    // key.
    const auto animation = SetAnimationPayload::Read({{"i", 7}, {"a", 256 + 3}, {"t", 9}});
    EXPECT_EQ(tuple(animation.animation, animation.targetId), tuple(RegionEntityAnimationType::Warping, 9));
}

} // namespace

} // namespace Com::Brenmoor::Talvane
