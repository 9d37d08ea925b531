/*
 * Checks how messages become records and how records become messages again. A table names the
 * lenient keys of the record types, and one loop removes or nulls the keys of a sample message in
 * turn to see whether reading still works. The later tests look at what the loop cannot see: which
 * default a null key yields, whether similar keys land in the right fields, and how flat lists are
 * split into pairs. They start mostly from SampleMessage, whose overrides replace single values,
 * so many expected numbers are those of the sample.
 */
#include "base/TypeName.h"
#include "model/BonusCollection.h"
#include "model/Cost.h"
#include "model/DeviceInfo.h"
#include "model/Positions.h"
#include "model/battles/BattleOverview.h"
#include "model/battles/BattleReplayInfo.h"
#include "model/battles/BattleReport.h"
#include "model/battles/PvPChallengeRequest.h"
#include "model/codex/CraftingDefinition.h"
#include "model/codex/HardpointDefinition.h"
#include "model/codex/InstantBattleDefinition.h"
#include "model/codex/ItemDefinition.h"
#include "model/codex/Requirements.h"
#include "model/codex/ShipDefinition.h"
#include "model/codex/ShipPurchaseDefinition.h"
#include "model/codex/ShipUpgradeDefinition.h"
#include "model/corporations/Corporation.h"
#include "model/corporations/CorporationProfile.h"
#include "model/corporations/CorporationProject.h"
#include "model/corporations/WarStats.h"
#include "model/economy/MarketInfo.h"
#include "model/economy/PendingReward.h"
#include "model/economy/PurchaseItemDefinition.h"
#include "model/economy/StoreGroup.h"
#include "model/events/GoalEvent.h"
#include "model/events/GoalEventContribution.h"
#include "model/events/GoalEventEntry.h"
#include "model/regions/FleetDispatchRestrictions.h"
#include "model/regions/RegionBuilding.h"
#include "model/regions/RegionOverview.h"
#include "model/regions/SectorType.h"
#include "model/regions/WarpAccess.h"
#include "model/ships/HardpointStats.h"
#include "model/social/ChatMessage.h"
#include "model/social/FeedItem.h"
#include "model/social/MailBoxCollection.h"
#include "model/social/MailBoxItem.h"
#include "model/social/OnlineStatus.h"
#include "model/social/PlayerProfile.h"
#include "model/social/PlayerStatus.h"
#include "model/social/ReferralStatus.h"
#include "model/social/UserSettings.h"
#include "model/station/FleetSlot.h"
#include "model/station/SetInventoryPayload.h"
#include "model/station/UpdateShipRepairPayload.h"
#include "support/model/SampleRecords.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor::Talvane {
namespace {

// One row of the table: a record's read function behind a common signature, so that unrelated
// types fit in one array. A key that is in neither set must be present and must not be null.
struct KeyRules {
    // Selects the sample message and labels failures.
    std::string record;
    // The record that is read gets discarded, since only success or an exception matters here.
    std::function<void(const MessageDictionary&)> read;
    /// May be missing or null.
    std::set<std::string> optional;
    /// Must be there, but may be null.
    std::set<std::string> nullable;
};

template <class Record>
KeyRules Rules(std::set<std::string> optional = {}, std::set<std::string> nullable = {}) {

    // The type's own name doubles as the name of its sample, so a new row needs a sample
    // registered under exactly that name.
    return {TypeName::Of<Record>().name, &Record::Read, std::move(optional), std::move(nullable)};
}

// Turns a MessageError into false. An exception of an unrelated type passes through and fails the
// test, so it is not mistaken for a refused key.
bool Reads(const KeyRules& rules, const MessageDictionary& message) {
    try {
        rules.read(message);
        return true;
    } catch (const MessageError&) {
        return false;
    }
}

// Builds a copy by adding the pairs one by one and skipping the given key. The original stays
// intact, which matters because the caller is iterating over it.
MessageDictionary Without(const MessageDictionary& message, std::string_view missing) {
    MessageDictionary rest;
    for (const auto& [key, value] : message) {
        if (key != missing) {
            rest.Add(key, value);
        }
    }
    return rest;
}

TEST(RecordKeys, EachKeyIsRequiredOptionalOrNullableAsTheServerTreatsIt) {
    // The first set of a row lists the optional keys and the second the nullable ones. A row
    // without arguments, such as the one for Cost, demands a real value for all keys of its
    // sample.
    const KeyRules records[] = {
        Rules<Cost>(),
        Rules<HardpointStats>({"pc", "ps", "ph", "ro", "dr", "ds", "dp"}),
        Rules<FleetSlot>(),
        Rules<SetInventoryPayload>(),
        Rules<PlayerStatus>({}, {"onlineStatus", "regionFleetStatus", "battleFleetStatus"}),
        Rules<OnlineStatus>({"s", "i", "a", "p"}),
        Rules<ChatMessage>({"o", "l", "a"}),
        Rules<PlayerProfile>({}, {"ci"}),
        Rules<UserSettings>({"callForAid", "showReplays"}, {"blockedUsers"}),
        Rules<ReferralStatus>(),
        Rules<MailBoxCollection>(),
        Rules<MailBoxItem>({"l", "br", "it"}, {"i"}),
        Rules<FeedItem>({"rr", "pcs", "pcc", "bp", "ba"}, {"t"}),
        Rules<BattleOverview>({"ao", "do", "aida", "aidd"}, {"aci", "dci"}),
        Rules<BattleReport>({"aci", "dci"}, {"_id"}),
        Rules<BattleReplayInfo>({}, {"aci", "dci", "al", "dl"}),
        Rules<PvPChallengeRequest>({"st"}, {"r"}),
        Rules<StoreGroup>(),
        Rules<PurchaseItemDefinition>({"imagesAvailable", "ships"}),
        Rules<PendingReward>(),
        Rules<MarketInfo>(),
        Rules<GoalEvent>(),
        Rules<GoalEventEntry>({"s"}),
        Rules<GoalEventContribution>({"_id"}),
        Rules<RegionBuilding>({}, {"i", "r", "cid", "pid", "wm", "fm", "tm"}),
        Rules<RegionOverview>({"r", "br", "rc"}),
        Rules<FleetDispatchRestrictions>({"minc", "maxc", "subsystemsActive"}),
        Rules<WarpAccess>(),
        Rules<WarStats>(),
        Rules<CorporationProfile>({"owner", "description"}, {"_id", "alliances"}),
        Rules<Corporation>({"description", "message"}),
        Rules<CorporationProject>({"buildingLevelProject", "buildingModuleProject", "buildingCreateProject"}, {"_id"}),
        Rules<ItemDefinition>({}, {"_id", "i", "n", "d"}),
        Rules<ShipDefinition>(),
        Rules<HardpointDefinition>({"s", "a"}),
        Rules<ShipPurchaseDefinition>({"r"}, {"_id"}),
        Rules<ShipUpgradeDefinition>({}, {"_id", "requirement"}),
        Rules<Requirements>({"m", "r"}),
        Rules<CraftingDefinition>({"r"}),
        Rules<InstantBattleDefinition>({}, {"c"}),
    };
    for (const KeyRules& rules : records) {
        const MessageDictionary sample = SampleMessage(rules.record);
        // The untouched sample has to be readable first, or a failure further down would say
        // nothing about the key being tested.
        EXPECT_NO_THROW(rules.read(sample)) << rules.record;
        // The keys come from the sample and not from the rules. A key that the sample lacks is
        // therefore never tested, even if a rule names it, so samples must include the optional
        // keys too.
        for (const auto& [key, value] : sample) {
            SCOPED_TRACE(rules.record + " " + key);
            const bool isOptional = rules.optional.contains(key);
            // Three outcomes are possible. For HardpointStats, "pc" may be removed or null. For
            // PlayerProfile, "ci" may be null, but its removal must fail. For Cost, both changes
            // must fail whichever key is chosen.
            EXPECT_EQ(Reads(rules, Without(sample, key)), isOptional);
            EXPECT_EQ(Reads(rules, SampleMessage(rules.record, {{key, nullptr}})),
                      isOptional || rules.nullable.contains(key));
        }
    }
}

TEST(RecordKeys, OmittedValuesTakeTheirDefaults) {
    // Null is used here in place of removal, and the table above establishes that these keys
    // accept both.
    const auto stats = HardpointStats::Read(SampleMessage("HardpointStats", {{"pc", nullptr},
                                                                             {"ps", nullptr},
                                                                             {"ph", nullptr},
                                                                             {"ro", nullptr},
                                                                             {"dr", nullptr},
                                                                             {"ds", nullptr},
                                                                             {"dp", nullptr}}));
    EXPECT_EQ(std::tuple(stats.projectileCount, stats.projectileSpeed, stats.projectileHealth, stats.aoeRange),
              std::tuple(0, 0.F, 0, 0.F));
    // An omitted number does not always mean zero: these three fall back to 100, 100 and 10.
    EXPECT_EQ(std::tuple(stats.armorDamage, stats.shieldDamage, stats.shieldPenetration), std::tuple(100, 100, 10));

    // Only two of the four keys are nulled. The other two flags keep the values of the sample, so
    // the expected tuple mixes defaults with values that were read.
    const auto battle = BattleOverview::Read(SampleMessage("BattleOverview", {{"do", nullptr}, {"aida", nullptr}}));
    EXPECT_EQ(
        std::tuple(battle.attackerOpen, battle.defenderOpen, battle.attackerCalledForAid, battle.defenderCalledForAid),
        std::tuple(false, true, true, false));

    // Only showReplays is nulled and takes its default of true, while callForAid comes from the
    // sample.
    const auto settings = UserSettings::Read(SampleMessage("UserSettings", {{"showReplays", nullptr}}));
    EXPECT_FALSE(settings.callForAid);
    EXPECT_TRUE(settings.showReplays);

    EXPECT_EQ(PvPChallengeRequest::Read(SampleMessage("PvPChallengeRequest", {{"st", nullptr}})).sectorType,
              SectorType::AsteroidField);

    const auto presence = OnlineStatus::Read(
        SampleMessage("OnlineStatus", {{"s", nullptr}, {"i", nullptr}, {"a", nullptr}, {"p", nullptr}}));
    // The two ids stay empty, whereas action and position receive real values that callers can use
    // without a check.
    EXPECT_EQ(std::tuple(presence.sectorId, presence.battleId, presence.action, presence.position),
              std::tuple(std::nullopt, std::nullopt, FleetAction::Moving, Vector2(0, 0)));

    const auto chat = ChatMessage::Read(SampleMessage("ChatMessage", {{"o", nullptr}, {"l", nullptr}, {"a", nullptr}}));
    EXPECT_EQ(std::tuple(chat.corporation_id, chat.languageCode, chat.alert),
              std::tuple(std::nullopt, std::nullopt, false));

    const auto offer = PurchaseItemDefinition::Read(
        SampleMessage("PurchaseItemDefinition", {{"imagesAvailable", nullptr}}).Set("ships", nullptr));
    // With the image flag null there is no large image to name, and null ships give an empty
    // collection and not an error.
    EXPECT_EQ(offer.StorePanelLargeImage(), std::nullopt);
    EXPECT_TRUE(offer.ships.empty());
}

TEST(RecordKeys, LookAlikeKeysReachTheirOwnFields) {
    const auto stats = HardpointStats::Read(SampleMessage("HardpointStats"));
    // The expected numbers all differ, so two keys swapped by mistake would change the tuple and
    // fail the test. Keep them distinct when the sample is edited.
    EXPECT_EQ(std::tuple(stats.targetRange, stats.recharge, stats.chargeTime, stats.projectileSpeed, stats.aoeRange),
              std::tuple(1.5F, 4.5F, 7.F, 9.5F, 12.F));
    EXPECT_EQ(std::tuple(stats.damage, stats.armorDamage, stats.shieldDamage, stats.shieldPenetration),
              std::tuple(3, 13, 14, 15));

    const WarSideStats side = WarStats::Read(SampleMessage("WarStats")).sideA;
    // The values run from 1 to 10 in the order of the fields listed here, so an exchange of two
    // counters shows up at once.
    EXPECT_EQ((std::array{side.outpostDefenses, side.outpostAttacks, side.battleVictory, side.battleDefeat,
                          side.corvettesDestroyed, side.destroyersDestroyed, side.battleshipsDestroyed,
                          side.titansDestroyed, side.otherDestroyed, side.warScore}),
              (std::array{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    const auto duel = PvPChallengeRequest::Read(SampleMessage("PvPChallengeRequest"));
    // Attacker and defender have different names, fleets and answers, which exposes a read that
    // mixes up the two sides.
    EXPECT_EQ(std::tuple(duel.attacker, duel.attackerFleet, duel.attackerAccepted), std::tuple("Ann", 2, true));
    EXPECT_EQ(std::tuple(duel.defender, duel.defenderFleet, duel.defenderAccepted), std::tuple("Bob", 3, false));
    EXPECT_EQ(duel.attackerShips.at(0).ToString(), "[ShipInfo hull:\"Predator_1\" strength:12]");

    const auto report = BattleReport::Read(SampleMessage("BattleReport"));
    EXPECT_EQ(report.Duration().Ticks(), 250);
    // Names are matched with their case, so "ann" finds nothing and yields a null pointer, while
    // "Ann" finds the report that the next check dereferences.
    EXPECT_EQ(report.GetReport("ann"), nullptr);
    EXPECT_EQ(report.GetReport("Ann")->ships.at(0).ToString(),
              "[BattleShipResult _id:8 hull:predator1 damageTaken:10 damageGiven:9 repairGiven:11 destroyed:False");

    // The battle status is removed to show that the fleet counts as unavailable even without one,
    // while its region status is still set.
    const auto status = PlayerStatus::Read(SampleMessage("PlayerStatus", {{"battleFleetStatus", nullptr}}));
    EXPECT_FALSE(status.IsFleetAvailable());
    EXPECT_EQ(
        status.regionFleetStatus->ToString(),
        R"([RegionFleetStatus hostname:"region.test" sectorId:"r_belt" stationFleetId:2 action:Mining position:(4.5, 5)])");

    EXPECT_EQ(PendingReward::Read(SampleMessage("PendingReward")).startAt, DateTime::FromDate(1970, 1, 2));
}

TEST(RecordKeys, FlatListsHoldWholePairs) {
    // The list alternates between key and value, so 12 maps to 50 and 13 to 0, and a value of zero
    // is kept as an entry.
    EXPECT_EQ(UpdateShipRepairPayload::Read({12, 50, 13, 0}).shipRepair, (OrderedMap<int, int>{{12, 50}, {13, 0}}));
    EXPECT_ANY_THROW(UpdateShipRepairPayload::Read({12, 50, 13}));
    // A repeated key is refused here, in contrast to Skills::Read, where the later pair wins.
    EXPECT_ANY_THROW(UpdateShipRepairPayload::Read({12, 50, 12, 0}));

    // The first number of a pair selects the effect and the second is its amount: 3 with 15, then
    // 8 with 10. Asking for an effect that is not in the list gives 0.
    const auto bonuses = ShipEffectBonuses::Read({3, 15, 8, 10});
    EXPECT_EQ(bonuses,
              (ShipEffectBonuses{{{ShipEffect::ShieldBoostPercent, 15}, {ShipEffect::HealthBoostPercent, 10}}}));
    EXPECT_EQ(bonuses.Get(ShipEffect::HealthBoostAdditive), 0);
    EXPECT_TRUE(StationBonuses::Read({}).empty());
    // The first list names effect 0 twice and the second ends without an amount for effect 2. Both
    // must fail, although the kind of exception is left open.
    EXPECT_ANY_THROW(StationBonuses::Read({0, 1, 0, 2}));
    EXPECT_ANY_THROW(StationBonuses::Read({0, 1, 2}));

    const std::vector<Vector2> positions{{1, 2}, {3, 4}};
    // Four numbers form the points (1, 2) and (3, 4), and ToMessageList flattens them back in the
    // same order. An odd number of coordinates is a MessageError.
    EXPECT_EQ(AsVector2List({1, 2, 3, 4}), positions);
    EXPECT_TRUE(AsVector2List({}).empty());
    EXPECT_EQ(ToMessageList(positions).To<float>(), (std::vector<float>{1, 2, 3, 4}));
    EXPECT_THROW(AsVector2List({1, 2, 3}), MessageError);
}

TEST(RecordKeys, WrittenRecordsCarryEveryKey) {
    // The comparison of the whole JSON text fixes the names and order of the keys, and shows that
    // false flags are written and not left out.
    EXPECT_EQ(UserSettings::Read(SampleMessage("UserSettings")).notifications.ToMessage().ToJson(),
              R"({"mail":false,"drones":true,"corpMessage":false,"corpBombardment":false})");
    EXPECT_EQ(RegionOverview::Read(SampleMessage("RegionOverview")).restriction->ToMessage().ToJson(),
              R"({"vs":[0,3],"mis":5,"mxs":-1,"minc":0,"maxc":5,"subsystemsActive":true})");

    // Only two fields are set, yet 15 keys are expected. Fields without a value still appear in
    // the message, and advertisingIdentifier shows up as an explicit null.
    const MessageDictionary device = DeviceInfo{.platform = "Linux", .screenWidth = 1280}.ToMessage();
    EXPECT_EQ(device.Count(), 15);
    EXPECT_EQ(device.Item("platform").Text(), "Linux");
    // The type is checked as well, since a width written as text would be a different message to
    // its receiver.
    EXPECT_EQ(device.Item("screenWidth").Type(), MessageType::Int);
    EXPECT_TRUE(device.Item("advertisingIdentifier").IsNull());
}

} // namespace
} // namespace Com::Brenmoor::Talvane
