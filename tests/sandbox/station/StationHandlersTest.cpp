#include "net/client/GameClient.h"
#include "net/client/Opcode.h"
#include "sandbox/wire/RecordWriters.h"
#include "sandbox/world/DemoContent.h"
#include "sandbox/world/ShopControl.h"
#include "support/sandbox/SandboxTest.h"

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

class StationHandlersTest : public SandboxTest {
protected:
    StationHandlersTest() {
        client.Connect(GameServer::Host, sandbox.station.Port());
        Settle();
        Ask(Opcode::Auth, {{"session_id", sandbox.accounts.OpenSession("Ann")}});
    }

    /// The text of the error, if any. The body is left in `reply`.
    std::optional<std::string> Try(Opcode opCode, MessageDictionary message = {}) {
        std::optional<std::string> outcome = "unanswered";
        client.Send(ToUnderlying(opCode), std::move(message),
                    [&](std::uint8_t, const MessageDictionary& body, const OptionalError& error) {
                        reply = body;
                        outcome = error ? std::optional(error->description.value_or("")) : std::nullopt;
                    });
        Settle();
        return outcome;
    }

    const MessageDictionary& Ask(Opcode opCode, MessageDictionary message = {}) {
        EXPECT_EQ(Try(opCode, std::move(message)), std::nullopt) << "opcode " << static_cast<int>(opCode);
        return reply;
    }

    Inventory Rewards(Opcode opCode, MessageDictionary message = {}) {
        return Ask(opCode, std::move(message)).Required<Inventory>("rewards");
    }
    void Collect(QueueType queue) { Ask(Opcode::CollectProduction, {{"queueId", queue}}); }

    Account& ann = sandbox.accounts.Register("Ann");
    Station& station = ann.station;
    GameClient& client = SceneObject::Create("Client").Add<GameClient>();
    MessageDictionary reply;
};

TEST_F(StationHandlersTest, AnswersWhatAClientAsksForByItself) {
    EXPECT_EQ(reply.Required<std::vector<PendingReward>>("pendingRewards").size(), 4);
    EXPECT_EQ(Ask(Opcode::GetFeed).Required<std::vector<FeedItem>>("feed").size(), 6);
    EXPECT_EQ(MailBoxCollection::Read(Ask(Opcode::GetMailBox)).mailboxes.size(), 5);
    EXPECT_FALSE(Ask(Opcode::StoreList).Required<std::vector<StoreGroup>>("storeGroups").empty());
    EXPECT_TRUE(Ask(Opcode::ListEvents).Required<std::vector<GoalEvent>>("goalEvents").at(0).IsRunning());
    EXPECT_TRUE(Ask(Opcode::GetEventScore).Required<GoalEventEntry>("eventEntry").score);
    EXPECT_FALSE(Ask(Opcode::PurchaseInfo).Required<std::vector<PurchaseItemDefinition>>("items").empty());
    EXPECT_EQ(Ask(Opcode::MapControlDetails).Required<RegionControlInfo>("r_delta").topCorps.size(), 3);
    Ask(Opcode::OnlineStatus, {{"users", MessageList{"Marisol", "Nobody"}}});
    EXPECT_EQ(reply.Required<std::vector<OnlineStatus>>("users").size(), 1);
    Ask(Opcode::Subscription, {{"channelId", "_global_all"}, {"subscribe", true}});
    Ask(Opcode::DailyMissionsRefresh, {{"utcOffset", 0}});
}

TEST_F(StationHandlersTest, AnUpgradeIsPaidForHoldsItsQueueAndCanBeHurried) {
    const MessageDictionary order{{"moduleId", ModuleType::ControlCenter}};
    const Inventory before = station.inventory;
    Ask(Opcode::UpgradeModule, order);
    EXPECT_NE(Try(Opcode::UpgradeModule, order), std::nullopt);

    // Level 9 takes 270 seconds, at 15 to the credit, and opens a fifth fleet.
    Collect(QueueType::UpgradeModule);
    const Station sent = reply.Required<Station>("station");
    EXPECT_EQ(sent.GetModule(ModuleType::ControlCenter).value().level, 8);
    EXPECT_EQ(sent.fleetBay.fleets.size(), 5);
    EXPECT_EQ(sent.inventory.CountOf("ore"), before.CountOf("ore") - 32'400);
    EXPECT_EQ(sent.inventory.CountOf("credits"), before.CountOf("credits") - 18);
}

TEST_F(StationHandlersTest, WhatCannotBePaidForChangesNothing) {
    station.inventory.Remove("pyrite");
    const std::string before = ToMessage(station).ToJson();

    EXPECT_EQ(Try(Opcode::RepairFleet, {{"fleet_id", 1}}), "{T:Error_CantAfford}");
    EXPECT_EQ(Try(Opcode::UpgradeShip, {{"ship_id", 99}, {"upgrade_id", "arbiter2"}}), "{T:Error_InvalidShip}");
    // The drone bay stands at the highest level that the control centre allows.
    EXPECT_EQ(Try(Opcode::UpgradeModule, {{"moduleId", ModuleType::DroneBay}}), "{T:Module_NeedsControlCenter}");
    EXPECT_EQ(ToMessage(station).ToJson(), before);
}

TEST_F(StationHandlersTest, DronesFlyOnlyTheMissionsThatTheirBayIsBuiltFor) {
    const auto send = [&](const char* drone, DroneMissionType mission) {
        return Try(Opcode::DispatchDrones, {{"droneType", drone}, {"droneMission", mission}});
    };
    std::ranges::find(station.modules, ModuleType::DroneBay, &StationModule::type)->level = 1;
    EXPECT_NE(send("l", DroneMissionType::AsteroidBeltOre), std::nullopt);
    EXPECT_EQ(send("l", DroneMissionType::Resources), std::nullopt);
    EXPECT_TRUE(station.production.droneL);

    std::erase_if(station.modules, [](const StationModule& module) { return module.type == ModuleType::DroneBay; });
    station.production.droneL.reset();
    EXPECT_NE(send("l", DroneMissionType::Resources), std::nullopt) << "no bay at all";
    EXPECT_FALSE(station.production.droneL);
}

TEST_F(StationHandlersTest, JobsDeliverWhenCollected) {
    EXPECT_EQ(Rewards(Opcode::CollectCrafting), Inventory("railgunm2r", 1));
    Ask(Opcode::CraftItem, {{"itemId", "armorm1c"}, {"itemQuality", ItemQuality::Good}});
    EXPECT_EQ(Rewards(Opcode::CollectCrafting), Inventory("armorm1u", 1));

    EXPECT_EQ(Rewards(Opcode::RecallDrones, {{"droneType", "s"}}), Inventory("ore", 3200));
    EXPECT_EQ(Rewards(Opcode::RecallDrones, {{"droneType", "m"}}), Inventory{}) << "called back early";

    Collect(QueueType::Research);
    EXPECT_EQ(station.research.GetLevel("gauss"), 2);

    Ask(Opcode::RepairFleet, {{"fleet_id", 1}});
    Collect(QueueType::Fleet);
    EXPECT_FALSE(station.GetFleet(1)->IsDamaged());
}

TEST_F(StationHandlersTest, AShipIsBuiltFittedMovedAndScrapped) {
    MessageDictionary order{
        {"fleet_id", 3}, {"ship_id", 0}, {"hull", "arbiter"}, {"equipment", MessageList{}}, {"cells", MessageList{}}};
    Ask(Opcode::BuildShip, order);
    const auto ship = station.GetFleet(3)->ships.at(0);
    Collect(QueueType::BuildShip);

    const Subsystem stored = station.subsystems.front();
    order.Set("ship_id", ship->_id).Set("subsystem", stored);
    for (const char* hardpoint : {"pulsecannonm1c", "armorm1c"}) {
        Ask(Opcode::BuildShip, order.Set("equipment", MessageList{hardpoint}));
        Collect(QueueType::BuildShip);
    }
    EXPECT_EQ(station.inventory.CountOf("pulsecannonm1c"), 5) << "taken, and destroyed when replaced";
    EXPECT_EQ(station.inventory.CountOf("armorm1c"), 4);
    EXPECT_EQ(ship->hardpoints, (std::vector<std::string>{"armorm1c"}));
    EXPECT_EQ(ship->subsystem, stored);
    EXPECT_EQ(std::ranges::count(station.subsystems, stored), 0);

    EXPECT_NE(Try(Opcode::ChangeShipFleet, {{"ship_id", ship->_id}, {"fleet_id", 0}, {"fleetIndex", -1}}),
              std::nullopt);
    Ask(Opcode::ChangeShipFleet, {{"ship_id", ship->_id}, {"fleet_id", 0}, {"fleetIndex", 0}});
    EXPECT_EQ(station.GetFleet(3)->ships.at(0)->name, "Long Patience");

    EXPECT_EQ(Rewards(Opcode::ScrapShip, {{"ship_id", ship->_id}}), (Inventory{{"chips", 1420}, {"armorm1c", 1}}));
    EXPECT_EQ(station.GetFleet(0)->ShipCount(), 2);
}

TEST_F(StationHandlersTest, AFinishedShipThatWaitsToBeCollectedHoldsTheShipyardWithItsOwnRefusal) {
    MessageDictionary order{
        {"fleet_id", 3}, {"ship_id", 0}, {"hull", "arbiter"}, {"equipment", MessageList{}}, {"cells", MessageList{}}};
    Ask(Opcode::BuildShip, order);
    const MessageDictionary another = MessageDictionary(order).Set("fleet_id", 2);
    EXPECT_EQ(Try(Opcode::BuildShip, another), "{T:Error_ShipyardBusy}");
    Advance(station.production.ship->TimeRemaining().TotalSeconds() + 1, 10);
    EXPECT_EQ(Try(Opcode::BuildShip, another), "{T:Error_ShipyardCollectFirst}");
    Collect(QueueType::BuildShip);
    EXPECT_EQ(Try(Opcode::BuildShip, another), std::nullopt);
}

TEST_F(StationHandlersTest, ItemsAreOpenedForgedMergedAndScrapped) {
    EXPECT_EQ(Rewards(Opcode::ConsumeItem, {{"itemId", "cresourcesu"}, {"amount", 2}}).CountOf("ore"), 3000);
    EXPECT_EQ(Rewards(Opcode::ForgeItemNew, {{"forgeId", "uwcu"}, {"amount", 3}}), Inventory("uwcu", 3));
    for (const bool dryRun : {true, false}) {
        Ask(Opcode::ScrapItem, {{"itemId", "armorm1c"}, {"count", 2}, {"dryrun", dryRun}});
        EXPECT_EQ(station.inventory.CountOf("armorm1c"), dryRun ? 5 : 3);
    }

    Ask(Opcode::SubsystemMerge, {{"target", station.subsystems[0]}, {"donor", station.subsystems[1]}, {"slotId", 1}});
    EXPECT_EQ(reply.Required<Subsystem>("subsystem").GetBonus(ShipEffect::RangeBoostPercent), 3);
    EXPECT_EQ(station.subsystems.size(), 4);

    const auto crafted = Ask(Opcode::CraftSubsystem, {{"itemSource", "subbr"}}).Required<Subsystem>("subsystem");
    EXPECT_EQ(crafted.Category(), ShipCategory::Battleship);
    EXPECT_EQ(crafted.Quality(), ItemQuality::Excellent);
}

TEST_F(StationHandlersTest, RewardsAreGivenOnce) {
    station.missions.complete = true;
    station.dailyMissions.dropDay = Today();
    station.dailyMissions.goalProgress = 20'000;
    station.dailyMissions.majorProgress = 6;
    const MessageDictionary today{{"utcOffset", 0}};
    const std::pair<Opcode, MessageDictionary> claims[] = {
        {Opcode::DailyMissionsCollectDrop, today},
        {Opcode::DailyMissionsCollect, today},
        {Opcode::DailyMissionsCollectMajor, today},
        {Opcode::CollectMission, {}},
        {Opcode::CollectAchievement, {{"achievement_id", "victories"}}},
        {Opcode::ClaimPendingReward, {{"rewardId", "gift1"}}},
    };
    for (const auto& [opCode, message] : claims) {
        EXPECT_FALSE(Rewards(opCode, message).empty());
        EXPECT_NE(Try(opCode, message), std::nullopt) << static_cast<int>(opCode);
    }
}

TEST_F(StationHandlersTest, AClosedStoreSellsNothing) {
    StoreGroup& refinery = *std::ranges::find(sandbox.world.stores, "refinery", &StoreGroup::_id);
    const MessageDictionary purchase{{"itemId", refinery.categorys.at(0).items.at(0)._id}};
    ShopControl::CloseStore(sandbox.world, "refinery");
    EXPECT_EQ(Try(Opcode::StorePurchase, purchase), "{T:Error_StoreClosed}");
    refinery.openTime = DateTime::UtcNow().AddDays(-1);
    EXPECT_EQ(Try(Opcode::StorePurchase, purchase), std::nullopt);
}

TEST_F(StationHandlersTest, TheMarketTradesOnlyAtTheExpectedPrice) {
    // Ten orders of ore at 42 chips, less a tenth in tax.
    MessageDictionary order{{"itemId", "ore"}, {"amount", 10'000}, {"expectedReward", 420}};
    EXPECT_NE(Try(Opcode::MarketSell, order), std::nullopt);
    EXPECT_EQ(Rewards(Opcode::MarketSell, order.Set("expectedReward", 378)), Inventory("chips", 378));
}

TEST_F(StationHandlersTest, TheMarketRefusesPartOrdersAndWhatItDoesNotTrade) {
    ShopControl::FixMarket(sandbox.world, 50, 10, 300);
    ShopControl::DisableBuying(sandbox.world, "pyrite");
    ShopControl::Unlist(sandbox.world, "helium3");
    const std::pair<MessageDictionary, bool> orders[] = {
        {{{"itemId", "ore"}, {"amount", 999'900}, {"expectedCost", 183'315}}, true},
        {{{"itemId", "ore"}, {"amount", 1'000'000}, {"expectedCost", 183'315}}, false},
        {{{"itemId", "ore"}, {"amount", 1'000'200}, {"expectedCost", 183'370}}, false},
        {{{"itemId", "ore"}, {"amount", 450}, {"expectedCost", 55}}, false},
        {{{"itemId", "pyrite"}, {"amount", 300}, {"expectedCost", 55}}, false},
        {{{"itemId", "helium3"}, {"amount", 300}, {"expectedCost", 55}}, false},
    };
    station.inventory.Set("chips", 200'000);
    for (const auto& [order, isTraded] : orders) {
        EXPECT_EQ(Try(Opcode::MarketBuy, order) == std::nullopt, isTraded) << order.ToJson();
    }
    EXPECT_EQ(Try(Opcode::MarketSell, {{"itemId", "pyrite"}, {"amount", 300}, {"expectedReward", 45}}), std::nullopt);
}

TEST_F(StationHandlersTest, AStrangerCannotCallOffADuel) {
    const World::CodexInUse lent(sandbox.world);
    const PvPChallengeRequest& duel =
        sandbox.battles.Challenge(*sandbox.world.FindAccount("Varga"), *sandbox.world.FindAccount("Marisol"));
    EXPECT_EQ(Try(Opcode::Challenge, {{"state", "cancel"}, {"challengeId", duel._id}}), "{T:Error_DuelOfOthers}");
    EXPECT_EQ(duel.state, PvPChallengeRequest::PvPChallengeState::Pending);
}

} // namespace

} // namespace Com::Brenmoor::Talvane::Sandbox
