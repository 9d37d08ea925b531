/*
 * Checks the binary battle records, from the packed integers up to whole records and the replay
 * built from them. The BattleStream fixture decodes a start record and an action batch anew for
 * each test and stream version, and the tests compare the fields, feed both into BattleReplayData
 * or cut the bytes short. The last tests write small records in hex to reach the limits of dates,
 * counts and lengths. Damaged input has to end in an exception of a definite type.
 */
#include "support/world/HandWrittenBattle.h"
#include "world/battle/BattleActionQueueData.h"
#include "world/battle/BattleReplayData.h"
#include "world/battle/ByteBufferExtensions.h"

#include <gmock/gmock.h>

namespace Com::Brenmoor::Talvane {

namespace {

using std::tuple;
using testing::ElementsAre;

TEST(PackedInt, ReadsEveryFormToItsEnd) {
    // The first byte selects the form. Up to F0 it is the value itself. F1 to F8 add one byte:
    // F8FF is 240 + 7 * 256 + 255 = 2287. F9 adds two, high byte first: F90102 is 2288 + 256 + 2 =
    // 2546. FA and FB are followed by three and four bytes, low byte first, and FF here by four as
    // well.
    const std::pair<const char*, int> cases[] = {
        {"00", 0},          {"F0", 240},        {"F100", 240},   {"F8FF", 2287},         {"F90000", 2288},
        {"F90102", 2546},   {"F9FFFF", 67'823}, {"FA010000", 1}, {"FA010203", 0x030201}, {"FB01020304", 0x04030201},
        {"FBFFFFFFFF", -1}, {"FFFFFFFFFF", -1},
    };
    for (const auto& [hex, value] : cases) {
        ByteBuffer buffer = ByteBuffer::ForReading(FromHex(hex));
        EXPECT_EQ(ReadPackedInt(buffer), value) << hex;
        // A form that read too few bytes could still give the right value but would shift whatever
        // follows it in a record.
        EXPECT_EQ(buffer.BytesRemaining(), 0) << hex;
    }
}

class BattleStream : public testing::TestWithParam<int> {
protected:
    // Decodes one record in the version under test and expects it to use up its bytes. A field
    // read in the wrong version would leave some over or run out of them.
    template <typename Record>
    static Record Decode(Bytes bytes) {
        ByteBuffer buffer = ByteBuffer::ForReading(std::move(bytes));
        Record record = Record::DecodeVersion1(buffer, {GetParam()});
        EXPECT_EQ(buffer.BytesRemaining(), 0);
        return record;
    }

    // Takes one byte off the end at a time, down to no bytes at all. Every cut must throw, so no
    // field may quietly default to zero when its bytes are absent. The whole record is not tried
    // here.
    template <typename Record>
    static void ExpectEveryPrefixToBeRefused(Bytes bytes) {
        while (!bytes.empty()) {
            bytes.pop_back();
            EXPECT_THROW(Decode<Record>(bytes), std::out_of_range) << bytes.size() << " bytes";
        }
    }

    // Fetches an action by its place in the batch, which is not its type number. A wrong place or
    // record type throws, and that fails the test.
    template <typename Record>
    const Record& Action(std::size_t index) const {
        return std::get<Record>(batch.actionQueue.at(index).Action);
    }

    // Hull points are expected from version 6 on. In version 5 they read as 0.
    static int Hull(int points) { return GetParam() >= 6 ? points : 0; }

    // Both records are decoded while the fixture is being built, before the test body, so a
    // decoding that throws fails each of the fixture's tests.
    const BattleInitData start = Decode<BattleInitData>(HandWrittenBattle::Start(GetParam()));
    const BattleActionQueueData batch = Decode<BattleActionQueueData>(HandWrittenBattle::Batch(GetParam()));
};

// The end of the range is exclusive, so the versions are 5, 6, 7 and 8.
INSTANTIATE_TEST_SUITE_P(Version, BattleStream, testing::Range(5, 9), testing::PrintToStringParamName());

TEST_P(BattleStream, DecodesTheStartRecord) {
    EXPECT_EQ(tuple(start._id, start.areaSize, start.tick, start.battleType),
              tuple("b1", 100, 250, BattleType::Building));
    // Versions below 8 give no sector type and no subsystem flag of their own and fall back to
    // open space with subsystems enabled.
    EXPECT_EQ(tuple(start.sectorType, start.subsystemsEnabled),
              GetParam() >= 8 ? tuple(SectorType::Nebula, false) : tuple(SectorType::Space, true));
    EXPECT_EQ(start.attackingCorpId, "Red");
    EXPECT_FALSE(start.defendingCorpId);
    EXPECT_EQ(start.startAt, DateTime::FromDate(1970, 1, 1));
    EXPECT_EQ(start.endAt, DateTime::FromDate(1970, 1, 1, 0, 5));
    // Before version 7 the attacker's call for aid reads as true, whereas the later versions give
    // false here.
    EXPECT_EQ(tuple(start.attackerCalledForAid, start.defenderCalledForAid), tuple(GetParam() < 7, true));

    ASSERT_EQ(start.entities.size(), 2);
    const BattleEntityData& ship = *start.entities[0];
    const BattleEntityCoreComponent& core = ship.CoreComponent;
    EXPECT_EQ(tuple(core.Id, core.Side, core.Asset, core.Level),
              tuple(7, BattleSide::Defender, BattleEntityVisualAssetType::Corsair, 3));
    EXPECT_EQ(tuple(core.MaxHull, core.MaxHealth, core.MaxShield, core.MaxEnergy), tuple(Hull(100), 2546, 300, 50));
    EXPECT_EQ(tuple(core.Hull, core.Health, core.Shield, core.Energy), tuple(Hull(90), 2287, 200, 40));
    EXPECT_EQ(tuple(core.ShieldRegenSec, core.EnergyRegenSec, core.x, core.y, core.rotation), tuple(5, -2, 1, 2, 90));
    EXPECT_EQ(core.StatusEffects, StatusEffect::Stealth | StatusEffect::TurkeyDinner);
    EXPECT_EQ(tuple(ship.Owner(), ship.ShipComponent.value().Hull), tuple("Ann", "h1"));
    const auto& charging = ship.AbilityComponent.value();
    EXPECT_EQ(tuple(charging.AbilityIndex, charging.ChargeStartTimeStamp, charging.ChargeEndTimeStamp),
              tuple(1, 0.5, 2.5));
    const auto& aura = ship.AuraComponent.value();
    EXPECT_EQ(tuple(aura.Range, ToUnderlying(aura.Target), ToUnderlying(aura.Effect)), tuple(10, 2, 1));
    EXPECT_THAT(ship.RangesComponent.value().Ranges, ElementsAre(5, 20));
    // Comparing the text checks five fields at once and also fixes the format, with two decimals
    // for times and ranges.
    EXPECT_EQ(ship.AbilitesComponent.value().Abilities.at(0).ToString(),
              "[ShipAbilityData Icon:gun EnergyCost:15 RechargedAt:3.00 Range:30.00 TargetType:Enemy]");
    const auto& orders = ship.ActionsComponent.value();
    EXPECT_EQ(tuple(orders.AttackTargetId, orders.MovementTargetX, orders.MovementTargetY, orders.SupportTargetId),
              tuple(9, 4, -1, -1));
    EXPECT_EQ(ship.SubsystemComponent.value().ToString(),
              "[BattleEntitySubsystemComponent _id:Battleship_Bastion_Auras_Unique charge:4 ChargeAmount:0.40 "
              "state:ActiveAuto]");
    EXPECT_FALSE(start.entities[1]->HasShipComponent());

    const BattleProjectileData& shot = start.projectiles.at(0);
    // The id is 2 to the power of 17, so one cut down to 16 bits would show up as 0.
    EXPECT_EQ(tuple(shot.Id, shot.Side, shot.Effect, shot.CreateTimeStamp, shot.DestroyTimeStamp),
              tuple(131'072, BattleSide::Defender, ProjectileEffect::RedMissile, 1, 3));
    EXPECT_EQ(tuple(shot.OriginX, shot.OriginY, shot.VelocityX, shot.VelocityY), tuple(4, 5, -1, 2));
}

TEST_P(BattleStream, DecodesAllSixteenActions) {
    EXPECT_EQ(batch.ToString(), "[BattleActionQueueData _id:b1 tick:996 ActionCount:16]");
    std::vector<int> types;
    for (const TickActionData& action : batch.actionQueue) {
        types.push_back(ToUnderlying(action.ActionType()));
    }
    // The type numbers have gaps at 4, 7 and 9. From the fifth action on, place and type therefore
    // differ: place 4 holds type 5, and place 15 holds type 18.
    EXPECT_THAT(types, ElementsAre(0, 1, 2, 3, 5, 6, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18));

    const auto& damage = Action<TickDamageData>(0);
    EXPECT_EQ(tuple(damage.EntityId, damage.Hull, damage.Shield, damage.Health), tuple(7, Hull(80), 10, 20));
    const auto& fire = Action<TickShipFireData>(1);
    EXPECT_EQ(tuple(fire.Effect, fire.Source.EntityId, fire.Target.EntityId, fire.Duration),
              tuple(AnimationEffect::Railgun, 7, -1, 0.25));
    EXPECT_EQ(tuple(fire.Source.Offset(), fire.Target.Offset()), tuple(Vector2(0.5, 1), Vector2(10, 20)));
    const auto& ability = Action<TickAbilityActivateData>(2);
    EXPECT_EQ(tuple(ability.EntityId, ability.Hardpoint, ability.Duration, ability.Energy, ability.Recharge),
              tuple(7, 1, 2, 25, 10));
    EXPECT_EQ(Action<TickAbilityCancelData>(3).EntityId, 7);
    EXPECT_EQ(Action<TickCreateProjectileData>(4).Projectile.Effect, ProjectileEffect::Javalin);
    EXPECT_EQ(Action<TickDestroyProjectileData>(5).ProjectileId, 12);

    const BattleEntityData& bubble = *Action<TickCreateEntityData>(6).Entity;
    // The summoned entity has a shield but no health of its own, which is what IsShieldOnly goes
    // by.
    EXPECT_TRUE(bubble.IsSummon() && bubble.IsShieldOnly());
    EXPECT_EQ(tuple(bubble.ActionsComponent.value().AttackTargetId, bubble.SubsystemComponent.value().charge),
              tuple(-1, 10));

    const auto& status = Action<TickStatusEffectData>(7).Change;
    EXPECT_EQ(tuple(status.StatusEffects, status.ShieldRegenSec, status.EnergyRegenSec),
              tuple(StatusEffect::ECM, 3, 4));
    const auto& revive = Action<TickReviveData>(8);
    EXPECT_EQ(tuple(revive.EntityId, revive.Hull, revive.Shield, revive.Health), tuple(7, Hull(100), 1, 2));
    EXPECT_EQ(Action<TickDestroyEntityData>(12).EntityId, 9);
    EXPECT_EQ(Action<TickActionUpdateData>(13).ActionComponent.value().AttackTargetId, 11);
    EXPECT_THAT(Action<TickEntityRangesData>(14).Ranges, ElementsAre(5));
    EXPECT_THAT(Action<TickEntityRangesData>(14).AbilityRanges, ElementsAre(10, 20));
    const auto& subsystem = Action<TickSubsystemData>(15).Change;
    EXPECT_EQ(tuple(subsystem.charge, subsystem.state), tuple(6, SubsystemAbilityState::ActiveManual));
}

TEST_P(BattleStream, TheReplayTakesPosesFromTheStartTheMovementsAndTheWarpIns) {
    // The replay is built from the start record and then extended by the batch, so the poses asked
    // for below come from both.
    BattleReplayData replay(start);
    replay.AppendActions(batch.actionQueue);

    EXPECT_EQ(replay.actionQueue.size(), 16);
    // Entity 7 still has the pose of the start record at 1 and has moved by 3, so the answer
    // depends on the time.
    EXPECT_EQ(replay.GetEntityPosition(7, 1), (BattlePose{1, 2, 90}));
    EXPECT_EQ(replay.GetEntityPosition(7, 3), (BattlePose{5, 10, 45}));
    EXPECT_EQ(replay.GetEntityPosition(9, 2), (BattlePose{10, 30, 0}));
    EXPECT_EQ(replay.GetEntityPosition(11, 0), (BattlePose{3, 4, 180}));
    // No pose is known for entity 12. Asking for one anyway gives a default pose and does not
    // throw, so callers who need to tell the difference must ask HasEntityPosition first.
    EXPECT_FALSE(replay.HasEntityPosition(12));
    EXPECT_EQ(replay.GetEntityPosition(12, 3), BattlePose{});
}

TEST_P(BattleStream, ARecordThatIsCutShortAnywhereIsRefused) {
    ExpectEveryPrefixToBeRefused<BattleInitData>(HandWrittenBattle::Start(GetParam()));
    ExpectEveryPrefixToBeRefused<BattleActionQueueData>(HandWrittenBattle::Batch(GetParam()));
}

TEST(BattleStart, MayBeEmptyButNotOutsideTheCalendar) {
    // An empty id and area, tick 0, a normal battle without corporations, two empty lists and both calls for aid.
    const auto start = [](const std::string& startAt, const std::string& endAt) {
        // The dates are the two gaps in an otherwise fixed record. In version 7 both calls for aid
        // are present and no sector fields follow, so the bytes end with the two flags.
        return ByteBuffer::ForReading(FromHex("00000000 00000000 00 00 00 00" + startAt + endAt + "00 00 01 01"));
    };
    // Dates are tick counts, low byte first. The second value is the last tick of the calendar,
    // and zero is the first.
    ByteBuffer empty = start("0000000000000000", "FFA86BFD0AE21757");
    const BattleInitData battle = BattleInitData::DecodeVersion1(empty, {7});
    EXPECT_EQ(empty.BytesRemaining(), 0);
    EXPECT_EQ(tuple(battle.startAt, battle.endAt), tuple(DateTime::MinValue(), DateTime::MaxValue()));
    EXPECT_TRUE(battle.entities.empty() && battle.projectiles.empty());

    // All bits set is -1 as a signed number, one tick before the calendar begins.
    ByteBuffer beforeTheFirstYear = start("FFFFFFFFFFFFFFFF", "0000000000000000");
    EXPECT_THROW(BattleInitData::DecodeVersion1(beforeTheFirstYear, {7}), std::out_of_range);
    // One more than the last tick: the low bytes FF3F turn into 0040.
    ByteBuffer afterTheLastYear = start("0000000000000000", "00936EF7F906763F");
    EXPECT_THROW(BattleInitData::DecodeVersion1(afterTheLastYear, {7}), std::out_of_range);
}

BattleActionQueueData DecodeBatch(std::string_view hex) {
    ByteBuffer buffer = ByteBuffer::ForReading(FromHex(hex));
    return BattleActionQueueData::DecodeVersion1(buffer, {8});
}

TEST(BattleBatch, MayBeEmptyOrTakeOrdersAway) {
    // An empty id, tick 1 and a count of no actions.
    EXPECT_TRUE(DecodeBatch("00000000 01 00").actionQueue.empty());
    // One action of type 0x10, that is 16, for entity 7. The final 02 stands where orders would
    // follow and leaves the component empty.
    const TickActionData update = DecodeBatch("00000000 01 01 10 00000000 07 02").actionQueue.at(0);
    EXPECT_FALSE(std::get<TickActionUpdateData>(update.Action).ActionComponent);
}

TEST(BattleBatch, AnUnknownActionRefusesIt) {
    // Two actions of type 14 are read first, each a type and four bytes, so the third type is met
    // at its right place. Nothing follows the 07, so it must be refused by its number before more
    // is read.
    EXPECT_THAT([] { DecodeBatch("00000000 01 03 0E00000000 0E00000000 07"); },
                testing::ThrowsMessage<std::runtime_error>("Unknown TickActionType:7"));
}

TEST(BattleBatch, CountsAndLengthsBeyondTheBytesAreRefused) {
    // An overlong id, counts of 0x7FFFFFFF and -1, and two lengths inside actions. They have to be
    // checked against the bytes left before memory is reserved for them, or a failed allocation
    // would throw another type than out_of_range.
    for (const char* hex : {"FFFFFFFF 01 00", "00000000 01 FBFFFFFF7F", "00000000 01 FBFFFFFFFF",
                            "00000000 01 01 0C 00000000 FAFFFFFF", "00000000 01 01 11 00000000 07 FBFFFFFF7F"}) {
        EXPECT_THROW(DecodeBatch(hex), std::out_of_range) << hex;
    }
}

} // namespace

} // namespace Com::Brenmoor::Talvane
