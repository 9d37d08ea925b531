/*
 * Exercises the requests with which a member runs the corporation's outpost: donating, building,
 * upgrading, fitting modules and tearing down. Much of the work passes through projects, which are
 * funded first, then run on a timer, and take effect when a request to complete them is accepted.
 * Each test signs Ann in, sends requests through the client and then reads the answer or the
 * server's own records to see what changed. Ranks, levels and funds are set directly in those
 * records to reach a case without playing up to it.
 */
#include "base/TimeSource.h"
#include "model/codex/ItemIds.h"
#include "net/client/GameClient.h"
#include "net/client/Opcode.h"
#include "sandbox/wire/RecordWriters.h"
#include "support/sandbox/SandboxTest.h"

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

class OutpostHandlersTest : public SandboxTest {
public:
    OutpostHandlersTest() {
        client.Connect(GameServer::Host, sandbox.station.Port());
        Settle();
        Try(Opcode::Auth, {{"session_id", sandbox.accounts.OpenSession("Ann")}});
    }

    /// Whether the server agreed.
    bool Try(Opcode opCode, MessageDictionary message = {}) {
        // Stays false when no answer arrives, so an unanswered request counts as refused. The
        // callback writes to this local by reference, which is why Settle has to deliver the
        // answer before the function returns.
        bool agreed = false;
        client.Send(ToUnderlying(opCode), std::move(message),
                    [&](std::uint8_t, const MessageDictionary&, const OptionalError& error) { agreed = !error; });
        Settle();
        return agreed;
    }

    /// The answer, or nothing when the server refused.
    std::optional<MessageDictionary> Answer(Opcode opCode, MessageDictionary message) {
        std::optional<MessageDictionary> answer;
        client.Send(ToUnderlying(opCode), std::move(message),
                    [&](std::uint8_t, const MessageDictionary& reply, const OptionalError& error) {
                        if (!error) {
                            answer = reply;
                        }
                    });
        Settle();
        return answer;
    }

    // Gives the live record and not a copy, so the tests can both read results from it and arrange
    // cases in it.
    Corporation& Home() { return *sandbox.world.FindCorporation(World::HomeCorporation); }
    RegionBuilding& Building(std::string_view id) {
        return *std::ranges::find(Home().buildings, id, &RegionBuilding::_id);
    }
    // The rank is held twice, in the player's station and in the corporation's list of members.
    // Both are set together so that a check sees the same rank whichever it reads.
    void SetRank(MemberRank rank) {
        ann.station.corporation->rank = rank;
        std::ranges::find(Home().members, ann.Id(), &CorporationMember::_id)->rank = rank;
    }

    Account& ann = sandbox.accounts.Register("Ann");
    GameClient& client = SceneObject::Create("Client").Add<GameClient>();
};

} // namespace

TEST_F(OutpostHandlersTest, WhatCannotBeDoneIsRefusedAndChangesNothing) {
    struct Case {
        const char* story;
        std::function<void(OutpostHandlersTest&)> arrange;
        Opcode opCode;
        MessageDictionary message;
    };
    const Case cases[] = {
        {"a negative donation",
         {},
         Opcode::CorporationDonate,
         {{"project_id", "project1"}, {"donate", MessageDictionary{{"ore", -5}}}}},
        {"more than is held",
         {},
         Opcode::CorporationDonate,
         {{"project_id", "project1"}, {"donate", MessageDictionary{{"ore", 2'000'000'000}}}}},
        {"an unfinished project", {}, Opcode::CorporationCompleteProject, {{"project_id", "project1"}}},
        {"an upgrade while a project runs", {}, Opcode::UpgradeBuildingLevel, {{"buildingId", "outpost1"}}},
        {"an upgrade past the last level",
         [](auto& test) { test.Building("mine1").level = 2; },
         Opcode::UpgradeBuildingLevel,
         {{"buildingId", "mine1"}}},
        {"tearing down an outpost", {}, Opcode::DestroyBuilding, {{"buildingId", "outpost1"}}},
        {"tearing down as a high officer",
         [](auto& test) { test.SetRank(MemberRank::HighOfficer); },
         Opcode::DestroyBuilding,
         {{"buildingId", "mine1"}}},
        {"a module in a locked slot",
         {},
         Opcode::InstallBuildingModule,
         {{"buildingId", "mine1"}, {"moduleId", "bts_vulc"}, {"moduleLevel", 1}}},
        {"a module the kind cannot take",
         {},
         Opcode::InstallBuildingModule,
         {{"buildingId", "mine1"}, {"moduleId", "bt_vulc"}, {"moduleLevel", 0}}},
        {"an outpost under a building",
         {},
         Opcode::CreateBuilding,
         {{"parentBuildingId", "mine1"}, {"buildingType", BuildingType::ShieldGenerator}}},
    };
    // Every case starts from an owner and a mine at level 0, since an earlier case may have
    // lowered the rank or raised the level. Without this a later request could be refused for the
    // wrong reason.
    for (const Case& c : cases) {
        SetRank(MemberRank::Owner);
        Building("mine1").level = 0;
        if (c.arrange) {
            c.arrange(*this);
        }
        const Inventory held = ann.station.inventory;
        const std::size_t projects = Home().projects.size();
        EXPECT_FALSE(Try(c.opCode, c.message)) << c.story;
        EXPECT_EQ(ann.station.inventory, held) << c.story;
        EXPECT_EQ(Home().projects.size(), projects) << c.story;
        EXPECT_TRUE(Home().GetRegionBuilding("mine1")) << c.story;
    }
}

TEST_F(OutpostHandlersTest, ADonationTakesOnlyWhatIsNeededAndTheFundedProjectRunsOnATimer) {
    ManualTimeSource time;
    // Refers to an element of the corporation's list, which completion removes, so it must not be
    // read after the accepted completion below.
    CorporationProject& project = Home().projects.front();
    const Inventory missing = project.Required();
    const int ore = ann.station.inventory.CountOf("ore");
    // Five ore more than the project lacks are offered, and the stock may fall only by the missing
    // amount. If 100 were missing, 105 would be offered and 100 taken.
    MessageDictionary donation = (missing + Inventory{"ore", 5}).ToMessage();
    ASSERT_TRUE(Try(Opcode::CorporationDonate, {{"project_id", "project1"}, {"donate", donation}}));
    EXPECT_EQ(ann.station.inventory.CountOf("ore"), ore - missing.CountOf("ore"));
    EXPECT_EQ(project.CurrentState(), CorporationProject::State::InProgress);

    // The outpost's fourth level is quoted at four minutes.
    time.Advance(TimeSpan::FromSeconds(239));
    // At 239 seconds the timer is one short of the four minutes. Two more make 241, just past
    // them.
    EXPECT_FALSE(Try(Opcode::CorporationCompleteProject, {{"project_id", "project1"}}));
    time.Advance(TimeSpan::FromSeconds(2));
    ASSERT_TRUE(Try(Opcode::CorporationCompleteProject, {{"project_id", "project1"}}));
    EXPECT_TRUE(Home().projects.empty());
    // Levels are stored from 0, so the fourth level reads as 3.
    EXPECT_EQ(Building("outpost1").level, 3);
}

TEST_F(OutpostHandlersTest, ABuildingIsConstructedFittedAndTornDownThroughItsProjects) {
    ASSERT_TRUE(Try(Opcode::CreateBuilding,
                    {{"parentBuildingId", "outpost1"}, {"buildingType", BuildingType::ShieldGenerator}}));
    ASSERT_TRUE(
        Try(Opcode::InstallBuildingModule, {{"buildingId", "mine1"}, {"moduleId", "bts_vulc"}, {"moduleLevel", 0}}));
    // Filling in the whole cost stands in for donations, so both projects can be completed here
    // without drawing on Ann's stock.
    for (CorporationProject& project : Home().projects) {
        project.items = project.cost;
    }
    // The ids are copied out first because a completion takes its project off the list, which must
    // not happen while the list is being walked.
    const auto ids = [&] {
        std::vector<std::string> all;
        for (const CorporationProject& project : Home().projects) {
            all.push_back(*project._id);
        }
        return all;
    }();
    for (const std::string& id : ids) {
        EXPECT_TRUE(Try(Opcode::CorporationCompleteProject, {{"project_id", id}})) << id;
    }
    EXPECT_EQ(Building("mine1").turrets, std::vector<std::string>{"bts_vulc"});
    EXPECT_EQ(Home().GetRegionChildBuildings("outpost1").size(), 2u);
    EXPECT_EQ(Home().GetRegionChildBuildings("outpost1").back().type, BuildingType::ShieldGenerator);

    // Tearing down is done as the owner; a high officer is refused it in the table of refusals
    // above.
    SetRank(MemberRank::Owner);
    EXPECT_TRUE(Try(Opcode::DestroyBuilding, {{"buildingId", "mine1"}}));
    EXPECT_FALSE(Home().GetRegionBuilding("mine1"));
}

} // namespace Com::Brenmoor::Talvane::Sandbox

namespace Com::Brenmoor::Talvane::Sandbox {

TEST_F(OutpostHandlersTest, TheCorporationsAnswersCarryTheStationAndTheCorporationEvenWhenUnchanged) {
    struct Step {
        const char* story;
        std::function<void(OutpostHandlersTest&)> arrange;
        Opcode opCode;
        MessageDictionary message;
        bool hasCorporation = true;
    };
    // Pays every open project in full and replaces its production with an empty one, so that a
    // completion is accepted without waiting.
    const auto finishAll = [](OutpostHandlersTest& test) {
        for (CorporationProject& project : test.Home().projects) {
            project.items = project.cost;
            project.production = {};
        }
    };
    // The steps share one corporation and run in this order, building on what earlier ones left.
    // The collection closes the project that received the donation. The module step first clears
    // the projects on the mine, which the upgrade just before it concerned. Leaving is tried as a
    // plain member, and founding follows it, when Ann has no corporation.
    const Step steps[] = {
        {"the description", {}, Opcode::CorporationChangeDescription, {{"description", "Hold the line"}}},
        {"the same description again", {}, Opcode::CorporationChangeDescription, {{"description", "Hold the line"}}},
        {"the message", {}, Opcode::CorporationChangeMessage, {{"message", "Form up"}, {"sendAlert", false}}},
        {"a donation",
         {},
         Opcode::CorporationDonate,
         {{"project_id", "project1"}, {"donate", MessageDictionary{{"ore", 1}}}}},
        {"a collection", finishAll, Opcode::CorporationCompleteProject, {{"project_id", "project1"}}},
        {"a construction",
         {},
         Opcode::CreateBuilding,
         {{"parentBuildingId", "outpost1"}, {"buildingType", BuildingType::ShieldGenerator}}},
        {"an upgrade", {}, Opcode::UpgradeBuildingLevel, {{"buildingId", "mine1"}}},
        {"a module",
         [](auto& test) { std::erase_if(test.Home().projects, [](auto& p) { return p.Concerns("mine1"); }); },
         Opcode::InstallBuildingModule,
         {{"buildingId", "mine1"}, {"moduleId", "bts_vulc"}, {"moduleLevel", 0}}},
        {"a tear-down",
         [](auto& test) { test.SetRank(MemberRank::Owner); },
         Opcode::DestroyBuilding,
         {{"buildingId", "mine1"}}},
        {"leaving", [](auto& test) { test.SetRank(MemberRank::Member); }, Opcode::CorporationLeave, {}, false},
        {"founding",
         [](auto& test) { test.ann.station.inventory[ItemIds::Chips] = 100'000; },
         Opcode::CorporationCreate,
         {{"corpName", "Night Shift"}, {"corpDesign", CorporationDesign().ToMessage()}}},
    };
    for (const Step& step : steps) {
        if (step.arrange) {
            step.arrange(*this);
        }
        // A refusal leaves no answer at all and ends the test here, since a failed step would
        // spoil those after it.
        const std::optional<MessageDictionary> answer = Answer(step.opCode, step.message);
        ASSERT_TRUE(answer) << step.story;
        EXPECT_TRUE(answer->ContainsKeyNotNull("station")) << step.story;
        EXPECT_EQ(answer->ContainsKeyNotNull("corporation"), step.hasCorporation) << step.story;
    }
}

TEST_F(OutpostHandlersTest, AProjectThatCostsNothingIsUnderWayAtOnceAndTakesItsQuotedTime) {
    ManualTimeSource time;
    // With the list emptied, the project created below is the only one and stands at index 0.
    Home().projects.clear();
    // Changes the codex of this sandbox's world: the generator's first level now asks for no
    // items, so no donation is needed to start its timer.
    sandbox.world.codex->buildings->GetBuilding(BuildingType::ShieldGenerator)->levels.front().upgradeCost.items = {};
    ASSERT_TRUE(Try(Opcode::CreateBuilding,
                    {{"parentBuildingId", "outpost1"}, {"buildingType", BuildingType::ShieldGenerator}}));
    const CorporationProject& project = Home().projects.at(0);
    EXPECT_EQ(project.CurrentState(), CorporationProject::State::InProgress);
    // A shield generator is quoted at one minute, and takes it.
    time.Advance(TimeSpan::FromSeconds(59));
    EXPECT_FALSE(Try(Opcode::CorporationCompleteProject, {{"project_id", *project._id}}));
    time.Advance(TimeSpan::FromSeconds(2));
    EXPECT_TRUE(Try(Opcode::CorporationCompleteProject, {{"project_id", *project._id}}));
    // One building stood under the outpost before, and the new one makes two.
    EXPECT_EQ(Home().GetRegionChildBuildings("outpost1").size(), 2u);
}

} // namespace Com::Brenmoor::Talvane::Sandbox
