/*
 * Builds entities and totems from positional lists and checks the components that come out. A
 * record holds the flags, then the core list, then one list for each flag that names a component,
 * in ascending order of the flags, so a misjudged flag would shift everything after it. Further
 * tests cover removal of components, the attack threshold, and position and heading as functions
 * of time.
 */
#include "world/regions/RegionEntity.h"
#include "support/world/HandWrittenRegion.h"
#include "world/regions/RegionTotem.h"

#include <gmock/gmock.h>

namespace Com::Brenmoor::Talvane {

namespace {

using std::tuple;
using MovementType = RegionEntityMovementComponent::MovementType;

// Id, visual type, x, y, rotation, and two nulls, the first of them for the owner. The visual type
// is above the range of a byte and still has to read as a named one, YellowSun.
const MessageList ownerlessCore{7, 256 + 202, 1, 2, 45, nullptr, nullptr};

TEST(RegionEntity, ReadsEveryComponent) {
    const RegionEntity entity = RegionEntity::Read(HandWrittenRegion::Entity());

    // The flag printed as Hacking is the one that brings the SalvageComponent checked below.
    EXPECT_EQ(entity.ToString(),
              "[RegionEntity Id:1,234 Owner:\"ann\" VisualType:Corsair Position:1.50,-2.25 Flags:Fleet, Resource, "
              "Hacking, Movement, Building, Battle, Animation, Shield, Bounty]");
    EXPECT_EQ(tuple(entity.CoreComponent.rotation, entity.CoreComponent.corporationId), tuple(90, "red"));
    EXPECT_EQ(entity.FleetComponent.value().ships.at(1).strength, 14);
    const auto& movement = entity.MovementComponent.value();
    EXPECT_EQ(tuple(movement.type, movement.startAt.Ticks(), movement.endAt.Ticks(), movement.startPosition,
                    movement.endPosition),
              tuple(MovementType::Orbital, 100, 200, Vector2(1, 2), Vector2(3, 4)));
    const auto& resource = entity.ResourceComponent.value();
    EXPECT_EQ(tuple(EnumName(resource.resource), EnumName(resource.richness), resource.amount),
              tuple("Oxilium", "Pure", 500));
    EXPECT_EQ(entity.BuildingComponent.value().level, 4);
    EXPECT_THAT(entity.BuildingComponent.value().modules, testing::ElementsAre("turret", "drill"));
    const auto& battle = entity.BattleComponent.value();
    // A strength of 1,500 does not make this entity attackable, so CanBeAttacked depends on more
    // than strength.
    EXPECT_EQ(battle.ToString(), "[BattleComponent strength:1,500 battleId:b1 CanBeAttacked:False]");
    EXPECT_EQ(tuple(battle.NamedTarget(), battle.protectUntil.Ticks()), tuple(true, 300));
    const auto& animation = entity.AnimationComponent.value();
    EXPECT_EQ(tuple(animation.animation, animation.targetEntity), tuple(RegionEntityAnimationType::Salvaging, 77));
    const auto& salvage = entity.SalvageComponent.value();
    EXPECT_EQ(tuple(EnumName(salvage.type), salvage.difficulty), tuple("Item", 6));
    const auto& shield = entity.ShieldComponent.value();
    // Percent is a fraction, not a number out of 100: 1.2 means a fifth above the maximum, which
    // counts as overcharged.
    EXPECT_EQ(tuple(shield.Percent(), shield.IsOvercharged(), shield.IsDestroyed()), tuple(1.2F, true, false));
    EXPECT_EQ(entity.BountyComponent.value().amount, 900);
    EXPECT_TRUE(entity.IsStatic());
}

TEST(RegionEntity, FlagsThatNameNoComponentTakeNoPlace) {
    // Neither 8 nor 1024 names a component, so the record is complete with the core alone and the
    // flags print as None.
    const RegionEntity bare = RegionEntity::Read({8 + 1024, ownerlessCore});
    EXPECT_EQ(bare.ToString(), "[RegionEntity Id:7 Owner:\"\" VisualType:YellowSun Position:1.00,2.00 Flags:None]");
    EXPECT_FALSE(bare.CoreComponent.owner);
    // Without a movement the core's position and rotation are used.
    EXPECT_EQ(tuple(bare.InterpolatedPosition({}), bare.InterpolatedRotation({})), tuple(Vector2(1, 2), 45));

    // Since 8 takes no place, the first list after the core belongs to 4, the salvage, and the
    // second to 256, the shield. If 8 used up a list, the difficulty 3 would be lost. The shield's
    // zero must lead to a Percent of 0, not to an infinite or undefined value.
    const RegionEntity wreck = RegionEntity::Read({8 + 4 + 256, ownerlessCore, MessageList{0, 3}, MessageList{5, 0}});
    EXPECT_EQ(wreck.SalvageComponent.value().difficulty, 3);
    EXPECT_EQ(wreck.ShieldComponent.value().Percent(), 0);
}

TEST(RegionEntity, AMalformedRecordIsRefused) {
    // In order: nothing at all, a core one value short, a flag whose list is absent, text in place
    // of a number, and ticks just below and just above the range of DateTime.
    const MessageList records[] = {
        {},
        {0, MessageList{7, 0, 1, 2, 45, nullptr}},
        {512, ownerlessCore},
        {512, ownerlessCore, MessageList{"900"}},
        {64, ownerlessCore, MessageList{0, 5, nullptr, -1}},
        {64, ownerlessCore, MessageList{0, 5, nullptr, DateTime::MaxTicks + 1}},
    };
    for (const MessageList& record : records) {
        // The pointer difference prints the index of the record that failed.
        EXPECT_THROW(RegionEntity::Read(record), std::exception) << &record - records;
    }
}

TEST(RegionEntity, LosesOnlyItsMovementAnimationAndBounty) {
    RegionEntity entity = RegionEntity::Read(HandWrittenRegion::Entity());
    std::vector<std::string> removed;
    // The second round shows that Remove returns true only when it took something away: each name
    // may appear once. The flags checked afterwards must no longer include the removed components.
    for (int round = 0; round < 2; ++round) {
        for (const RegionEntityComponentType type : EnumValues<RegionEntityComponentType>()) {
            if (entity.Remove(type)) {
                removed.push_back(EnumName(type));
            }
        }
    }
    EXPECT_THAT(removed, testing::ElementsAre("Movement", "Animation", "Bounty"));
    EXPECT_EQ(FlagNames(entity.ComponentFlags()), "Fleet, Resource, Hacking, Building, Battle, Shield");
}

TEST(RegionEntity, CanBeAttackedFromAStrengthOfTwo) {
    // The other fields keep their defaults here, so strength alone decides the result.
    EXPECT_FALSE(RegionEntityBattleComponent{.strength = 1}.CanBeAttacked());
    EXPECT_TRUE(RegionEntityBattleComponent{.strength = 2}.CanBeAttacked());
}

TEST(RegionEntity, FollowsItsCourse) {
    const DateTime start = DateTime::FromDate(2025, 3, 1);
    const auto course = [start](MovementType type, double seconds, Vector2 from, Vector2 to) {
        return RegionEntityMovementComponent{type, start, start.AddSeconds(seconds), from, to};
    };
    const auto line = course(MovementType::Linear, 10, {5, 0}, {5, 100});
    // A hundredth of a second is too short to interpolate: from its start time on, the entity is
    // already at the end position.
    const auto hop = course(MovementType::Linear, 0.01, {0, 0}, {100, 0});
    // For an orbit the end position is the centre and the duration is one revolution. The radius
    // here is 11 - 1 = 10, so 2 of 8 seconds lead a quarter turn to (1, 12), and 12 seconds, one
    // and a half turns, to (-9, 2). The rotation follows the tangent.
    const auto orbit = course(MovementType::Orbital, 8, {11, 2}, {1, 2});
    const struct {
        const char* name;
        RegionEntityMovementComponent movement;
        double seconds;
        Vector2 position;
        float rotation;
    } cases[] = {
        {"before a line", line, -1, {5, 0}, 90},
        {"along a line", line, 2.5, {5, 25}, 90},
        {"after a line", line, 11, {5, 100}, 90},
        {"before a hop", hop, -0.001, {0, 0}, 0},
        {"at the start of a hop", hop, 0, {100, 0}, 0},
        {"an unknown type", course(MovementType{9}, 10, {0, 0}, {100, 0}), 5, {50, 0}, 0},
        {"before an orbit", orbit, -1, {11, 2}, 90},
        {"a quarter of an orbit", orbit, 2, {1, 12}, 180},
        {"into the second revolution", orbit, 12, {-9, 2}, -90},
        {"an orbit of no duration", course(MovementType::Orbital, 0, {11, 2}, {1, 2}), 3, {11, 2}, 90},
    };
    for (const auto& [name, movement, seconds, position, rotation] : cases) {
        const RegionEntity entity{.MovementComponent = movement};
        const DateTime time = start.AddSeconds(seconds);
        EXPECT_LT(glm::distance(entity.InterpolatedPosition(time), position), 0.001) << name;
        // The remainder brings the difference into -180 to 180, so headings a full turn apart,
        // such as 270 and -90, count as equal.
        EXPECT_NEAR(std::remainder(entity.InterpolatedRotation(time) - rotation, 360), 0, 0.001) << name;
    }
}

TEST(RegionTotem, ReadsEveryComponent) {
    const RegionTotem totem = RegionTotem::Read(HandWrittenRegion::Totem());

    EXPECT_EQ(totem.ToString(), "[RegionTotem Id:5 Position:10.00,20.00 Flags:Battle, XenoInvasion, InfluenceArea]");
    EXPECT_EQ(totem.BattleComponent.value().BattleId(), "b1");
    EXPECT_EQ(totem.InvasionComponent.value().startAt, DateTime::FromDate(1970, 1, 1));
    EXPECT_EQ(totem.InvasionComponent.value().endAt, DateTime::FromDate(1970, 1, 2));
    EXPECT_FALSE(totem.InfluenceAreaComponent.value().corporationId);
    EXPECT_EQ(totem.InfluenceAreaComponent.value().name, "The Reach");
}

TEST(RegionTotem, InfluenceEndsAtTheRim) {
    const MessageList core{5, 10, 20, 50};
    const RegionTotem totem = RegionTotem::Read({4, core, MessageList{"red", nullptr}});
    // The core puts the totem at (10, 20) with a reach of 50. (39, 60) is 29 and 40 away, about
    // 49.4, and so inside; (40, 60) is 30 and 40 away, exactly 50, and already outside.
    EXPECT_TRUE(totem.HasInfluenceAt({39, 60}));
    EXPECT_FALSE(totem.HasInfluenceAt({40, 60}));
    // Without the influence component even the totem's own position is not under its influence.
    EXPECT_FALSE(RegionTotem::Read({0, core}).HasInfluenceAt({10, 20}));
}

} // namespace

} // namespace Com::Brenmoor::Talvane
