/*
 * Checks what the Tracking calls, and the ClientManager requests that lead to them, write to the
 * journal of the sandbox's vendors. A report can reach three services, which show as "event"
 * lines, "usage" lines and a third group with words such as "design", "progression", "source" and
 * "sink". Reading the journal empties it, so a check sees only the lines written since the last
 * reading. Most tests call Start first to get the start-up lines out of the way, then act and
 * compare the exact lines in order.
 */
#include "runtime/analytics/Tracking.h"

#include "client/ClientManager.h"
#include "client/web/ApiClient.h"
#include "model/DeviceInfo.h"
#include "model/TrackableResourceFlow.h"
#include "runtime/FocusManager.h"
#include "support/client/ClientTest.h"

namespace Com::Brenmoor::Talvane {
namespace {

using testing::ElementsAre;

class Analytics : public ClientTest {
protected:
    // Exchanging the journal for an empty one reads and clears it in one step, so no line is
    // counted by two checks.
    Sandbox::Journal TakeJournal() { return std::exchange(sandbox.vendors.analytics, {}); }

    // One step forward lets the held start-up lines out, and taking the journal throws them away.
    // Without this, lines such as "event opened" would turn up in the first comparison of a test.
    void Start() {
        Advance(1);
        TakeJournal();
    }
};

TEST_F(Analytics, ReportsAreHeldAndThenSentOnceInOrder) {
    Tracking::Auth_LoadStatus();
    Tracking::TrackReview("later");
    EXPECT_THAT(TakeJournal(), ElementsAre("dimension 1 unknown", "metrics started"));

    // The step releases what was held, report by report in the order of the calls. The status
    // gives three lines and the review only two, with no "event" line between them.
    Advance(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("design authflow:status", "event auth_flow_status", "usage authflow.status",
                                           "design review:later", "usage review.unknown.later", "event opened"));

    // Once started, a report is written without another step. The number is padded to three
    // digits, so 7 becomes mission_007.
    Tracking::TrackCollectMission(7);
    EXPECT_THAT(TakeJournal(), ElementsAre("design mission:mission_007"));
}

TEST_F(Analytics, EachServiceGetsItsOwnFormOfAReport) {
    Start();
    Tracking::TrackTutorialStart("FirstFleetDispatched");
    Tracking::TrackItemConsume("CrateA", 3);
    Tracking::TrackBountyComplete("b1", false);
    // The sign picks the word and is then dropped: -250 is written as "sink 250", while a positive
    // amount is written as "source".
    Tracking::Track({.itemType = TrackableResourceFlow::Source::Forge, .itemId = "Gun", .amount = -250});

    // The design form lowers the case and cuts the id to 16 characters, so the 20 of
    // "FirstFleetDispatched" end at "firstfleetdispat", while the other two keep it whole. A
    // failed bounty is the text "false" for the event service but a real boolean for the usage
    // service.
    EXPECT_EQ(TakeJournal(), (Sandbox::Journal{
                                 "design tutorial:start:firstfleetdispat",
                                 R"(event tutorial_start {"id":"FirstFleetDispatched"})",
                                 R"(usage tutorial.start {"id":"FirstFleetDispatched"})",
                                 "design item:consume:cratea 3",
                                 R"(event item_consume {"itemId":"cratea","amount":3})",
                                 R"(usage item.consume {"item_id":"cratea","amount":3})",
                                 "progression fail bounty b1",
                                 R"(event bounty_complete {"bountyId":"b1","success":"false"})",
                                 R"(usage bounty.complete {"bountyId":"b1","success":false})",
                                 "sink 250 credits forge Gun",
                             }));
}

TEST_F(Analytics, TheSessionReportsOnlyActionsThatSucceededButEveryResourceFlow) {
    SignIn();
    Start();
    const MessageDictionary rewards{{"ore", 1}};
    sandbox.station.Answer(Opcode::ConsumeItem, {{"rewards", rewards}});
    // The reply names another achievement than the "asked" one requested below, which shows that
    // the report is built from the reply.
    sandbox.station.Answer(Opcode::CollectAchievement, {{"achievement_id", "Victor"}, {"achievement_level", 2}});
    sandbox.station.Answer(Opcode::CollectMission, {{"mission_id", 12}});
    sandbox.station.Answer(Opcode::DispatchDrones, {});
    const auto ignore = [](const auto&...) {};
    ClientManager::ConsumeItem("crate", 3, ignore);
    ClientManager::CollectAchievement("asked", ignore);
    ClientManager::CollectMission(ignore);
    ClientManager::DispatchDrones("small", DroneMissionType::Resources, ignore);
    Settle();
    // The refusal is set only after the first dispatch has settled, so "small" must be reported
    // and "refused" must leave no line.
    sandbox.station.Refuse(Opcode::DispatchDrones);
    ClientManager::DispatchDrones("refused", DroneMissionType::Resources, ignore);
    const MessageDictionary flow{{"c", 1}, {"t", 2}, {"i", "gun"}, {"a", 5}};
    // The push carries an error, yet its resource flow still has to be reported, as "source 5
    // chips store gun".
    sandbox.station.Push(Opcode::StorePurchase, {{"trackR", flow}}, RequestError::ServerError);
    Settle();

    Sandbox::Journal metrics = TakeJournal();
    // The same actions also appear in the other services' forms. Dropping those leaves one line
    // for each action.
    std::erase_if(metrics,
                  [](const std::string& line) { return line.starts_with("event") || line.starts_with("usage"); });
    EXPECT_THAT(metrics,
                ElementsAre("design item:consume:crate 3", "design achievement:victor 2", "design mission:mission_012",
                            "design drone:dispatch:small", "source 5 chips store gun"));
}

TEST_F(Analytics, ACollectedMissionWhoseReplyCannotBeReadStillAnswersItsCaller) {
    SignIn();
    Start();
    int answers = 0;
    // The first reply has an id that is not a number; the second has a good id but rewards that
    // are not a dictionary. In both cases the callback must run, with empty rewards.
    for (const MessageDictionary& reply :
         {MessageDictionary{{"mission_id", "first"}}, MessageDictionary{{"mission_id", 1}, {"rewards", "many"}}}) {
        sandbox.station.Answer(Opcode::CollectMission, reply);
        ClientManager::CollectMission([&](const ClientManager::Rewards& rewards) {
            ++answers;
            EXPECT_FALSE(rewards);
        });
        // Settling inside the loop finishes this request before the next reply replaces the
        // answer.
        Settle();
    }
    EXPECT_EQ(answers, 2) << "the tutorial that collects the first mission holds the screen until it hears back";
    ExpectError("mission_id");
    ExpectError("rewards");
}

TEST_F(Analytics, AFailingEventServiceDisturbsNeitherTheCallerNorTheOthers) {
    Start();
    sandbox.vendors.events.isCollecting = false;
    Tracking::TrackLink("support");
    EXPECT_THAT(TakeJournal(), ElementsAre("design link:support", "usage link.support"));
}

TEST_F(Analytics, NewSessionsAndEachLinkedGamingAccountAreReportedOnce) {
    Register();
    Start();
    for (const char* player : {"first", "first", "second"}) {
        ApiClient::LinkWithGooglePlay(player, {});
        Step(3);
    }
    FocusManager::OnNewSession(2);

    const std::string signUp = R"(event signup {"method":"GooglePlayGames"})";
    // Three links with two different players give two sign-up lines, because the repeated "first"
    // adds none.
    EXPECT_THAT(TakeJournal(), ElementsAre(signUp, signUp, "event opened"));
}

TEST_F(Analytics, TheDeviceKeepsItsIdAndGainsAnAdvertisingOne) {
    sandbox.vendors.usage.identity = AdvertisingIdentity{.id = "ad-1"};
    Tracking::SetTrackingGUID("");
    const DeviceInfo before = Tracking::GetDeviceInfo();
    EXPECT_EQ(before.uniqueIdentifier.value().size(), 36);
    EXPECT_EQ(before.advertisingIdentifier, std::nullopt);

    // The advertising identity was there before the start but is picked up only by it, and the
    // device's own id must come through unchanged.
    Start();
    EXPECT_EQ(Tracking::GetDeviceInfo().uniqueIdentifier, before.uniqueIdentifier);
    EXPECT_EQ(Tracking::GetDeviceInfo().advertisingIdentifier, "ad-1");
}

} // namespace

} // namespace Com::Brenmoor::Talvane
