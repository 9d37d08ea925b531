/*
 * Drives the region client against a sandbox server and checks what reaches the client's store.
 * Fly signs in, dispatches a fleet and only then asks for the link; Push sends one server message
 * and lets it arrive. Tests then compare three views: the messages the sandbox received, the
 * entities and events of the store, and the sandbox's own region. The client is a shared instance,
 * so the fixture refers to it and its store and owns neither. Simulated time moves through
 * Advance, and Settle lets pending traffic finish before the expectations.
 */
#include "views/region/RegionClient.h"

#include "client/ClientManager.h"
#include "client/managers/PlayerStatusManager.h"
#include "sandbox/region/DemoRegions.h"
#include "sandbox/wire/RegionWriters.h"
#include "support/client/ClientTest.h"

namespace Com::Brenmoor::Talvane::Regions {
namespace {

using Sandbox::ToPush;
using testing::ElementsAre;
using Activity = RegionEntityAnimationType;
using Look = RegionVisualType;

class RegionLink : public ClientTest {
protected:
    /// Dispatches the first fleet as the maps do, and connects.
    void Fly() {
        SignIn();
        // The fleet has to be in space before the request below, since without one the client
        // doesn't connect.
        ClientManager::StartFleet(0, RegionOverview::DeltaID, 0, [](const auto&...) {});
        Settle();
        link.SetConnectionRequest(true);
        Advance(0.2);
        Settle();
    }

    void Push(const Sandbox::ServerPush& push) {
        sandbox.region.Push(push);
        Settle();
    }

    Sandbox::LiveRegion& Region() { return sandbox.regions.Get(RegionOverview::DeltaID); }
    // Dereferences the search result, so it may be called only while Ann's fleet is in the store,
    // that is after Fly. The reference is looked up anew on each call.
    const RegionEntity& Own() const { return *store.FindByOwner("Ann"); }

    RegionClient& link = RegionClient::Instance();
    RegionWorld& store = *link.regionWorld;
};

TEST_F(RegionLink, WithoutAFleetInSpaceNothingConnectsAndCommandsAreDropped) {
    SignIn();
    link.SetConnectionRequest(true);
    link.SendMineRequest(1);
    // Gives the client ample time to connect, so that a count of 0 means it never tried.
    Advance(12);
    EXPECT_EQ(sandbox.region.ConnectionCount(), 0);
}

TEST_F(RegionLink, CommandsCarryTheirOpcodesAndKeys) {
    Fly();
    const std::tuple<int, std::function<void()>, MessageDictionary> commands[] = {
        {51,
         [&] {
             link.SendMoveRequest({1.5F, -2});
         },
         {{"x", 1.5F}, {"y", -2.0F}}},
        {52, [&] { link.SendMineRequest(2); }, {{"t", 2}}},
        {54, [&] { link.SendStartBattleRequest(4); }, {{"t", 4}}},
        {55, [&] { link.SendJoinBattleRequest("b", BattleSide::Defender); }, {{"i", "b"}, {"s", 1}}},
        {56, [&] { link.SendBombardTargetRequest(6); }, {{"t", 6}}},
        {57, [&] { link.SendSalvageRequest(7); }, {{"t", 7}}},
        {58, [&] { link.SendFleetJumpRequest(8); }, {{"t", 8}}},
    };
    for (const auto& [opCode, send, message] : commands) {
        // Keeps the sandbox from acting on the command. The targets here are bare numbers, and
        // only the message itself is of interest.
        sandbox.region.StaySilent(opCode);
        send();
        Settle();
        // Comparing the JSON catches a missing key, an extra one and a wrong value at once. If
        // nothing was received, at(0) throws.
        EXPECT_EQ(sandbox.region.Received(opCode).at(0).ToJson(), message.ToJson()) << opCode;
    }
}

TEST_F(RegionLink, EveryUpdateChangesTheEntityInPlaceBeforeItsEvent) {
    Fly();
    RegionEntity sent = Sandbox::ShieldedBuilding(Look::Outpost_1, "Old", {0, 0});
    sent.ResourceComponent = {.amount = 9};
    sent.BuildingComponent->modules = {"kept"};
    // Set here because the battle update below carries no flags; it must leave this one standing.
    sent.BattleComponent->flags = RegionEntityBattleComponent::BattleFlags::NamedTarget;
    const int id = Region().Add(sent);
    Settle();
    // Held across all the pushes: the updates must change this very object, not put a new one in
    // its place.
    const Shared<RegionEntity> held = store.GetEntity(id);
    RegionEntity seen;
    // Copies the entity at the moment of the event. An event raised before its change would leave
    // the old value in the copy, and the expectations below would fail.
    const ScopedSubscription watching(store.OnUpdateEntity.Add([&](const Shared<RegionEntity>&) { seen = *held; }));

    Push(ToPush(UpdateResourcesPayload{id, 4}));
    EXPECT_EQ(seen.ResourceComponent.value().amount, 4);
    Push(ToPush(UpdateBattlePayload{id, 33, "b1", DateTime::MaxValue()}));
    EXPECT_EQ(seen.BattleComponent->battleId, "b1");
    EXPECT_EQ(seen.BattleComponent->strength, 33);
    EXPECT_GT(seen.BattleComponent->protectUntil, DateTime::UtcNow());
    EXPECT_TRUE(seen.BattleComponent->NamedTarget());
    Push(ToPush(UpdateShieldPayload{id, 10, 40}));
    EXPECT_EQ(seen.ShieldComponent->Percent(), 0.25F);
    Push(ToPush(UpdateBountyPayload{id, 350}));
    EXPECT_EQ(seen.BountyComponent.value().amount, 350);
    // The update carries a level and a module list, but only the level is taken over; the modules
    // stay as they were.
    Push(ToPush(BuildingUpdatePayload{id, 7, {"other"}}));
    EXPECT_EQ(seen.BuildingComponent->level, 7);
    EXPECT_THAT(seen.BuildingComponent->modules, ElementsAre("kept"));

    const DateTime now = RegionClient::ServerClock;
    // A flight of 10 seconds from x = 0 to x = 100, already 5 seconds under way, so the entity is
    // at about 50.
    Push(ToPush(MoveEntityPayload{id, {{}, now.AddSeconds(-5), now.AddSeconds(5), {0, 0}, {100, 0}}}));
    Push(ToPush(RemoveComponentPayload{id, RegionEntityComponentType::Movement}));
    EXPECT_FALSE(seen.HasMovementComponent());
    // With the movement gone the position must stay where the flight had brought it, rather than
    // fall back to the start or jump to the end. The tolerance covers the time that passes between
    // the two pushes.
    EXPECT_NEAR(seen.Position().x, 50, 0.5);
}

TEST_F(RegionLink, ABadPushChangesNothingAndDoesNotStopTheNext) {
    Fly();
    const int ownId = Own().Id();
    const Shared<RegionEntity> own = store.GetEntity(ownId);
    const int count = store.EntityCount();
    std::vector<std::string> events;
    const ScopedSubscription adds(store.OnAddEntity.Add([&](const auto&, auto) { events.push_back("add"); }));
    const ScopedSubscription updates(store.OnUpdateEntity.Add([&](const auto&) { events.push_back("update"); }));
    const ScopedSubscription totems(store.OnUpdateTotem.Add([&](int) { events.push_back("totem"); }));
    const ScopedSubscription removals(store.OnRemoveEntity.Add([&](int, auto) { events.push_back("remove"); }));

    // This totem has no battle, so a battle update for it has nothing to change, just like one for
    // an unknown id.
    const int influenceId = store.AllTotems().front()->Id();
    for (const Sandbox::ServerPush& push : {
             // The first push adds an entity that is already there. The others name unknown ids, a
             // component the target lacks, or a message without its fields. Each must log exactly
             // one error and raise no event.
             ToPush(*own),
             ToPush(UpdateBountyPayload{9999, 1}),
             ToPush(UpdateShieldPayload{ownId, 1, 1}),
             ToPush(TotemBattleUpdatePayload{9999}),
             ToPush(TotemBattleUpdatePayload{influenceId}),
             Sandbox::ServerPush{AddEntityPayload::OpCode, {{"nonsense", 1}}},
         }) {
        Push(push);
        EXPECT_EQ(log.Errors().size(), 1) << int{push.opCode};
        // Empties the log, so that the next push is counted from zero.
        log.Take("");
    }
    // An unknown opcode, which must raise no event either.
    Push({211, {}});
    // Removing an unknown id still raises the remove event, unlike the bad updates above.
    Push(ToPush(RemoveEntityPayload{9999}));
    // A bounty creates its component where there was none, whereas the shield update above is
    // refused without one. It also proves that the link still works after the bad pushes.
    Push(ToPush(UpdateBountyPayload{ownId, 5}));

    EXPECT_THAT(events, ElementsAre("remove", "update"));
    EXPECT_EQ(store.EntityCount(), count);
    EXPECT_TRUE(own->HasBountyComponent());
    EXPECT_FALSE(own->HasShieldComponent());
}

TEST_F(RegionLink, LosingTheStationEmptiesTheStore) {
    Fly();
    ASSERT_GT(store.TotemCount(), 0);
    // Cuts the station's connection, not the region's: the region link must not outlive it.
    sandbox.station.DropConnections();
    Settle();
    EXPECT_FALSE(link.IsConnected());
    EXPECT_EQ(store.EntityCount() + store.TotemCount(), 0);
}

TEST_F(RegionLink, AStreamOutOfStepIsLeftAndJoinedAgainByItself) {
    Fly();
    sandbox.region.FallOutOfStep();
    Settle();
    // The pings that are answered but never read start the count within two seconds.
    Advance(14);
    EXPECT_TRUE(link.IsConnected());
    int unloads = 0;
    const ScopedSubscription watching(store.OnUnloadAll.Add([&] { ++unloads; }));
    // The last attempt is long past, so the next one follows at once.
    Advance(4);
    Settle();

    EXPECT_TRUE(log.Contains("no frame has been completed for 15 seconds"));
    EXPECT_GT(unloads, 0);
    // One sign-on from Fly and one from the rejoin; a third would mean that the client reconnects
    // repeatedly.
    EXPECT_EQ(sandbox.region.Received(Opcode::Auth).size(), 2);
    EXPECT_TRUE(link.Username());
    EXPECT_GT(store.EntityCount(), 0);
}

TEST_F(RegionLink, DroppingTheLinkEmptiesTheStoreOnBothPathsButKeepsTheAreas) {
    Fly();
    // Loaded by hand, to have areas that an unload could wrongly clear.
    store.map = RegionAreaMap::Get(RegionOverview::DeltaID);
    const std::size_t areas = store.map.areas.size();
    ASSERT_GT(areas, 0);
    int unloads = 0;
    const ScopedSubscription watching(store.OnUnloadAll.Add([&] { ++unloads; }));

    // The drop itself and the lost connection that follows each unload.
    link.Disconnect();
    Settle();
    EXPECT_EQ(unloads, 2);
    // The sandbox still has the asteroid, so its id is valid and only the client's store has
    // forgotten it.
    EXPECT_FALSE(store.GetEntity(Region().Nearest(RegionVisualType::OreAsteroid).Id()));
    EXPECT_TRUE(std::ranges::empty(store.AllEntities()));
    EXPECT_EQ(store.map.areas.size(), areas);

    link.Disconnect();
    Settle();
    // Already disconnected, so this adds the drop's own unload but no second one for a lost
    // connection.
    EXPECT_EQ(unloads, 3);
}

TEST_F(RegionLink, TheSandboxWorksOneTargetAfterAnother) {
    Fly();
    const int ore = Region().Nearest(Look::OreAsteroid).Id();
    const int pyrite = Region().Nearest(Look::PyriteAsteroid).Id();
    const int wreck = Region().Nearest(Look::Debris_Ship_1).Id();
    link.SendMineRequest(ore);
    Advance(2.5);
    EXPECT_EQ(store.GetEntity(ore)->ResourceComponent->amount, 23'880);

    bool hasPaused = false;
    // The pause between two targets may be over before Settle returns, so it is caught in the
    // events instead of being read afterwards.
    const ScopedSubscription watching(
        store.OnUpdateEntity.Add([&](const auto&) { hasPaused |= !Own().HasAnimationComponent(); }));
    link.SendMineRequest(pyrite);
    Settle();
    EXPECT_TRUE(hasPaused);
    EXPECT_EQ(Own().AnimationComponent.value().targetEntity, pyrite);

    link.SendSalvageRequest(wreck);
    Settle();
    EXPECT_EQ(Own().AnimationComponent.value().animation, Activity::Salvaging);
    Advance(18);
    // The wreck is used up and removed, and the fleet's animation ends with it.
    EXPECT_FALSE(store.GetEntity(wreck));
    EXPECT_FALSE(Own().HasAnimationComponent());
}

TEST_F(RegionLink, TheSandboxJumpsAFleetAndLetsItJoinABattle) {
    Fly();
    const RegionOverviewItem landmark =
        std::ranges::find(sandbox.world.regions, RegionOverview::DeltaID, &RegionOverview::_id)->items.at(0);
    link.SendFleetJumpRequest(landmark.id);
    Settle();
    // The jump is in progress until the simulated time below has passed.
    EXPECT_TRUE(PlayerStatusManager::HasFleetWarping());
    Advance(3.5);
    EXPECT_FALSE(PlayerStatusManager::HasFleetWarping());
    // The fleet arrives near the landmark, not exactly on it.
    EXPECT_LT(glm::distance(Own().Position(), landmark.position), 30);

    const auto totems = store.AllTotems();
    // The result is dereferenced unchecked, so the demo region has to contain a totem with a
    // battle.
    const Shared<RegionTotem> battle =
        *std::ranges::find_if(totems, [](auto& totem) { return totem->HasBattleComponent(); });
    link.SendJoinBattleRequest(battle->BattleComponent->BattleId(), BattleSide::Defender);
    Settle();
    // The newcomer is appended, so it is the last fleet in the overview.
    EXPECT_EQ(battle->BattleComponent->overview.fleets.back().owner, "Ann");
    EXPECT_TRUE(Own().BattleComponent->IsInBattle());
}

} // namespace
} // namespace Com::Brenmoor::Talvane::Regions
