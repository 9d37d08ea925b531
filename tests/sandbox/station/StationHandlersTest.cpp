/*
 * Exercises the requests of a player's station through a client: production, items, shops,
 * rewards, mail, duels, and battles with their reports and replays. The fixture signs Ann in; its
 * helpers send one request, wait for the answer and leave the body in `reply`, which the next
 * answer overwrites. Tests arrange a case directly in the server's world, send requests, and
 * compare the answers with the records on the server. Jobs and battles move on as a test advances
 * time, so the order of arranging, advancing and asking matters.
 */
#include "base/Random.h"
#include "base/Ranges.h"
#include "net/client/GameClient.h"
#include "net/client/Opcode.h"
#include "sandbox/wire/RecordWriters.h"
#include "sandbox/world/DemoContent.h"
#include "sandbox/world/History.h"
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
        // Remains when no answer comes, so that silence is neither a success nor one of the
        // server's refusals. An error without a description gives an empty text, which still
        // differs from nullopt.
        std::optional<std::string> outcome = "unanswered";
        client.Send(ToUnderlying(opCode), std::move(message),
                    [&](std::uint8_t, const MessageDictionary& body, const OptionalError& error) {
                        // The body is stored for refusals too, so after a failed Try `reply` no
                        // longer holds the previous answer.
                        reply = body;
                        outcome = error ? std::optional(error->description.value_or("")) : std::nullopt;
                    });
        Settle();
        return outcome;
    }

    // Gives a reference to the member `reply` and not a copy: a second Ask changes what the first
    // one returned. A test that needs an answer for longer has to take the values out of it before
    // asking again. A refusal is recorded as a failure, but the test goes on.
    const MessageDictionary& Ask(Opcode opCode, MessageDictionary message = {}) {
        EXPECT_EQ(Try(opCode, std::move(message)), std::nullopt) << "opcode " << static_cast<int>(opCode);
        return reply;
    }

    Inventory Rewards(Opcode opCode, MessageDictionary message = {}) {
        return Ask(opCode, std::move(message)).Required<Inventory>("rewards");
    }
    // Collecting before the time is up hurries the job, and credits are charged for the rest; the
    // test of the upgrade works out such a price.
    void Collect(QueueType queue) { Ask(Opcode::CollectProduction, {{"queueId", queue}}); }
    int EventScore() { return Ask(Opcode::GetEventScore).Required<GoalEventEntry>("eventEntry").contribution; }
    FleetPlan Enemy(std::string owner, const std::vector<ShipHull>& hulls) const {
        // The guard has a name so that it lasts to the end of the function and covers the whole
        // making of the plan.
        const World::CodexInUse lent(sandbox.world);
        return FleetPlan::Beatable(FleetPlan::OfHulls(std::move(owner), BattleSide::Defender, hulls));
    }
    DailyGoalType GoalType() const {
        const World::CodexInUse lent(sandbox.world);
        return station.dailyMissions.DailyMissionType();
    }

    Account& ann = sandbox.accounts.Register("Ann");
    // A shorthand into the account above. The account has to be declared first, so that this
    // reference is bound to one that is already initialised.
    Station& station = ann.station;
    GameClient& client = SceneObject::Create("Client").Add<GameClient>();
    MessageDictionary reply;
};

TEST_F(StationHandlersTest, AnswersWhatAClientAsksForByItself) {
    // Nothing has been asked since the fixture signed in, so `reply` still holds the welcome.
    EXPECT_EQ(reply.Required<std::vector<PendingReward>>("pendingRewards").size(), 4);
    // Four lines of the world and the corporation, the veteran's promotion, and each price that their past and their
    // rival put on their fleet or collected from it.
    const auto onAnnsFleet = std::ranges::count(sandbox.world.bountyChanges, "Ann", &Sandbox::BountyChange::commander);
    // Makes sure that the sum below is tried with some prices present. With two of them it expects
    // 5 + 2 = 7 lines.
    EXPECT_GE(onAnnsFleet, 2);
    EXPECT_EQ(std::ssize(Ask(Opcode::GetFeed).Required<std::vector<FeedItem>>("feed")), 5 + onAnnsFleet);
    // The system's, the battle reports, and five correspondents': two of the corporation, an ally and two enemies.
    EXPECT_EQ(MailBoxCollection::Read(Ask(Opcode::GetMailBox)).mailboxes.size(), 7);
    EXPECT_FALSE(Ask(Opcode::StoreList).Required<std::vector<StoreGroup>>("storeGroups").empty());
    EXPECT_TRUE(Ask(Opcode::ListEvents).Required<std::vector<GoalEvent>>("goalEvents").at(0).IsRunning());
    EXPECT_EQ(Ask(Opcode::GetEventScore).Required<GoalEventEntry>("eventEntry").canRedeem, false);
    EXPECT_FALSE(Ask(Opcode::PurchaseInfo).Required<std::vector<PurchaseItemDefinition>>("items").empty());
    EXPECT_EQ(Ask(Opcode::MapControlDetails).Required<RegionControlInfo>("r_delta").topCorps.size(), 3);
    // No new request has been sent, so this still looks at the answer about the map.
    EXPECT_FALSE(reply.ContainsKey("r_tiny"));
    Ask(Opcode::OnlineStatus, {{"users", MessageList{"Marisol", "Nobody"}}});
    // A name without an account is left out of the answer, so two names bring one entry.
    EXPECT_EQ(reply.Required<std::vector<OnlineStatus>>("users").size(), 1);
    Ask(Opcode::Subscription, {{"channelId", "_global_all"}, {"subscribe", true}});
    Ask(Opcode::DailyMissionsRefresh, {{"utcOffset", 0}});
}

TEST_F(StationHandlersTest, APresenceTellsWhereTheCommandersFleetIsAndWhatItDoes) {
    sandbox.world.FindAccount("Marisol")->status.regionFleetStatus =
        RegionFleetStatus{GameServer::Host, "r_delta", 1, FleetAction::Mining, {12, 34}};
    Account& varga = *sandbox.world.FindAccount("Varga");
    varga.status.regionFleetStatus = RegionFleetStatus{GameServer::Host, "r_delta", 1, FleetAction::Attacking, {}};
    varga.status.battleFleetStatus = BattleFleetStatus{.battleId = "b1", .hostname = GameServer::Host};

    // The entries are read by position below, in the order of the names asked for here.
    Ask(Opcode::OnlineStatus, {{"users", MessageList{"Marisol", "Varga", "Ann"}}});
    const auto users = reply.Required<std::vector<OnlineStatus>>("users");
    ASSERT_EQ(users.size(), 3);
    EXPECT_EQ(users[0].sectorId, "r_delta");
    EXPECT_EQ(users[0].action, FleetAction::Mining);
    EXPECT_EQ(users[0].position, Vector2(12, 34));
    EXPECT_EQ(users[0].battleId, std::nullopt);
    EXPECT_EQ(users[1].battleId, "b1");
    // One whose fleets are all at home is idle.
    EXPECT_EQ(users[2].sectorId, std::nullopt);
    EXPECT_EQ(users[2].battleId, std::nullopt);
}

TEST_F(StationHandlersTest, APlayerHearsOfEachMoveOfTheirCorporationsFleetsTheirOwnIncluded) {
    std::vector<OnlineStatus> heard;
    // Pushes arrive through the same event as answers to requests, so the opcode has to pick them
    // out.
    client.HandleData.Add([&](std::uint8_t opCode, const MessageDictionary& message, const OptionalError&) {
        if (opCode == ToUnderlying(Opcode::OnlineStatusPush)) {
            heard.push_back(OnlineStatus::Read(message));
        }
    });
    // On the first pass there is a present state but no change to it, and nothing may be pushed.
    Advance(1);
    ASSERT_TRUE(heard.empty()) << "the client asks for what it has not heard of";
    ASSERT_TRUE(station.CorporationIDAccepted());
    Account& stranger = *sandbox.world.FindAccount("Varga");
    // Without this the silence about the stranger would prove nothing, as both players could be of
    // one corporation.
    ASSERT_NE(stranger.station.CorporationIDAccepted(), station.CorporationIDAccepted());

    // Ann's own fleet goes out, a stranger's too; then hers enters a battle, and comes home from it.
    ann.status.regionFleetStatus = RegionFleetStatus{GameServer::Host, "r_delta", 1, FleetAction::Moving, {}};
    stranger.status.regionFleetStatus = RegionFleetStatus{GameServer::Host, "r_delta", 1, FleetAction::Mining, {}};
    Advance(1);
    // Action and battle change together before time advances, so they make a single push. The
    // second Advance after them follows no change and adds none. With going out and coming home,
    // that makes three.
    ann.status.regionFleetStatus->action = FleetAction::Attacking;
    ann.status.battleFleetStatus = BattleFleetStatus{.battleId = "b1", .hostname = GameServer::Host};
    Advance(1);
    Advance(1);
    ann.status.regionFleetStatus.reset();
    ann.status.battleFleetStatus.reset();
    Advance(1);

    ASSERT_EQ(heard.size(), 3) << "once for each change, and nothing of the stranger";
    EXPECT_EQ(heard[0]._id, "Ann");
    EXPECT_EQ(heard[0].sectorId, "r_delta");
    EXPECT_EQ(heard[0].battleId, std::nullopt);
    EXPECT_EQ(heard[1].action, FleetAction::Attacking);
    EXPECT_EQ(heard[1].battleId, "b1");
    EXPECT_EQ(heard[2].sectorId, std::nullopt);
    EXPECT_EQ(heard[2].battleId, std::nullopt);
    EXPECT_TRUE(heard[2].online);
}

TEST_F(StationHandlersTest, ABattlesReplayIsListedWithTheScoreThatItsCommandersEarnedInIt) {
    const World::CodexInUse lent(sandbox.world);
    BattlePlan plan{.fleets = {FleetPlan::OfPlayer(ann, 0), Enemy("_Night Raven", {ShipHull::Arbiter_1})},
                    .reportsByMail = true};
    const std::int64_t before = station.score;
    Sandbox::Skirmish& battle = sandbox.battles.Start(std::move(plan));
    Advance(20, 20);
    battle.Defeat(BattleSide::Defender);
    // Steps through a whole time limit in strides of 60 seconds, which leaves the battle time to
    // close and its report to reach the mail.
    Advance(Sandbox::Skirmish::TimeLimit.TotalSeconds(), 60);

    const std::string reports = ann.mailboxes.GetMailboxIdBySender("_battle").value();
    const BattleReport& report = ann.mail.At(reports).back().battleReport.value();
    // Ann's fleet was put first in the plan, and the report keeps it first.
    const int earned = report.fleets.at(0).score;
    EXPECT_GT(earned, 50) << "a victory and the damage dealt";
    EXPECT_EQ(station.score - before, earned);
    ASSERT_EQ(sandbox.battles.replays.size(), 1);
    EXPECT_EQ(sandbox.battles.replays.back().score, earned) << "the raiders earn nothing";
}

TEST_F(StationHandlersTest, AnUpgradeIsPaidForHoldsItsQueueAndCanBeHurried) {
    // Levels are stored from 0: this 7 is shown as level 8, and the upgrade leads to a stored 8,
    // shown as 9.
    std::ranges::find(station.modules, ModuleType::ControlCenter, &StationModule::type)->level = 7;
    const MessageDictionary order{{"moduleId", ModuleType::ControlCenter}};
    const Inventory before = station.inventory;
    Ask(Opcode::UpgradeModule, order);
    // The same order sent again finds the queue taken by the first.
    EXPECT_NE(Try(Opcode::UpgradeModule, order), std::nullopt);

    // Level 9 takes 270 seconds, at 15 to the credit, and opens a fifth fleet.
    Collect(QueueType::UpgradeModule);
    const Station sent = reply.Required<Station>("station");
    EXPECT_EQ(sent.GetModule(ModuleType::ControlCenter).value().level, 8);
    EXPECT_EQ(sent.fleetBay.fleets.size(), 5);
    EXPECT_EQ(sent.inventory.CountOf("ore"), before.CountOf("ore") - 32'400);
    // The upgrade was collected with no time passed, so its whole duration is bought off: 270 / 15
    // = 18 credits.
    EXPECT_EQ(sent.inventory.CountOf("credits"), before.CountOf("credits") - 18);
}

TEST_F(StationHandlersTest, WhatCannotBePaidForChangesNothing) {
    // Takes away something that the repair costs, so that it fails for want of goods.
    station.inventory.Remove("pyrite");
    // The drone bay stands at the highest level that the control centre allows.
    std::ranges::find(station.modules, ModuleType::DroneBay, &StationModule::type)->level =
        station.GetModule(ModuleType::ControlCenter).value().level;
    // The whole station as text. Comparing it afterwards catches a change in any field that is
    // written to messages, not only in the stock.
    const std::string before = ToMessage(station).ToJson();

    EXPECT_EQ(Try(Opcode::RepairFleet, {{"fleet_id", 1}}), "{T:Error_CantAfford}");
    EXPECT_EQ(Try(Opcode::UpgradeShip, {{"ship_id", 99}, {"upgrade_id", "arbiter2"}}), "{T:Error_InvalidShip}");
    EXPECT_EQ(Try(Opcode::UpgradeModule, {{"moduleId", ModuleType::DroneBay}}), "{T:Module_NeedsControlCenter}");
    EXPECT_EQ(ToMessage(station).ToJson(), before);
}

TEST_F(StationHandlersTest, ABountyGoesWholeOnTheFleetCountsForBothPlayersAndThePlacerPaysTheTaxOnTop) {
    Station& target = sandbox.world.FindAccount("Varga")->station;
    const Stats placerBefore = station.stats;
    const Stats targetBefore = target.stats;
    const int onFleet = target.fleetBounty;
    station.inventory.Set("chips", 1200);

    Ask(Opcode::PlaceFleetBounty, {{"targetId", "Varga"}, {"amount", 1005}});
    // A tenth of 1005 is 100.5 and is charged as 101, so 1200 - 1005 - 101 leaves 94 chips.
    EXPECT_EQ(station.inventory.CountOf("chips"), 1200 - 1005 - 101) << "a tenth of it, rounded up";
    EXPECT_EQ(target.fleetBounty, onFleet + 1005);
    EXPECT_EQ(station.stats.GetStat(Stats::TotalBountyPlaced), placerBefore.GetStat(Stats::TotalBountyPlaced) + 1005);
    EXPECT_EQ(target.stats.GetStat(Stats::TotalBountyRecived), targetBefore.GetStat(Stats::TotalBountyRecived) + 1005);
    // The placer's own total of bounties received must not move, or the two players would have
    // been mixed up.
    EXPECT_EQ(station.stats.GetStat(Stats::TotalBountyRecived), placerBefore.GetStat(Stats::TotalBountyRecived));
    const FeedItem& told = sandbox.world.feed.back();
    EXPECT_TRUE(told.ContainsTag("UVarga"));
    EXPECT_EQ(told.bountyPlaced->placedBy, "Ann");
    EXPECT_EQ(told.bountyPlaced->total, target.fleetBounty);

    // The 94 chips left pay for no more than 85 with its tax.
    const std::string before = ToMessage(target).ToJson();
    // 86 carries a tax of 9 and would cost 95, one chip more than there is.
    EXPECT_EQ(Try(Opcode::PlaceFleetBounty, {{"targetId", "Varga"}, {"amount", 86}}), "{T:Error_CantAfford}");
    // 49 with a tax of 5 would cost 54 and could be paid, so this one is refused for its size and
    // not for want of chips.
    EXPECT_NE(Try(Opcode::PlaceFleetBounty, {{"targetId", "Varga"}, {"amount", 49}}), std::nullopt);
    EXPECT_EQ(ToMessage(target).ToJson(), before);
    // 85 and its tax of 9 come to exactly 94. Ending at 0 also shows that the two refusals before
    // it took nothing.
    Ask(Opcode::PlaceFleetBounty, {{"targetId", "Varga"}, {"amount", 85}});
    EXPECT_EQ(station.inventory.CountOf("chips"), 0);
}

TEST_F(StationHandlersTest, DronesFlyOnlyTheMissionsThatTheirBayIsBuiltFor) {
    const auto send = [&](const char* drone, DroneMissionType mission) {
        return Try(Opcode::DispatchDrones, {{"droneType", drone}, {"droneMission", mission}});
    };
    // At this level the same small request for resources is accepted while the asteroid belt is
    // refused, so the mission makes the difference and not the drone.
    std::ranges::find(station.modules, ModuleType::DroneBay, &StationModule::type)->level = 1;
    EXPECT_NE(send("l", DroneMissionType::AsteroidBeltOre), std::nullopt);
    EXPECT_EQ(send("l", DroneMissionType::Resources), std::nullopt);
    EXPECT_TRUE(station.production.droneL);

    std::erase_if(station.modules, [](const StationModule& module) { return module.type == ModuleType::DroneBay; });
    // The earlier flight still occupies this slot. Once emptied, it cannot be the reason for the
    // refusal, and the last check shows that no new flight was entered.
    station.production.droneL.reset();
    EXPECT_NE(send("l", DroneMissionType::Resources), std::nullopt) << "no bay at all";
    EXPECT_FALSE(station.production.droneL);
}

TEST_F(StationHandlersTest, JobsDeliverWhenCollected) {
    EXPECT_EQ(Rewards(Opcode::CollectCrafting), Inventory("railgunm2r", 1));
    // Begun and collected with no time in between, so the collection itself has to finish the job.
    Ask(Opcode::CraftItem, {{"itemId", "armorm1c"}, {"itemQuality", ItemQuality::Good}});
    EXPECT_EQ(Rewards(Opcode::CollectCrafting), Inventory("armorm1u", 1));

    EXPECT_EQ(Rewards(Opcode::RecallDrones, {{"droneType", "s"}}), Inventory("ore", 3200));
    // The recall is accepted although the flight is not over, but the drones bring nothing home.
    EXPECT_EQ(Rewards(Opcode::RecallDrones, {{"droneType", "m"}}), Inventory{}) << "called back early";

    Collect(QueueType::Research);
    EXPECT_EQ(station.research.GetLevel("gauss"), 2);

    Ask(Opcode::RepairFleet, {{"fleet_id", 1}});
    Collect(QueueType::Fleet);
    EXPECT_FALSE(station.GetFleet(1)->IsDamaged());
}

TEST_F(StationHandlersTest, WhatDronesHaulCountsTowardsADailyGoalOfCollectingIt) {
    // The third and fourth goals of the codex collect ore and pyrite; the small drones come home with ore.
    const struct {
        int goalId;
        DailyGoalType type;
        bool active;
        int progress;
    } cases[] = {
        {2, DailyGoalType::CollectOre, true, 100 + 3200},
        {3, DailyGoalType::CollectPyrite, true, 100},
        {2, DailyGoalType::CollectOre, false, 100},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.goalId);
        // The goal belongs to today and starts at 100. Only the active goal of collecting ore
        // gains the haul, 100 + 3200 = 3300; the goal for pyrite and the inactive one stay at 100.
        station.dailyMissions = {.dropDay = Today() + 1,
                                 .goalDay = Today(),
                                 .goalActive = each.active,
                                 .goalId = each.goalId,
                                 .goalProgress = 100};
        // The type of a goal follows from its id by way of the codex. If the goals there were put
        // in another order, the cases would test something else, and this stops them.
        ASSERT_EQ(GoalType(), each.type);
        const DateTime now = DateTime::UtcNow();
        // The flight began ten minutes ago and ended one minute ago, so the recall brings the full
        // haul and not the empty one of drones called back early.
        station.production.droneS =
            DroneProduction{{now.AddMinutes(-10), now.AddMinutes(-1)}, DroneMissionType::AsteroidBeltOre};
        EXPECT_EQ(Rewards(Opcode::RecallDrones, {{"droneType", "s"}}), Inventory("ore", 3200));
        EXPECT_EQ(station.dailyMissions.goalProgress, each.progress);
    }
}

TEST_F(StationHandlersTest, AShipIsBuiltFittedMovedAndScrapped) {
    station.inventory.Set("pulsecannonm1c", 6);
    station.inventory.Set("armorm1c", 5);
    MessageDictionary order{
        {"fleet_id", 3}, {"ship_id", 0}, {"hull", "arbiter"}, {"equipment", MessageList{}}, {"cells", MessageList{}}};
    Ask(Opcode::BuildShip, order);
    // The ship stands in its fleet as soon as the order is taken, before it is collected. The
    // pointer kept here follows the same ship through the refits and the move below.
    const auto ship = station.GetFleet(3)->ships.at(0);
    Collect(QueueType::BuildShip);

    // A copy, because fitting the subsystem takes it out of the station's list, and the checks
    // below still need its contents.
    const Subsystem stored = station.subsystems.front();
    order.Set("ship_id", ship->_id).Set("subsystem", stored);
    // Each refit replaces the single hardpoint. The cannon costs one of 6 and is not given back
    // when the armour takes its place, so 5 remain; the armour costs one of 5, so 4 remain.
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
    // Noted before the move, because the built ship then takes this place and the flagship goes to
    // fleet 3 in exchange. The refused request just before named the place -1, while this one
    // names 0.
    const int flagship = station.GetFleet(0)->ships.at(0)->_id;
    Ask(Opcode::ChangeShipFleet, {{"ship_id", ship->_id}, {"fleet_id", 0}, {"fleetIndex", 0}});
    EXPECT_EQ(station.GetFleet(3)->ships.at(0)->_id, flagship);

    // The hull is paid for in chips, and the armour still fitted to it comes back as an item.
    EXPECT_EQ(Rewards(Opcode::ScrapShip, {{"ship_id", ship->_id}}), (Inventory{{"chips", 1420}, {"armorm1c", 1}}));
    // The exchange left this fleet as large as it was and scrapping took one ship from it, so two
    // remain of three.
    EXPECT_EQ(station.GetFleet(0)->ShipCount(), 2);
}

TEST_F(StationHandlersTest, AFinishedShipThatWaitsToBeCollectedHoldsTheShipyardWithItsOwnRefusal) {
    MessageDictionary order{
        {"fleet_id", 3}, {"ship_id", 0}, {"hull", "arbiter"}, {"equipment", MessageList{}}, {"cells", MessageList{}}};
    Ask(Opcode::BuildShip, order);
    // Set changes the dictionary it is called on, so the second order is made from a copy and the
    // first stays as it was sent.
    const MessageDictionary another = MessageDictionary(order).Set("fleet_id", 2);
    EXPECT_EQ(Try(Opcode::BuildShip, another), "{T:Error_ShipyardBusy}");
    // Goes one second past the remaining time, in steps of ten. The ship is then finished but
    // still holds the yard, and the text of the refusal changes from busy to collect first.
    Advance(station.production.ship->TimeRemaining().TotalSeconds() + 1, 10);
    EXPECT_EQ(Try(Opcode::BuildShip, another), "{T:Error_ShipyardCollectFirst}");
    Collect(QueueType::BuildShip);
    EXPECT_EQ(Try(Opcode::BuildShip, another), std::nullopt);
}

TEST_F(StationHandlersTest, ANewCommandersFirstRefitTakesNoTimeAndIsCollectedRightAfterTheUpdateThatReportsIt) {
    MessageDictionary order{
        {"fleet_id", 3}, {"ship_id", 0}, {"hull", "arbiter"}, {"equipment", MessageList{}}, {"cells", MessageList{}}};
    Ask(Opcode::BuildShip, order);
    const auto ship = station.GetFleet(3)->ships.at(0);
    Collect(QueueType::BuildShip);
    // Ann's station is a few hours old, as a new commander's is.
    station.dateAdded = DateTime::UtcNow().AddHours(-5);
    // Gets one entry for each message that carries a station, telling whether fleet 3 was in the
    // yard at that point. The test checks the order of the entries as well as their number.
    std::vector<bool> busy;
    client.HandleData.Add([&](std::uint8_t, const MessageDictionary& message, const OptionalError&) {
        if (message.ContainsKey("station")) {
            busy.push_back(message.Required<Station>("station").IsFleetBusy(3));
        }
    });

    // The order now names the built ship instead of 0, which makes it a refit of that ship and not
    // a new one.
    order.Set("ship_id", ship->_id);
    Ask(Opcode::BuildShip, order.Set("equipment", MessageList{"pulsecannonm1c"}));
    EXPECT_EQ(busy, (std::vector<bool>{true, false}))
        << "the reply shows the fleet in the yard, and the next update free";
    EXPECT_FALSE(station.production.ship);
    EXPECT_EQ(ship->hardpoints, (std::vector<std::string>{"pulsecannonm1c"}));

    // Every later refit takes its time, and waits to be collected.
    busy.clear();
    Ask(Opcode::BuildShip, order.Set("equipment", MessageList{"armorm1c"}));
    Advance(station.production.ship->TimeRemaining().TotalSeconds() + 1, 10);
    // The one entry is the reply to the order. Reaching the end of its time sends no further
    // station, unlike the free refit, which left the yard without being asked to.
    EXPECT_EQ(busy, (std::vector<bool>{true}));
    EXPECT_TRUE(station.production.ship);
    Collect(QueueType::BuildShip);
    EXPECT_EQ(ship->hardpoints, (std::vector<std::string>{"armorm1c"}));
}

TEST_F(StationHandlersTest, ItemsAreOpenedForgedMergedAndScrapped) {
    station.inventory.Set("armorm1c", 5);
    EXPECT_EQ(Rewards(Opcode::ConsumeItem, {{"itemId", "cresourcesu"}, {"amount", 2}}).CountOf("ore"), 3000);
    EXPECT_EQ(Rewards(Opcode::ForgeItemNew, {{"forgeId", "uwcu"}, {"amount", 3}}), Inventory("uwcu", 3));
    // The dry run has to come first: it must leave all 5 pieces, and the real one then takes 2 and
    // leaves 3.
    for (const bool dryRun : {true, false}) {
        Ask(Opcode::ScrapItem, {{"itemId", "armorm1c"}, {"count", 2}, {"dryrun", dryRun}});
        EXPECT_EQ(station.inventory.CountOf("armorm1c"), dryRun ? 5 : 3);
    }

    // The request carries both subsystems whole, as they stand in the station's list, rather than
    // naming them by an id.
    Ask(Opcode::SubsystemMerge, {{"target", station.subsystems[0]}, {"donor", station.subsystems[1]}, {"slotId", 1}});
    EXPECT_EQ(reply.Required<Subsystem>("subsystem").GetBonus(ShipEffect::RangeBoostPercent), 3);
    EXPECT_EQ(station.subsystems.size(), 4);

    const auto crafted = Ask(Opcode::CraftSubsystem, {{"itemSource", "subbr"}}).Required<Subsystem>("subsystem");
    EXPECT_EQ(crafted.Category(), ShipCategory::Battleship);
    EXPECT_EQ(crafted.Quality(), ItemQuality::Excellent);
}

TEST_F(StationHandlersTest, RewardsAreGivenOnce) {
    // These lines make the claims below possible: a finished mission, a drop that is due today,
    // and enough progress on the daily goal and on the major one.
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
    // Every claim is sent twice with the same message. The first has to bring something and the
    // second has to be refused, so a reward that stays open after it was paid fails here.
    for (const auto& [opCode, message] : claims) {
        EXPECT_FALSE(Rewards(opCode, message).empty());
        EXPECT_NE(Try(opCode, message), std::nullopt) << static_cast<int>(opCode);
    }
}

TEST_F(StationHandlersTest, APendingRewardIsClaimedOnlyWhileItsWindowIsOpen) {
    const std::pair<const char*, const char*> refused[] = {
        {"gift2", "{T:Error_RewardUnavailable}"}, // still to come
        {"gift3", "{T:Error_RewardUnavailable}"}, // run out
        {"gift4", "{T:Error_RewardClaimed}"},
    };
    // A copy of the stock before the three refusals, which may not have paid out anything.
    const Inventory before = station.inventory;
    for (const auto& [id, error] : refused) {
        EXPECT_EQ(Try(Opcode::ClaimPendingReward, {{"rewardId", id}}), error) << id;
        // Only the one taken before is marked as taken.
        EXPECT_EQ(FindBy(ann.pendingRewards, &PendingReward::_id, std::string(id))->isRedeemed,
                  std::string_view(id) == "gift4");
    }
    EXPECT_EQ(station.inventory, before);
}

TEST_F(StationHandlersTest, TheEventPrizeWaitsOnlyUntilTheEventCloses) {
    GoalEvent& event = sandbox.world.events.front();
    // The event began six days ago, ended three days ago and closed yesterday. The score is there,
    // but the time for the prize is over.
    event.startAt = DateTime::UtcNow().AddDays(-6);
    event.endAt = event.startAt.AddDays(3);
    event.closeAt = event.startAt.AddDays(5);
    // Dated one day after the start, so the score falls within the event's run though it is
    // entered now.
    AddScore(sandbox.world, ann, 900, event.startAt.AddDays(1), Deed::RedSunFight);
    EXPECT_FALSE(Ask(Opcode::GetEventScore).Required<GoalEventEntry>("eventEntry").canRedeem);
    EXPECT_NE(Try(Opcode::ClaimEventReward), std::nullopt);

    // Seven days after the start is tomorrow, so the same score can now be redeemed. Nothing but
    // the closing time has changed.
    event.closeAt = event.startAt.AddDays(7);
    EXPECT_TRUE(Ask(Opcode::GetEventScore).Required<GoalEventEntry>("eventEntry").canRedeem);
    EXPECT_FALSE(Rewards(Opcode::ClaimEventReward).empty());
}

TEST_F(StationHandlersTest, EachEventsPrizeIsCollectedOnceAndTheNextEventsStillWaits) {
    // Both ended, their prizes waiting; the first closes before the second.
    GoalEvent& first = sandbox.world.events.at(0);
    // The first event ran from four days ago until yesterday and closes tomorrow. The second
    // started and ended six hours later and closes two days after the first, so at present both
    // have ended and neither has closed.
    first.startAt = DateTime::UtcNow().AddDays(-4);
    first.endAt = first.startAt.AddDays(3);
    first.closeAt = first.startAt.AddDays(5);
    GoalEvent& second = sandbox.world.events.at(1);
    second.startAt = first.startAt.AddHours(6);
    second.endAt = first.endAt.AddHours(6);
    second.closeAt = first.closeAt.AddDays(2);
    AddScore(sandbox.world, ann, 900, first.startAt.AddDays(1), Deed::RedSunFight);
    Mine(sandbox.world, ann, {.ore = 400'000}, second.startAt.AddDays(1));

    EXPECT_FALSE(Rewards(Opcode::ClaimEventReward).empty());
    // The first prize is taken but its event has not closed yet, so the answers still speak of
    // that event and offer nothing more to redeem.
    EXPECT_FALSE(Ask(Opcode::GetEventScore).Required<GoalEventEntry>("eventEntry").canRedeem);
    EXPECT_NE(Try(Opcode::ClaimEventReward), std::nullopt);

    // Once the first event has closed, an hour ago by this line, the second takes its place, and
    // its prize is still there to be claimed once.
    first.closeAt = DateTime::UtcNow().AddHours(-1);
    EXPECT_TRUE(Ask(Opcode::GetEventScore).Required<GoalEventEntry>("eventEntry").canRedeem);
    EXPECT_FALSE(Rewards(Opcode::ClaimEventReward).empty());
    EXPECT_NE(Try(Opcode::ClaimEventReward), std::nullopt);
}

TEST_F(StationHandlersTest, AClosedStoreSellsNothing) {
    StoreGroup& refinery = *std::ranges::find(sandbox.world.stores, "refinery", &StoreGroup::_id);
    const MessageDictionary purchase{{"itemId", refinery.categorys.at(0).items.at(0)._id}};
    ShopControl::CloseStore(sandbox.world, "refinery");
    EXPECT_EQ(Try(Opcode::StorePurchase, purchase), "{T:Error_StoreClosed}");
    // An opening time in the past opens the store again, and the very purchase that was refused
    // goes through.
    refinery.openTime = DateTime::UtcNow().AddDays(-1);
    EXPECT_EQ(Try(Opcode::StorePurchase, purchase), std::nullopt);
}

TEST_F(StationHandlersTest, TheMarketTradesOnlyAtTheExpectedPrice) {
    // Ten orders of ore at 42 chips, less a tenth in tax.
    MessageDictionary order{{"itemId", "ore"}, {"amount", 10'000}, {"expectedReward", 420}};
    // The seller has to name the sum after tax: 420 is the price before it and is refused, while
    // 420 - 42 = 378 is accepted.
    EXPECT_NE(Try(Opcode::MarketSell, order), std::nullopt);
    EXPECT_EQ(Rewards(Opcode::MarketSell, order.Set("expectedReward", 378)), Inventory("chips", 378));
}

TEST_F(StationHandlersTest, TheMarketRefusesPartOrdersAndWhatItDoesNotTrade) {
    // The orders below show these terms at work: 300 pieces cost 50 chips and a tenth on top, 55
    // in all. So 999,900 pieces are 3333 whole orders and cost 3333 * 55 = 183,315 chips, while
    // 450 pieces are one and a half orders.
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
    // The first purchase leaves 200,000 - 183,315 = 16,685 chips. That covers the orders at 55,
    // which are therefore not refused for want of money.
    station.inventory.Set("chips", 200'000);
    for (const auto& [order, isTraded] : orders) {
        EXPECT_EQ(Try(Opcode::MarketBuy, order) == std::nullopt, isTraded) << order.ToJson();
    }
    // Pyrite can no longer be bought but can still be sold, for 50 less a tenth.
    EXPECT_EQ(Try(Opcode::MarketSell, {{"itemId", "pyrite"}, {"amount", 300}, {"expectedReward", 45}}), std::nullopt);
}

TEST_F(StationHandlersTest, AStrangerCannotCallOffADuel) {
    const World::CodexInUse lent(sandbox.world);
    // A duel between two others, set up on the server directly. The reference shows its state
    // after Ann's request to cancel it.
    const PvPChallengeRequest& duel =
        sandbox.battles.Challenge(*sandbox.world.FindAccount("Varga"), *sandbox.world.FindAccount("Marisol"));
    EXPECT_EQ(Try(Opcode::Challenge, {{"state", "cancel"}, {"challengeId", duel._id}}), "{T:Error_DuelOfOthers}");
    EXPECT_EQ(duel.state, PvPChallengeRequest::PvPChallengeState::Pending);
}

/// The report of that battle in the player's mail.
BattleReport MailedReport(const Account& player, const std::optional<std::string>& battleId = std::nullopt) {
    // Without an id this gives the first report it meets in the order of the mailboxes, which need
    // not be the newest. With an id it passes over other reports until one matches.
    for (const auto& [mailbox, items] : player.mail) {
        for (const MailBoxItem& item : items) {
            if (item.battleReport && (!battleId || item.battleReport->_id == battleId)) {
                return *item.battleReport;
            }
        }
    }
    // Throwing ends the calling test at once, where an empty report would make its later
    // comparisons misleading.
    throw std::out_of_range("no such report");
}

/// The terms that the duel window sends with an offer.
MessageDictionary DuelOffer(const std::string& target) {
    const FleetDispatchRestrictions anyShip{
        .ValidShips = {ShipCategory::Corvette, ShipCategory::Destroyer, ShipCategory::Battleship, ShipCategory::Titan}};
    // The restrictions go into a dictionary of one entry and are read back out as a dictionary,
    // which turns the struct into the form that a message carries.
    return {{"version", 0},
            {"state", "create"},
            {"targetId", target},
            {"restrictions", MessageDictionary{{"r", anyShip}}.Required<MessageDictionary>("r")},
            {"sectorType", SectorType::DebrisField}};
}

TEST_F(StationHandlersTest, ADuelIsTakenUpOnlyByAResidentWhoPlaysAndIsFreeUntilItMayEnd) {
    const DateTime now = DateTime::UtcNow();
    // Looks for a resident who has a fleet and is merely not there, so that a missing fleet is not
    // the reason for the refusal.
    Account* away = nullptr;
    for (Account& resident : sandbox.world.accounts) {
        if (IsResident(resident.Id()) && !resident.timeline.IsPresent(now) &&
            !resident.station.fleetBay.fleets.empty()) {
            away = &resident;
            break;
        }
    }
    ASSERT_TRUE(away);
    Account& mining = *sandbox.world.FindAccount("Marisol");
    // The bookings begin a minute back, so that they cover the present moment and not only the
    // time after it.
    mining.timeline.Book(now.AddMinutes(-1), now.AddMinutes(30), Whereabouts::Mining);
    Account& repairing = *sandbox.world.FindAccount("Kestrel");
    repairing.timeline.Book(now.AddMinutes(-1), now.AddMinutes(2), Whereabouts::Repairing);
    Account& fighting = *sandbox.world.FindAccount("Drusilla");
    // This battle has a name of its own, which the loop below can tell from that of a duel.
    fighting.timeline.Book(now.AddMinutes(-1), now.AddMinutes(10), Whereabouts::InBattle, "elsewhere");
    Account& leaving = *sandbox.world.FindAccount("Okonkwo");
    // This resident is here now but stops playing before a duel offered at this moment might be
    // over.
    StopsPlayingIn(leaving, 60);
    const std::pair<Account*, const char*> refused[] = {
        {away, "{T:Error_DuelNotNow}"},       {&mining, "{T:Error_DuelNotNow}"},
        {&repairing, "{T:Error_DuelNotNow}"}, {&fighting, "{T:Error_FleetInBattle}"},
        {&leaving, "{T:Error_DuelNotNow}"},
    };
    for (const auto& [resident, why] : refused) {
        EXPECT_EQ(Try(Opcode::Challenge, DuelOffer(resident->Id())), why) << resident->Id();
        // A refused duel may leave no trace in the resident's timeline, or they would be held for
        // a battle that never starts. One who is in no battle gives the empty text, which passes.
        EXPECT_NE(resident->timeline.BattleAt(DateTime::UtcNow()).value_or(""), std::string("duel1"))
            << resident->Id() << " fights a duel they could not take up";
    }
    // Nothing is kept of the refused offers either.
    EXPECT_TRUE(sandbox.battles.challenges.empty());
    // Nor does one of them offer a duel.
    EXPECT_THROW(sandbox.battles.Challenge(*away, ann), Refusal);
    EXPECT_THROW(sandbox.battles.Challenge(mining, ann), Refusal);

    // One who was free when offered the duel is held when the player accepts it minutes later.
    Account& varga = *sandbox.world.FindAccount("Varga");
    ASSERT_EQ(Try(Opcode::Challenge, DuelOffer(varga.Id())), std::nullopt);
    const PvPChallengeRequest offered = reply.Required<PvPChallengeRequest>("pvpChallenge");
    // A resident who is free accepts as soon as the duel is offered, so it waits for Ann alone.
    EXPECT_TRUE(offered.defenderAccepted);
    Advance(60, 60);
    // Booked after Varga has accepted. The refusal that follows therefore needs a new look at the
    // timeline when Ann accepts; the answer given at the time of the offer is out of date.
    varga.timeline.Book(DateTime::UtcNow(), DateTime::UtcNow().AddMinutes(45), Whereabouts::Mining);
    EXPECT_EQ(Try(Opcode::Challenge,
                  {{"version", offered.version}, {"state", "accept"}, {"fleetId", 0}, {"challengeId", offered._id}}),
              "{T:Error_DuelNotNow}");
    EXPECT_FALSE(ann.status.battleFleetStatus) << "no duel begins";
}

TEST_F(StationHandlersTest, ADuelOfferedToAPlayerWhoIsAwayWaitsForThemToSignInAndTakeItUp) {
    Account& bea = sandbox.accounts.Register("Bea");
    // Stores each newer state of the duel over the last one in the caller's optional. The handler
    // keeps a reference to it, so the optional has to live for as long as messages may arrive.
    const auto heardBy = [](GameClient& link, std::optional<PvPChallengeRequest>& heard) {
        link.HandleData.Add([&heard](std::uint8_t, const MessageDictionary& message, const OptionalError& error) {
            if (!error && message.ContainsKey("pvpChallenge")) {
                heard = message.Required<PvPChallengeRequest>("pvpChallenge");
            }
        });
    };
    std::optional<PvPChallengeRequest> annHeard;
    heardBy(client, annHeard);
    ASSERT_EQ(Try(Opcode::Challenge, DuelOffer(bea.Id())), std::nullopt);
    const std::string duelId = reply.Required<std::string>("challengeId");
    // Points into the server's list of duels, so its flags show what became of the offer and not
    // what the client was told.
    const PvPChallengeRequest* duel = FindBy(sandbox.battles.challenges, &PvPChallengeRequest::_id, duelId);
    ASSERT_TRUE(duel);
    EXPECT_FALSE(duel->defenderAccepted) << "taken up for her while she is away";
    // The one who offers a duel has to accept it too, naming a fleet. A minute then passes to show
    // that this alone starts nothing.
    Ask(Opcode::Challenge, {{"version", duel->version}, {"state", "accept"}, {"fleetId", 0}, {"challengeId", duelId}});
    Advance(60, 1);
    EXPECT_FALSE(ann.status.battleFleetStatus) << "fought without her";
    EXPECT_FALSE(bea.timeline.BattleAt(DateTime::UtcNow()));

    // Signing in, she hears of the offer that waits for her, and takes it up.
    GameClient& beas = SceneObject::Create("Bea's client").Add<GameClient>();
    std::optional<PvPChallengeRequest> beaHeard;
    // Attached before the client connects, so that an offer sent along with signing in is not
    // missed.
    heardBy(beas, beaHeard);
    beas.Connect(GameServer::Host, sandbox.station.Port());
    Settle();
    beas.Send(ToUnderlying(Opcode::Auth), {{"session_id", sandbox.accounts.OpenSession("Bea")}}, {});
    Settle();
    ASSERT_TRUE(beaHeard);
    EXPECT_EQ(beaHeard->_id, duelId);
    // What Bea hears already contains Ann's acceptance. Hers is the only one still open, and her
    // answer starts the battle.
    EXPECT_TRUE(beaHeard->attackerAccepted);
    EXPECT_FALSE(beaHeard->defenderAccepted);
    // The version is taken from the duel as she last heard it, and not from the offer as Ann first
    // sent it.
    beas.Send(ToUnderlying(Opcode::Challenge),
              {{"version", beaHeard->version}, {"state", "accept"}, {"fleetId", 0}, {"challengeId", duelId}}, {});
    Settle();
    ASSERT_TRUE(bea.status.battleFleetStatus);
    ASSERT_TRUE(ann.status.battleFleetStatus);
    // Both players have to be in one and the same battle, not each in one of their own.
    EXPECT_EQ(ann.status.battleFleetStatus->battleId, bea.status.battleFleetStatus->battleId);
    ASSERT_TRUE(annHeard);
    EXPECT_EQ(annHeard->state, PvPChallengeRequest::PvPChallengeState::Accepted) << "the attacker sees it begin";
}

// Minutes may pass between the two acceptances: the first to take it up must still have the fleet at hand, and be
// here to fly it, when the other does.
class ADuelTakenUpFirstByAnn : public StationHandlersTest {
protected:
    // Brings a duel to the point where only Bea has yet to accept, lets `meanwhile` take Ann or
    // her fleet away, and then has Bea accept. The duel must be refused at this second acceptance
    // and must not start later on either.
    void ExpectItNotToBeginOnceSheHas(const std::function<void()>& meanwhile) {
        Account& bea = sandbox.accounts.Register("Bea");
        ASSERT_EQ(Try(Opcode::Challenge, DuelOffer(bea.Id())), std::nullopt);
        const std::string duelId = reply.Required<std::string>("challengeId");
        const PvPChallengeRequest* duel = FindBy(sandbox.battles.challenges, &PvPChallengeRequest::_id, duelId);
        Ask(Opcode::Challenge,
            {{"version", duel->version}, {"state", "accept"}, {"fleetId", 0}, {"challengeId", duelId}});
        const std::int64_t annFought = ann.station.stats.GetStat(Stats::TotalBattles);
        // Runs after Ann's acceptance and before Bea connects. The order matters, since one of the
        // tests drops the connections here and Bea needs hers afterwards.
        meanwhile();
        Settle();
        GameClient& beas = SceneObject::Create("Bea's client").Add<GameClient>();
        std::optional<std::string> refused;
        beas.HandleData.Add([&refused](std::uint8_t, const MessageDictionary&, const OptionalError& error) {
            if (error) {
                refused = error->description.value_or("");
            }
        });
        beas.Connect(GameServer::Host, sandbox.station.Port());
        Settle();
        beas.Send(ToUnderlying(Opcode::Auth), {{"session_id", sandbox.accounts.OpenSession("Bea")}}, {});
        Settle();
        // Looked up again because the list of duels may have changed in between. The earlier
        // pointer may no longer hold, and the version sent has to be the current one.
        duel = FindBy(sandbox.battles.challenges, &PvPChallengeRequest::_id, duelId);
        beas.Send(ToUnderlying(Opcode::Challenge),
                  {{"version", duel->version}, {"state", "accept"}, {"fleetId", 0}, {"challengeId", duelId}}, {});
        Settle();
        EXPECT_FALSE(bea.status.battleFleetStatus) << "the duel began";
        EXPECT_FALSE(ann.status.battleFleetStatus);
        // The reason is searched for within the text and not compared with the whole of it. When
        // it is absent, find gives npos and the check fails.
        EXPECT_NE(refused.value_or("").find("Error_DuelNotNow"), std::string::npos) << refused.value_or("no refusal");
        // More time passes in order to catch a battle that begins late, which would show in Ann's
        // count of battles.
        Advance(400, 1);
        EXPECT_EQ(ann.station.stats.GetStat(Stats::TotalBattles), annFought);
    }
};

TEST_F(ADuelTakenUpFirstByAnn, DoesNotBeginOnceHerFleetHasFlownIntoARegion) {
    ExpectItNotToBeginOnceSheHas([this] {
        const World::CodexInUse lent(sandbox.world);
        // Sends out fleet 0, the one that Ann named when she accepted, by calling the server
        // directly.
        sandbox.regions.Launch(ann, 0, "r_delta");
    });
}

TEST_F(ADuelTakenUpFirstByAnn, DoesNotBeginOnceSheHasLeft) {
    // Ann's acceptance has been given by now, but she is no longer connected when Bea gives hers.
    ExpectItNotToBeginOnceSheHas([this] { sandbox.station.DropConnections(); });
}

TEST_F(StationHandlersTest, AResidentsDuelIsRecordedWithTheWorldsBattlesAndLeavesItsDamageOnThem) {
    Account& varga = *sandbox.world.FindAccount("Varga");
    const std::int64_t foughtBefore = varga.station.stats.GetStat(Stats::TotalBattles);
    const std::int64_t lostBefore = varga.station.stats.GetStat(Stats::BattlesLost);
    ASSERT_EQ(Try(Opcode::Challenge, DuelOffer(varga.Id())), std::nullopt);
    const PvPChallengeRequest offered = reply.Required<PvPChallengeRequest>("pvpChallenge");
    Ask(Opcode::Challenge,
        {{"version", offered.version}, {"state", "accept"}, {"fleetId", 0}, {"challengeId", offered._id}});
    ASSERT_TRUE(ann.status.battleFleetStatus);
    const std::string battleId = ann.status.battleFleetStatus->battleId;
    Sandbox::Skirmish& battle = *sandbox.battles.Find(battleId);
    // The latest moment to which the duel could last. It is compared further down with the time
    // for which the fleet was really held.
    const DateTime mayEnd = battle.StartAt() + Sandbox::Skirmish::TimeLimit;
    // The resident's timeline is booked under the id of the battle, which is also how the booking
    // is found again below.
    EXPECT_EQ(varga.timeline.BattleAt(DateTime::UtcNow()), battleId);
    Advance(20, 20);
    battle.Defeat(BattleSide::Defender);
    Advance(60, 60);

    // A resident's duel belongs to the battles of the world, so it is looked for here and must be
    // missing from the list of replays that the next test of this kind of record checks.
    const RememberedBattle* recorded = FindBy(sandbox.world.battles, &RememberedBattle::Id, battleId);
    ASSERT_TRUE(recorded) << "listed with the world's battles";
    EXPECT_EQ(recorded->kind, "pvpsolo");
    EXPECT_FALSE(FindBy(sandbox.battles.replays, &BattleReplayInfo::_id, battleId)) << "and only there";
    const BattleReport report = MailedReport(ann, battleId);
    EXPECT_TRUE(MailedReport(varga, battleId)._id) << "both sides hear of it";
    EXPECT_EQ(varga.station.stats.GetStat(Stats::TotalBattles), foughtBefore + 1);
    EXPECT_EQ(varga.station.stats.GetStat(Stats::BattlesLost), lostBefore + 1);

    const Timeline::Booking* booked = FindBy(varga.timeline.Bookings(), &Timeline::Booking::ref, battleId);
    ASSERT_TRUE(booked);
    EXPECT_EQ(booked->until, report.endAt) << "held as it was fought";
    // The booking was cut back from the latest possible end to the real one, so the resident is
    // not held for the rest of the time limit.
    EXPECT_LT(booked->until, mayEnd);
    // Beaten, the fleet goes to the yard with its damage and cannot take up another duel until it is out.
    EXPECT_TRUE(varga.timeline.InYardUntil(report.endAt.AddSeconds(1)));
    const Shared<StationFleet> flown = varga.station.GetFleet(FleetPlan::OwnFleet);
    // One damaged ship is enough, as the defeat need not have reached all of them.
    EXPECT_TRUE(std::ranges::any_of(flown->ships, [](const Shared<Ship>& ship) { return ship->repair > 0; }));
    EXPECT_EQ(Try(Opcode::Challenge, DuelOffer(varga.Id())), "{T:Error_DuelNotNow}");
}

/// A battle as a replay list or a report names it: its kind, its corporations and who fought on each side.
struct Fought {
    BattleType type = BattleType::Normal;
    std::optional<std::string> attackingCorpId;
    std::optional<std::string> defendingCorpId;
    // Sets, so that the order of the names and a name given twice make no difference when two
    // accounts of the same battle are compared.
    std::set<std::string> attackers;
    std::set<std::string> defenders;

    // All five fields have to agree. A missing corporation equals only another missing one.
    bool operator==(const Fought&) const = default;

    static Fought Of(const BattleReplayInfo& row) {
        return {row.battleType,
                row.attackingCorpId,
                row.defendingCorpId,
                {row.attackers.begin(), row.attackers.end()},
                {row.defenders.begin(), row.defenders.end()}};
    }

    /// As the start of its replay file shows it. A building flies under its corporation, which is no player; pirates
    /// fly under their banner, and are the side's commanders still.
    static Fought Of(const Bytes& file) {
        const BattleInitData start = StartOf(file);
        Fought fought{start.battleType, start.attackingCorpId, start.defendingCorpId};
        for (const Shared<BattleEntityData>& entity : start.entities) {
            const bool attacks = entity->Side() == BattleSide::Attacker;
            const std::optional<std::string> owner = entity->Owner();
            // The owner is compared with the corporation of the entity's own side, and only in a
            // battle over a building. In battles of other types an owner is never left out for
            // this reason.
            const bool isBuilding = start.battleType == BattleType::Building &&
                                    owner == (attacks ? start.attackingCorpId : start.defendingCorpId);
            // An entity without an owner counts for nobody. A commander who brought three ships is
            // inserted three times and still stands in the set once.
            if (owner && !isBuilding) {
                (attacks ? fought.attackers : fought.defenders).insert(*owner);
            }
        }
        return fought;
    }

    static BattleInitData StartOf(const Bytes& file) {
        // Two integers come ahead of the data. The first gives the protocol that the decoding
        // needs; the second is read only to move past it. They must be read in this order, or
        // everything after them would be taken from the wrong place.
        ByteBuffer buffer = ByteBuffer::ForReading(file);
        const BattleProtocol protocol{buffer.ReadInt()};
        buffer.ReadInt();
        return BattleInitData::DecodeVersion1(buffer, protocol);
    }
};

// GoogleTest finds this function through the type of its argument and uses it to print both values
// when a comparison fails, instead of their bytes.
void PrintTo(const Fought& fought, std::ostream* out) {
    *out << EnumName(fought.type) << " " << fought.attackingCorpId.value_or("-") << " "
         << testing::PrintToString(fought.attackers) << " against " << fought.defendingCorpId.value_or("-") << " "
         << testing::PrintToString(fought.defenders);
}

TEST_F(StationHandlersTest, EachListedReplayAndTheMailedReportReplayTheirOwnBattle) {
    // Serves the lists that come under `replays`. The list of a single player is shaped
    // differently and is read on its own below.
    const auto listed = [this](Opcode opCode, MessageDictionary message) {
        return Ask(opCode, std::move(message)).Required<std::vector<BattleReplayInfo>>("replays");
    };
    // Asked first, the corporation's list holds the battles of its past.
    std::vector<BattleReplayInfo> rows =
        listed(Opcode::BattleReplaysGetCorporation, {{"corporationId", World::HomeCorporation}});
    // Without battles in the corporation's list the checks in the loop below would pass over it
    // unnoticed.
    EXPECT_FALSE(rows.empty());
    std::ranges::copy(listed(Opcode::BattleReplaysGetTop, {}), std::back_inserter(rows));
    for (const char* kind : {"raidboss", "outpost", "pvpgroup", "pvpsolo"}) {
        std::ranges::copy(listed(Opcode::BattleReplaysGetRecent, {{"replayType", kind}}), std::back_inserter(rows));
    }
    // The whole answer is a map from the kind of battle to its list, so it is read with To and
    // then flattened into the same rows.
    const auto byKind = Ask(Opcode::BattleReplaysGetPlayer, {{"playerId", "Mako"}}).To<std::vector<BattleReplayInfo>>();
    for (const auto& [kind, list] : byKind) {
        std::ranges::copy(list, std::back_inserter(rows));
    }
    // A battle can stand in several lists, and each of its rows is checked. With 10 battles in the
    // world at least 21 rows are needed, so lists that come back nearly empty fail here.
    ASSERT_GT(rows.size(), 2 * sandbox.world.battles.size());
    EXPECT_TRUE(std::ranges::any_of(rows, [](const BattleReplayInfo& row) {
        return row.battleType == BattleType::RaidBoss && row.defenders == std::vector<std::string>{"_Red Sun"};
    }));

    for (const BattleReplayInfo& row : rows) {
        // Asking for the replay has to come before its file is looked up in the content, since a
        // file may be made only on demand.
        const auto replay =
            Ask(Opcode::BattleReplaysGetSingle, {{"replayId", row._id}}).Required<BattleReplayInfo>("replay");
        EXPECT_EQ(Fought::Of(replay), Fought::Of(row)) << row._id;
        EXPECT_EQ(Fought::Of(sandbox.content.replays.at(row._id)), Fought::Of(row)) << row._id;
    }

    const BattleReport report = MailedReport(ann);
    // The mailed report is brought into the same form as a replay, so that one comparison covers
    // the type, the corporations and both sides.
    Fought reported{report.type, report.attackingCorpId, report.defendingCorpId};
    for (const BattleReportFleet& fleet : report.fleets) {
        (fleet.side == BattleSide::Attacker ? reported.attackers : reported.defenders).insert(fleet.owner);
    }
    Ask(Opcode::BattleReplaysGetSingle, {{"replayId", report._id.value()}});
    EXPECT_EQ(Fought::Of(sandbox.content.replays.at(report._id.value())), reported);
    EXPECT_EQ(reported.attackers, std::set<std::string>{"Ann"});
}

/// The hulls that each owner flies at the start of the replay, in the order they entered.
std::map<std::string, std::vector<std::string>> HullsByOwner(const BattleInitData& start) {
    std::map<std::string, std::vector<std::string>> hulls;
    for (const Shared<BattleEntityData>& entity : start.entities) {
        // Entities that are no ships or have no owner are passed over. The others are appended in
        // the order in which they are stored, so a list can be compared with a fleet place by
        // place.
        if (entity->ShipComponent && entity->Owner()) {
            hulls[*entity->Owner()].push_back(entity->ShipComponent->Hull);
        }
    }
    return hulls;
}

TEST_F(StationHandlersTest, InEveryStoredReplayEachPlayerFliesTheFleetOfTheirProfile) {
    const auto rows = Ask(Opcode::BattleReplaysGetTop, {}).Required<std::vector<BattleReplayInfo>>("replays");

    // The mailed battle may be among the top ones too.
    std::vector<std::string> ids{MailedReport(ann)._id.value()};
    // Keeps each battle once, so that no flight is counted twice. The mailed one stays at the
    // front, on which the last count relies.
    for (const BattleReplayInfo& row : rows) {
        if (std::ranges::find(ids, row._id) == ids.end()) {
            ids.push_back(row._id);
        }
    }
    const World::CodexInUse lent(sandbox.world);
    const CodexDefinition& codex = *sandbox.world.codex;
    std::map<std::string, int> replaysFlown;
    for (const std::string& id : ids) {
        Ask(Opcode::BattleReplaysGetSingle, {{"replayId", id}});
        for (const auto& [owner, hulls] : HullsByOwner(Fought::StartOf(sandbox.content.replays.at(id)))) {
            // Owners without an account have no profile to compare with and are skipped.
            const Account* account = sandbox.world.FindAccount(owner);
            if (!account) {
                continue;
            }
            ++replaysFlown[owner];
            std::vector<std::string> own;
            // The ships of fleet 0 are gathered in their own order, because the comparison below
            // is sensitive to the order as well as to the hulls.
            const Shared<StationFleet> fleet = account->station.GetFleet(0);
            for (const Shared<Ship>& ship : fleet->ships) {
                own.push_back(ship->hull);
                // Within what the station's research lets it build or upgrade to.
                for (const auto& purchase : codex.shipPurchaseDefinitions) {
                    // This reads as an implication: if the definition is for the hull of this
                    // ship, its requirement must be unlocked. Definitions of other hulls pass by
                    // the first half alone.
                    EXPECT_TRUE(purchase->_id != ship->hull || account->station.HasUnlocked(purchase->requirement))
                        << owner << " " << ship->hull;
                }
                for (const auto& upgrade : codex.shipUpgradeDefinitions) {
                    EXPECT_TRUE(upgrade->newHull != ship->hull || account->station.HasUnlocked(upgrade->requirement))
                        << owner << " " << ship->hull;
                }
            }
            EXPECT_EQ(hulls, own) << owner << " in " << id;
        }
    }
    // Every commander of every listed battle was seen, and the veteran in the mailed one.
    for (const BattleReplayInfo& row : rows) {
        for (const auto* side : {&row.attackers, &row.defenders}) {
            for (const std::string& player : *side) {
                // Players without an account are let through. For a player who was never seen, the
                // lookup adds a zero to the map, and the check fails on it.
                EXPECT_TRUE(!sandbox.world.FindAccount(player) || replaysFlown[player] > 0) << player;
            }
        }
    }
    // The veteran flew in the mailed battle and in each top one of theirs.
    const auto theirs = std::ranges::count_if(rows, [&](const BattleReplayInfo& row) {
        // The mailed battle is left out here because the 1 in the last check already stands for
        // it. If the veteran is in three other rows, the count has to be 1 + 3 = 4.
        return row._id != ids.front() &&
               (std::ranges::count(row.attackers, ann.Id()) > 0 || std::ranges::count(row.defenders, ann.Id()) > 0);
    });
    EXPECT_EQ(replaysFlown["Ann"], 1 + theirs);
}

TEST_F(StationHandlersTest, ASiegesOutpostShowsItsRowsLevelUnderItsCorporation) {
    for (const BattleReplayInfo& row : Ask(Opcode::BattleReplaysGetRecent, {{"replayType", "outpost"}})
                                           .Required<std::vector<BattleReplayInfo>>("replays")) {
        // A row without a defending corporation makes value() throw, which fails the test instead
        // of skipping the row.
        const Corporation& holder = *sandbox.world.FindCorporation(row.defendingCorpId.value());
        const RegionBuilding& outpost = *FindBy(holder.buildings, &RegionBuilding::type, BuildingType::Outpost);
        Ask(Opcode::BattleReplaysGetSingle, {{"replayId", row._id}});
        const BattleInitData start = Fought::StartOf(sandbox.content.replays.at(row._id));
        const auto station = std::ranges::find_if(start.entities, [](const Shared<BattleEntityData>& entity) {
            return entity->CoreComponent.Asset == BattleEntityVisualAssetType::OutpostStation;
        });
        // Has to come before the checks below, which read through the iterator and could not do so
        // at the end of the list.
        ASSERT_NE(station, start.entities.end()) << row._id;
        // The rows show levels from 1.
        EXPECT_EQ((*station)->CoreComponent.Level, outpost.level + 1) << row._id;
        EXPECT_EQ((*station)->Owner(), holder._id) << row._id;
        EXPECT_EQ((*station)->Side(), BattleSide::Defender) << row._id;
        EXPECT_EQ(std::ranges::count(row.defenders, holder._id), 0) << "the corporation is no player of the row";
    }
}

TEST_F(StationHandlersTest, AReplayMadeOnDemandStartsWhenItsBattleWasFought) {
    const BattleReport report = MailedReport(ann);
    const auto replay =
        Ask(Opcode::BattleReplaysGetSingle, {{"replayId", report._id.value()}}).Required<BattleReplayInfo>("replay");
    // Two times less than a second apart count as the same, whichever of them is earlier.
    const auto near = [](DateTime one, DateTime other) { return std::abs((one - other).TotalSeconds()) < 1; };
    EXPECT_TRUE(near(replay.startAt, report.startAt)) << replay.startAt.ToString() << " " << report.startAt.ToString();
    EXPECT_TRUE(near(Fought::StartOf(sandbox.content.replays.at(replay._id)).startAt, report.startAt));

    // A replay from the list is checked as well, against the start that its own row shows.
    const auto row = Ask(Opcode::BattleReplaysGetTop, {}).Required<std::vector<BattleReplayInfo>>("replays").front();
    Ask(Opcode::BattleReplaysGetSingle, {{"replayId", row._id}});
    EXPECT_TRUE(near(Fought::StartOf(sandbox.content.replays.at(row._id)).startAt, row.startAt));
}

TEST_F(StationHandlersTest, AWonAndALostBattleOfEachKindCountInTheStatsTheDailyGoalAndTheEvent) {
    struct Case {
        const char* kind;
        BattleType type;
        bool reportsByMail;
        bool won;
    };
    const Case cases[] = {
        {"instant", BattleType::Normal, true, true},     {"instant", BattleType::Normal, true, false},
        {"region", BattleType::Normal, false, true},     {"region", BattleType::Normal, false, false},
        {"duel", BattleType::PvPChallenge, false, true}, {"duel", BattleType::PvPChallenge, false, false},
    };
    GoalEvent& event = sandbox.world.events.front();
    // An event of this type counts what battles score, so its total can be compared with the rise
    // of the station's own score.
    event.type = GoalEventType::BattleScore;
    ASSERT_TRUE(event.IsRunning());
    // The fifth goal of the codex counts battles.
    station.dailyMissions = {.dropDay = Today() + 1, .goalDay = Today(), .goalId = 4};
    // Makes sure that goal 4 is the one that counts battles; otherwise the progress checked below
    // would belong to another goal.
    ASSERT_EQ(GoalType(), DailyGoalType::TotalBattles);

    int battles = 0;
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.kind) + (each.won ? " won" : " lost"));
        // A copy, not a reference: the checks below look at the difference that this one battle
        // makes.
        const Stats before = station.stats;
        const int eventScore = EventScore();
        const int score = station.score;
        Skirmish& battle = sandbox.battles.Start({
            .type = each.type,
            .fleets = {FleetPlan::OfPlayer(ann, 0), Enemy("_Red Sun", {ShipHull::Corsair_1})},
            .reportsByMail = each.reportsByMail,
        });
        // A fight that is to be won is left to run its course against a single ship, from a plan
        // that was made beatable. One that is to be lost is decided at once against the player's
        // side.
        if (!each.won) {
            battle.Defeat(BattleSide::Attacker);
        }
        Advance(90, 1);
        ASSERT_FALSE(ann.status.battleFleetStatus) << "the battle is over";
        ++battles;

        EXPECT_EQ(station.stats.GetStat(Stats::TotalBattles), before.GetStat(Stats::TotalBattles) + 1);
        EXPECT_EQ(station.stats.GetStat(Stats::BattlesWon), before.GetStat(Stats::BattlesWon) + (each.won ? 1 : 0));
        EXPECT_EQ(station.stats.GetStat(Stats::BattlesLost), before.GetStat(Stats::BattlesLost) + (each.won ? 0 : 1));
        // The goal gains one for every battle, won or lost, so after the third case it has to
        // stand at 3.
        EXPECT_EQ(station.dailyMissions.goalProgress, battles);
        // The score a battle earns, by the rule of every commander's battles: the victory's points only for a win.
        const int earned = station.score - score;
        EXPECT_EQ(EventScore(), eventScore + earned);
        if (each.won) {
            // A victory alone is worth this much and the damage dealt comes on top, so a win
            // cannot earn less. In a lost fight only the fighting counts, and it has to stay below
            // the mark.
            EXPECT_GE(earned, 50);
        } else {
            EXPECT_LT(earned, 50);
        }
        // Home again, and mended for the next fight.
        const auto fleet = station.GetFleet(0);
        // Damage would otherwise carry over from case to case, and a weakened fleet might lose a
        // fight that is meant to be won.
        for (const Shared<Ship>& ship : fleet->ships) {
            ship->repair = 0;
        }
    }
}

TEST_F(StationHandlersTest, EachShipComesHomeFromABattleWithTheDamageItTookAndNoMore) {
    // One ship hit down to 40 %, one that came in damaged and was not hit again, and any others not hit at all. Nobody
    // fires or mends, so that what each ship took is the hit given below.
    const std::vector<Shared<Ship>> ships = station.GetFleet(0)->ships;
    ASSERT_GE(ships.size(), 2);
    for (const Shared<Ship>& ship : ships) {
        // `repair` holds the damage in percent, so the second ship sets out at 30 and the others
        // whole.
        ship->repair = ship == ships[1] ? 30 : 0;
        ship->hardpoints.clear();
    }
    FleetPlan enemy = Enemy("_Red Sun", {ShipHull::Corsair_1});
    enemy.ships.front().hardpoints.clear();
    Skirmish& battle = sandbox.battles.Start({.fleets = {FleetPlan::OfPlayer(ann, 0), enemy}, .reportsByMail = true});
    Advance(2, 1);
    std::vector<Combatant*> own;
    // Collects Ann's ships as they stand in the battle. The checks below take their order there to
    // be the order in her fleet.
    for (Combatant& ship : battle.Ships()) {
        if (ship.isPlayers) {
            own.push_back(&ship);
        }
    }
    ASSERT_EQ(own.size(), ships.size());
    // Adding 9 before dividing by 10 rounds the 40 % up: a maximum of 1001 gives 4013 / 10 = 401.
    // The 60 % that are missing are what the ship has to show as damage at home.
    own[0]->Core().Health = (own[0]->Core().MaxHealth * 4 + 9) / 10;
    battle.Defeat(BattleSide::Defender);
    Advance(90, 1);
    ASSERT_FALSE(ann.status.battleFleetStatus) << "the battle is over";

    EXPECT_EQ(ships[0]->repair, 60);
    // The ship went in with 30 and took no hit, so it comes out with 30. The battle neither mends
    // old damage nor counts it twice.
    EXPECT_EQ(ships[1]->repair, 30);
    for (std::size_t index = 2; index < ships.size(); ++index) {
        EXPECT_EQ(ships[index]->repair, 0) << "ship " << index;
    }
}

TEST_F(StationHandlersTest, WhatOneSideOfAReportDealtTheOtherTookAndEachSidesContributionsMakeAWhole) {
    // The live report of a battle with two fleets on the enemy's side.
    station.dailyMissions = {.dropDay = Today() + 1, .goalDay = Today(), .goalId = 0};
    // Makes sure that goal 0 is the one that counts damage dealt, which the last check compares
    // with the report.
    ASSERT_EQ(GoalType(), DailyGoalType::BattleGiveDamage);
    using enum ShipHull;
    const std::string battleId = sandbox.battles
                                     .Start({
                                         .fleets = {FleetPlan::OfPlayer(ann, 0), Enemy("_Red Sun", {Corsair_2}),
                                                    Enemy("_Night Raven", {Predator_2, Spirit_2})},
                                         .reportsByMail = true,
                                     })
                                     .Id();
    Advance(300, 1);
    const BattleReport live = MailedReport(ann, battleId);

    // The live one, and the one that the veteran finds at the start.
    for (const BattleReport& report : {live, MailedReport(ann)}) {
        SCOPED_TRACE(report._id.value_or(""));
        std::map<BattleSide, int> given;
        std::map<BattleSide, int> taken;
        std::map<BattleSide, float> contributions;
        for (const BattleReportFleet& fleet : report.fleets) {
            // Everything is summed by side, so that the two fleets of the enemy are added up
            // before the sides are compared.
            contributions[fleet.side] += fleet.contribution;
            for (const BattleShipResult& ship : fleet.ships) {
                given[fleet.side] += ship.damageGiven;
                taken[fleet.side] += ship.damageTaken;
            }
        }
        // Without these two checks a report full of zeros would pass the comparisons that follow.
        EXPECT_GT(given[BattleSide::Attacker], 0);
        EXPECT_GT(given[BattleSide::Defender], 0);
        // The sums are compared crosswise. If the attackers dealt 500 in all, the ships of the
        // defenders must have taken 500 between them.
        EXPECT_EQ(given[BattleSide::Attacker], taken[BattleSide::Defender]);
        EXPECT_EQ(given[BattleSide::Defender], taken[BattleSide::Attacker]);
        // Contributions are fractions of what a side did: two fleets with 0.25 and 0.75 make 1. As
        // sums of floats they are compared with a small tolerance.
        EXPECT_FLOAT_EQ(contributions[BattleSide::Attacker], 1);
        EXPECT_FLOAT_EQ(contributions[BattleSide::Defender], 1);
    }
    // The daily goal counts what the player's own fleet dealt.
    int dealt = 0;
    // Ann's fleet came first in the plan, so the first fleet of the report is hers.
    for (const BattleShipResult& ship : live.fleets.front().ships) {
        dealt += ship.damageGiven;
    }
    EXPECT_EQ(station.dailyMissions.goalProgress, dealt);
}

TEST_F(StationHandlersTest, AMailboxOfLettersThatWouldOutgrowAFrameIsOpenedWithItsNewest) {
    // Kept before letters were bounded: letters at random, which compression cannot shrink much, together far more
    // than the client's buffer takes, and among the newest one larger than a frame by itself.
    sandbox.accounts.Register("Bea");
    const DateTime now = DateTime::UtcNow();
    // The fixed seed gives the same letters in every run, so the number that fits into a frame
    // does not vary by chance.
    Random random(7);
    std::string text(MailBoxItem::LongestMessage, ' ');
    std::string mailboxId;
    // Letter 0 is dated 300 minutes back and letter 199 is dated 101 back, so all of these are
    // older than the two letters added after the loop.
    for (int letter = 0; letter < 200; ++letter) {
        std::ranges::generate(text, [&] { return static_cast<char>('a' + random.Range(0, 26)); });
        mailboxId =
            ann.AddMail("Bea", {.dateAdded = now.AddMinutes(letter - 300), .sender_id = "Bea", .message = text});
    }
    ann.AddMail("Bea", {.dateAdded = now.AddMinutes(-60), .sender_id = "Bea", .message = std::string(300'000, 'x')});
    // The newest letter of all, and so the one that has to stand last in both answers.
    ann.AddMail("Bea", {.dateAdded = now.AddMinutes(-1), .sender_id = "Bea", .message = "See you at the outpost"});

    const struct {
        int asked;
        int least;
        int most;
    } cases[] = {
        {30, 30, 30},
        // More than one frame carries: as many as fit, from the newest back.
        {1'000, 31, 100},
    };
    for (const auto& [asked, least, most] : cases) {
        SCOPED_TRACE(asked);
        const auto letters = Ask(Opcode::GetMail, {{"mailboxId", mailboxId}, {"count", asked}})
                                 .Required<std::vector<MailBoxItem>>("mail");
        // Asked for 30, the server has to give exactly 30. Asked for 1,000, it has to give more
        // than that and yet no more than 100 of the 202 letters kept.
        EXPECT_GE(std::ssize(letters), least);
        EXPECT_LE(std::ssize(letters), most);
        ASSERT_FALSE(letters.empty());
        EXPECT_EQ(letters.back().message, "See you at the outpost");
        EXPECT_TRUE(std::ranges::is_sorted(letters, std::less(), &MailBoxItem::dateAdded));
        // No letter in the answer may be longer than the limit, although one of those kept is.
        EXPECT_EQ(
            std::ranges::count_if(
                letters, [](const MailBoxItem& letter) { return letter.message.size() > MailBoxItem::LongestMessage; }),
            0);
    }
}

TEST_F(StationHandlersTest, ALetterThatTheMailFieldCouldNotHaveSentIsRefusedAndTheWriterIsToldWhy) {
    const Account& bea = sandbox.accounts.Register("Bea");
    std::string rockets;
    // Each rocket takes four bytes in UTF-8 but counts as two units in UTF-16, so half as many of
    // them fill the field. With a limit of 10, five rockets would make 10 units in 20 bytes.
    for (int rocket = 0; rocket < MailBoxItem::LongestMessage / 2; ++rocket) {
        rockets += "\xF0\x9F\x9A\x80";
    }
    const struct {
        std::string text;
        std::string languageCode;
        std::optional<std::string> refusal;
    } cases[] = {
        {std::string(MailBoxItem::LongestMessage, 'a'), "EN", std::nullopt},
        {std::string(MailBoxItem::LongestMessage + 1, 'a'), "EN", "{T:Mail_LetterTooLong}"},
        // Counted in the field's units: each of these is two.
        {rockets, "EN", std::nullopt},
        {rockets + "a", "EN", "{T:Mail_LetterTooLong}"},
        // The code of a language that the client shows, and nothing else.
        {"hola", "es", std::nullopt},
        {"hi", "", "{T:Mail_UnknownLanguage}"},
        {"hi", std::string(8'000, 'e'), "{T:Mail_UnknownLanguage}"},
    };
    for (const auto& [text, languageCode, refusal] : cases) {
        SCOPED_TRACE(text.size());
        // Cut to ten characters, so that the code of 8,000 does not flood the output when a case
        // fails.
        SCOPED_TRACE(languageCode.substr(0, 10));
        EXPECT_EQ(Try(Opcode::SendMail, {{"playerId", "Bea"}, {"message", text}, {"languageCode", languageCode}}),
                  refusal);
    }
    // Only what was taken reached the reader, and the writer's own copy.
    const std::pair<const Account*, const char*> sides[] = {{&ann, "Bea"}, {&bea, "Ann"}};
    for (const auto& [side, correspondent] : sides) {
        const std::vector<MailBoxItem>& letters =
            side->mail.At(side->mailboxes.GetMailboxIdBySender(correspondent).value());
        // Three of the seven cases are accepted: the longest plain letter, the rockets and the one
        // in `es`. Each side has to hold exactly these.
        EXPECT_EQ(letters.size(), 3);
        EXPECT_EQ(std::ranges::count_if(letters,
                                        [](const MailBoxItem& letter) {
                                            // size() counts bytes, so the bound is twice the
                                            // limit: the accepted rockets take two bytes for each
                                            // unit.
                                            return letter.message.size() > 2 * MailBoxItem::LongestMessage ||
                                                   letter.languageCode.value_or("").size() > 2;
                                        }),
                  0);
    }
}

TEST_F(StationHandlersTest, AFleetOrShipNameLongerThanItsFieldTakesIsRefusedAndTheOldOneKept) {
    const Shared<Ship> ship = station.fleetBay.ships.begin()->second;
    const int fleetId = 0;
    const std::string fleetName = station.GetFleet(fleetId)->info->name;
    // A name of exactly this length has to be accepted and one letter more refused, which fixes
    // the limit from both sides.
    const std::string longest(FleetInfo::LongestName, 'a');
    EXPECT_EQ(Try(Opcode::RenameFleet, {{"fleet_id", fleetId}, {"fleet_name", longest + "a"}}),
              "{T:Fleet_NameTooLong}");
    // A name that is too long is not cut to fit; the one noted before the request is still there.
    EXPECT_EQ(station.GetFleet(fleetId)->info->name, fleetName);
    EXPECT_EQ(Try(Opcode::RenameFleet, {{"fleet_id", fleetId}, {"fleet_name", longest}}), std::nullopt);
    EXPECT_EQ(station.GetFleet(fleetId)->info->name, longest);

    EXPECT_EQ(Try(Opcode::RenameShip, {{"ship_id", ship->_id}, {"shipName", std::string(Ship::LongestName + 1, 'b')}}),
              "{T:Ship_NameTooLong}");
    // The same pair of checks as for the fleet: one letter over the limit leaves no mark on the
    // ship, and the limit itself is taken.
    EXPECT_NE(ship->name, std::string(Ship::LongestName + 1, 'b'));
    EXPECT_EQ(Try(Opcode::RenameShip, {{"ship_id", ship->_id}, {"shipName", std::string(Ship::LongestName, 'b')}}),
              std::nullopt);
    EXPECT_EQ(ship->name, std::string(Ship::LongestName, 'b'));
}

} // namespace

} // namespace Com::Brenmoor::Talvane::Sandbox
