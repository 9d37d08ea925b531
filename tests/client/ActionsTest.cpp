/*
 * Calls the client's actions against a scripted station server and checks three things: the
 * message that goes out, what the callback is told, and whether a request is made at all. A test
 * scripts the station with Answer, Refuse or StaySilent, calls an action with the shared recorder
 * as its callback, and reads the recorded lines through Results, which first lets the replies
 * arrive. The station's log of received messages tells how many requests were really sent. Much of
 * the code is about memory: which answers are kept, for how long, and what makes the client forget
 * them.
 */
#include "client/ClientManager.h"
#include "client/managers/CorporationManager.h"
#include "client/managers/StationManager.h"
#include "client/managers/UserSettingsManager.h"
#include "model/Clock.h"
#include "model/battles/BattleReplayInfo.h"
#include "model/corporations/Corporation.h"
#include "model/corporations/CorporationProfile.h"
#include "model/corporations/WarStats.h"
#include "model/events/GoalEvent.h"
#include "model/events/GoalEventContribution.h"
#include "model/events/GoalEventEntry.h"
#include "model/regions/FleetDispatchRestrictions.h"
#include "model/social/PlayerProfile.h"
#include "model/social/ReferralStatus.h"
#include "model/social/UserSettings.h"
#include "model/station/Station.h"
#include "runtime/sound/SoundManager.h"
#include "sandbox/wire/RecordWriters.h"
#include "support/client/ClientTest.h"

#include <fmt/format.h>

namespace Com::Brenmoor::Talvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Actions = ClientManager;

MessageDictionary Json(std::string_view text) {
    return MessageDictionary::FromJson(text).value();
}

/// A result in a few characters: "-" when empty, a record's id, an error's code, the size of a collection.
template <class T>
std::string Show(const T& result) {
    // The order of the branches matters. Optional values and references are unwrapped first and
    // shown again by their content, and the types with a form of their own come before the general
    // tests for an id, a plain value or a size. A type that fits none of these must have a size()
    // to compile.
    if constexpr (
        requires { result.has_value(); } || requires { result.Pointer(); }) {
        return result ? Show(*result) : "-";
    } else if constexpr (std::is_same_v<T, RequestError>) {
        return std::to_string(result.code);
    } else if constexpr (std::is_same_v<T, Inventory>) {
        return result.ToMessage().ToJson();
    } else if constexpr (std::is_same_v<T, GoalEventEntry>) {
        return std::to_string(result.contribution);
    } else if constexpr (std::is_same_v<T, CorporationDesign>) {
        return fmt::format("{:06X}/{:06X}", result.primaryColor, result.secondaryColor);
    } else if constexpr (requires { result._id; }) {
        return Show(result._id);
    } else if constexpr (std::is_same_v<T, std::string> || std::is_arithmetic_v<T>) {
        return fmt::format("{}", result);
    } else {
        return fmt::format("[{}]", result.size());
    }
}

class ActionsTest : public ClientTest {
protected:
    void SetUp() override { SignIn(); }

    /// Lets the replies arrive, and takes what the callbacks were given, one line a call.
    std::vector<std::string> Results() {
        // Nothing is recorded before the replies are in. Taking the lines out leaves the list
        // empty, so the next call returns just what came since.
        Settle();
        return std::exchange(results, {});
    }

    // Counts since the last ForgetReceived, or since the test's start if there was none.
    std::size_t Sent(Opcode opcode) { return sandbox.station.Received(opcode).size(); }

    // Passes the whole span in a single step, so an hour costs no more than a second.
    void Wait(TimeSpan span) { Step(1, span.TotalSeconds()); }

    /// Fits every callback.
    struct Recorder {
        // A pointer, so that copies of the recorder kept by pending requests still write to the
        // fixture's list. Emptying that list leaves its address unchanged.
        std::vector<std::string>* lines;

        void operator()(const auto&... given) const {
            // One line a call, with the arguments separated by spaces: an empty error and an
            // inventory become '- {"ore":3}'. The number of lines is thus the number of calls.
            lines->push_back(fmt::format("{}", fmt::join(std::vector<std::string>{Show(given)...}, " ")));
        }
    };

    std::vector<std::string> results;
    const Recorder note{&results};
    const MessageDictionary replay =
        Json(R"({"_id":"b1","v":1,"sc":0,"st":0,"bt":0,"al":[],"dl":[],"aci":null,"dci":null})");
    const MessageDictionary referral =
        Json(R"({"referralStatus":{"_id":"r1","referrals":0,"required":3,"reward":["ore",1]}})");
};

TEST_F(ActionsTest, EachActionSendsItsArgumentsAndReportsSuccessAndRefusal) {
    struct Case {
        std::function<void()> act;
        int opcode;
        // The exact text of the message, so the order of its keys counts too.
        std::string sent;
        std::string onSuccess;
        std::string onRefusal;
    };
    const std::string ore = R"({"ore":3})";
    const std::string noOffset = R"({"utcOffset":0})";
    // A refusal reads "No" where the callback is given the error's text and "100" where it is
    // given the error itself, whose code is 100. Callbacks that take a result alone show "-" or
    // "[0]" and cannot tell why. The donation's line is empty both times: it says that the request
    // has ended, not how.
    const Case cases[] = {
        {[&] { Actions::CraftItem("gun", ItemQuality::Good, note); }, 66, R"({"itemId":"gun","itemQuality":1})", "-",
         "No"},
        {[&] { Actions::CollectCrafting(note); }, 74, "{}", "- " + ore, "No -"},
        {[&] { Actions::ForgeNewItem("f", 2, note); }, 54, R"({"forgeId":"f","amount":2})", "- " + ore, "No -"},
        {[&] { Actions::CollectProduction(QueueType::Research, note); }, 64, R"({"queueId":2})", "-", "100"},
        {[&] { Actions::ConsumeItem("box", 2, note); }, 60, R"({"itemId":"box","amount":2})", "- " + ore, "No -"},
        {[&] { Actions::DispatchDrones("d", DroneMissionType::Resources, note); }, 63,
         R"({"droneType":"d","droneMission":0})", "-", "No"},
        {[&] { Actions::RecallDrones("d", note); }, 68, R"({"droneType":"d"})", "- " + ore, "No -"},
        {[&] { Actions::ScrapShip(7, note); }, 70, R"({"ship_id":7})", "- " + ore, "No -"},
        {[&] { Actions::ScrapShipValue(7, note); }, 55, R"({"ship_id":7})", R"(- {"ore":9})", "No -"},
        {[&] { Actions::ScrapItems("gun", 5, false, note); }, 97, R"({"itemId":"gun","count":5,"dryrun":false})",
         "- false " + ore, "No false -"},
        {[&] { Actions::CollectAchievement("a", note); }, 72, R"({"achievement_id":"a"})", ore, "-"},
        {[&] { Actions::CollectMission(note); }, 73, "{}", ore, "-"},
        {[&] { Actions::CollectDailyMissionMajor(note); }, 57, noOffset, "- " + ore, "No -"},
        {[&] { Actions::CollectDailyMission(note); }, 58, noOffset, "- " + ore, "No -"},
        {[&] { Actions::CollectDailyMissionsDrop(note); }, 59, noOffset, "- " + ore, "No -"},
        {[&] { Actions::ClaimReward("r", note); }, 13, R"({"rewardId":"r"})", "- " + ore, "No -"},
        {[&] { Actions::StartFleet(1, "s", 4, note); }, 103, R"({"fleet_id":1,"sector_id":"s","warpTargetId":4})", "-",
         "No"},
        {[&] { Actions::RequestBattle("b", 1, note); }, 109, R"({"fleet_id":1,"battle_id":"b"})", "-", "No"},
        {[&] { Actions::FleetRepair(1, note); }, 69, R"({"fleet_id":1})", "-", "No"},
        {[&] { Actions::ChangeFleetName(1, "n", note); }, 77, R"({"fleet_id":1,"fleet_name":"n"})", "-", "No"},
        {[&] { Actions::TransferShipToFleet(7, 1, note); }, 71, R"({"fleet_id":1,"ship_id":7,"fleetIndex":-1})", "-",
         "100"},
        {[&] { Actions::TransferShipToHanger(7, note); }, 71, R"({"fleet_id":-1,"ship_id":7,"fleetIndex":-1})", "-",
         "100"},
        {[&] { Actions::RenameShip(7, "n", note); }, 194, R"({"ship_id":7,"shipName":"n"})", "-", "100"},
        {[&] { Actions::GetBattleStatusRequest("b", note); }, 110, R"({"battleId":"b"})", "b host", "b -"},
        {[&] { Actions::ChangeCorporationMessage("m", true, note); }, 131, R"({"message":"m","sendAlert":true})", "-",
         "No"},
        {[&] { Actions::CorporationProjectDonation("p", Inventory::Read(Json(ore)), note); }, 125,
         R"({"project_id":"p","donate":{"ore":3}})", "", ""},
        {[&] { Actions::CorporationProjectCollection("p", note); }, 126, R"({"project_id":"p"})", "-", "100"},
        {[&] { Actions::DiplomacyRequest("c", DiplomacyRequest::RequestWar, note); }, 130,
         R"({"target_corp_id":"c","diplomacy_state":1})", "-", "No"},
        {[&] { Actions::CreateBuilding("o", BuildingType::AsteroidMine, note); }, 170,
         R"({"parentBuildingId":"o","buildingType":1})", "-", "100"},
        {[&] { Actions::DestroyBuilding("o", note); }, 171, R"({"buildingId":"o"})", "-", "100"},
        {[&] { Actions::UpgradeBuildingLevel("o", note); }, 172, R"({"buildingId":"o"})", "-", "100"},
        {[&] { Actions::InstallBuildingModule("o", "m", 2, note); }, 173,
         R"({"buildingId":"o","moduleId":"m","moduleLevel":2})", "-", "100"},
        {[&] { Actions::SendMail("Bo", "hi", note); }, 43, R"({"playerId":"Bo","message":"hi","languageCode":"EN"})",
         "-", "No"},
        {[&] { Actions::DeleteMailbox("m", note); }, 44, R"({"mailboxId":"m"})", "m -", "m 100"},
        {[&] { Actions::ReportPlayer("Bo", UserReportReason::Cheating, "c", note); }, 191,
         R"({"playerId":"Bo","reason":3,"comment":"c"})", "-", "No"},
        {[&] { Actions::SearchForPlayer("B", 9, note); }, 20, R"({"playerId":"B","limit":9})", "[2] -", "[0] 100"},
        {[&] { Actions::SearchForCorporation("B", 9, note); }, 21, R"({"corporationId":"B","limit":9})", "[2] -",
         "[0] 100"},
        {[&] { Actions::PlacePlayerFleetBounty("Bo", 50, note); }, 204, R"({"targetId":"Bo","amount":50})", "-", "No"},
        {[&] { Actions::GetSingleReplay("b1", note); }, 89, R"({"replayId":"b1"})", "b1", "-"},
        {[&] { Actions::GetEventScore(note); }, 91, "{}", "12", "-"},
        {[&] { Actions::GetEventList(note); }, 90, "{}", "[1]", "[0]"},
        {[&] { Actions::ClaimEventRewards(note); }, 92, "{}", ore, "-"},
    };
    // One reply serves all the cases, and each action picks the fields it knows. Rewards and scrap
    // value differ, 3 and 9, so that reading the wrong one would show.
    MessageDictionary reply = Json(R"({"rewards":{"ore":3},"scrapValue":{"ore":9},"achievement_id":"a",
        "achievement_level":1,"mission_id":1,"hostname":"host","results":["Bo","Bea"],"eventEntry":{"r":true,"c":12}})");
    reply.Add("replay", replay).Add("goalEvents", MessageList{Sandbox::ToMessage(sandbox.world.events.at(0))});

    for (const Case& each : cases) {
        SCOPED_TRACE(each.opcode);
        // The sent message is looked up at position 0, so what earlier cases sent has to be gone.
        sandbox.station.ForgetReceived();
        sandbox.station.Answer(each.opcode, reply);
        each.act();
        EXPECT_THAT(Results(), ElementsAre(each.onSuccess));
        EXPECT_EQ(sandbox.station.Received(each.opcode).at(0).ToJson(), each.sent);

        // The same action is called again right after its success. That the refusal gets through
        // shows that the first answer was not kept for it.
        sandbox.station.Refuse(each.opcode, RequestError::Generic("No"));
        each.act();
        EXPECT_THAT(Results(), ElementsAre(each.onRefusal));
        // Opcode 71 comes up in two cases, and a refusal left in place must not reach the second.
        sandbox.station.Resume(each.opcode);
    }
}

TEST_F(ActionsTest, ActionsWithoutACallbackSendTheirArgumentsAndReportNothing) {
    // Leaving changes the station's corporation, under which the server files the push token, so it is sent again.
    struct Case {
        std::function<void()> act;
        int opcode;
        std::string sent;
        // Left empty, it stands for the case's own opcode alone.
        std::vector<int> received = {};
    };
    // The notification settings go out as a whole record: mail and corpMessage are not named in
    // the call and are still sent, as true.
    const Case cases[] = {
        {[] { Actions::RecallFleet(); }, 104, "{}"},
        {[] { Actions::ChangeShipFleet(7, 1, 2); }, 71, R"({"fleet_id":1,"ship_id":7,"fleetIndex":2})"},
        {[] { Actions::EqiupFleetSlot(1, "scanner"); }, 78, R"({"fleet_id":1,"item_id":"scanner"})"},
        {[] { Actions::SendChat("global", "hi"); }, 30, R"({"channelId":"global","message":"hi","languageCode":"EN"})"},
        {[] { Actions::UpdateNotificationSettingsRequest({.drones = false, .corpBombardment = true}); }, 10,
         R"({"notificationSettings":{"mail":true,"drones":false,"corpMessage":true,"corpBombardment":true}})"},
        {[] { Actions::UpdatePlayerSettingsRequest(true, false); }, 17, R"({"callforaid":true,"showReplays":false})"},
        {[] { Actions::RegisterPushToken("t1", "fcm"); }, 5, R"({"token":"t1","tokenProvider":"fcm"})"},
        {[] { Actions::GetReferralStatus(); }, 12, R"({"getSocialId":null})"},
        {[] { Actions::ChangeCorporationDescription("d"); }, 127, R"({"description":"d"})"},
        {[] { Actions::ChangeMemberRank("Bo", MemberRank::Officer); }, 124, R"({"member_id":"Bo","rank":5})"},
        {[] { Actions::LeaveCorporation(); }, 123, "{}", {123, 5}},
    };
    for (const auto& [act, opcode, sent, received] : cases) {
        SCOPED_TRACE(opcode);
        sandbox.station.ForgetReceived();
        act();
        EXPECT_THAT(Results(), IsEmpty());
        // Compares the complete list of opcodes, so an unexpected extra request fails the case as
        // well.
        EXPECT_EQ(sandbox.station.ReceivedOpcodes(), received.empty() ? std::vector<int>{opcode} : received);
        EXPECT_EQ(sandbox.station.Received(opcode).at(0).ToJson(), sent);
    }
}

TEST_F(ActionsTest, OnlyTheRecentReplayListsRememberAFailure) {
    struct Case {
        Opcode opcode;
        std::function<void()> ask;
        std::string result;
        /// By two calls, one after the other's answer.
        std::size_t sentForTwoCalls;
    };
    // The two lists that remember a failure report it as an empty list, "[0]", and the second call
    // gets that again without a request. The others report nothing or an error and ask the server
    // anew.
    const Case cases[] = {
        {Opcode::BattleReplaysGetRecent, [&] { Actions::GetRecentReplays("c", note); }, "[0]", 1},
        {Opcode::BattleReplaysGetCorporation, [&] { Actions::GetRecentCorporationReplays("c", note); }, "[0]", 1},
        {Opcode::BattleReplaysGetPlayer, [&] { Actions::GetRecentPlayerReplays("Bo", note); }, "-", 2},
        {Opcode::BattleReplaysGetTop, [&] { Actions::GetTopBattles(note); }, "-", 2},
        {Opcode::PlayerProfile, [&] { Actions::GetPlayerProfile("Bo", note); }, "No -", 2},
        {Opcode::GetReferralStatus, [&] { Actions::GetReferralStatus(note); }, "No -", 2},
        {Opcode::EventContribution, [&] { Actions::GetEventContributions("c", note); }, "- 100", 2},
        {Opcode::ScrapItem, [&] { Actions::ScrapItems("gun", 1, true, note); }, "No true -", 2},
        {Opcode::GetWarStats, [&] { Actions::GetWarStats("w", note); }, "-", 2},
        {Opcode::CorporationGet, [&] { Actions::GetCorporationProfile("c", note); }, "-", 2},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.opcode));
        sandbox.station.ForgetReceived();
        sandbox.station.Refuse(each.opcode, RequestError::Generic("No"));
        // Results settles the first call before the second is made, so the two cannot share one
        // request on its way.
        for (int call = 0; call < 2; ++call) {
            each.ask();
            EXPECT_THAT(Results(), ElementsAre(each.result));
        }
        // Counts both calls: 1 means that the failure was kept, 2 that it was forgotten.
        EXPECT_EQ(Sent(each.opcode), each.sentForTwoCalls);
    }
}

TEST_F(ActionsTest, AChallengeIsCreatedAcceptedAndCancelledUnderOneOpcode) {
    sandbox.station.Answer(14, {{"challengeId", "c1"}});
    const FleetDispatchRestrictions restrictions;
    // Of the three calls only this one has a callback, so one line is recorded although the
    // station answers all three alike.
    Actions::StartChallengeRequest("Bo", restrictions, SectorType::GasCloud, note);
    Actions::AcceptChallengeRequest("c1", 2, 5);
    Actions::CancelChallengeRequest("c1");

    EXPECT_THAT(Results(), ElementsAre("- c1"));
    const auto sent = sandbox.station.Received(14);
    ASSERT_THAT(sent, SizeIs(3));
    // The expected restrictions come from their own ToMessage, so the test checks where they are
    // placed and not what they hold. The state tells the three messages apart. Accepting carries
    // the version passed in, 5, creating sends 0, and cancelling sends none.
    EXPECT_EQ(sent[0].ToJson(), R"({"version":0,"state":"create","targetId":"Bo","restrictions":)" +
                                    restrictions.ToMessage().ToJson() + R"(,"sectorType":3})");
    EXPECT_EQ(sent[1].ToJson(), R"({"version":5,"state":"accept","fleetId":2,"challengeId":"c1"})");
    EXPECT_EQ(sent[2].ToJson(), R"({"state":"cancel","challengeId":"c1"})");
}

TEST_F(ActionsTest, AnErrorWithoutADescriptionIsNotMistakenForSuccess) {
    // This error has a code but no text. The callback reports success as an empty error, so
    // passing the missing text on would look like success. A text made from the code takes its
    // place.
    sandbox.station.Refuse(Opcode::RepairFleet, RequestError{500});
    Actions::FleetRepair(0, note);

    EXPECT_THAT(Results(), ElementsAre("{T:Error_Code|a:500}"));
}

TEST_F(ActionsTest, EachLookupIsRememberedForItsOwnTime) {
    struct Case {
        Opcode opcode;
        MessageDictionary reply;
        std::function<void()> ask;
        // How long the answer is kept.
        double minutes;
        std::string result;
    };
    const std::string enemy = Sandbox::World::EnemyCorporation;
    const WarStats& war = sandbox.world.wars.at(0);
    const MessageDictionary replays{{"replays", MessageList{replay}}};
    const std::string resident = sandbox.world.accounts.front().Id();
    // The player's replays show as "[2]" although the reply holds a single one: the result has an
    // entry for "won" and one for "lost", and the size counts these two lists.
    const Case cases[] = {
        {Opcode::ScrapItem, Json(R"({"rewards":{"ore":3}})"), [&] { Actions::ScrapItems("gun", 1, true, note); }, 60,
         R"(- true {"ore":3})"},
        {Opcode::CorporationGet, {}, [&] { Actions::GetCorporationProfile(enemy, note); }, 15, enemy},
        {Opcode::GetWarStats, {}, [&] { Actions::GetWarStats(war._id, note); }, 10, war._id},
        {Opcode::PlayerProfile, {}, [&] { Actions::GetPlayerProfile(resident, note); }, 5, "- " + resident},
        {Opcode::GetReferralStatus, referral, [&] { Actions::GetReferralStatus(note); }, 15, "- r1"},
        {Opcode::BattleReplaysGetTop, replays, [&] { Actions::GetTopBattles(note); }, 10, "[1]"},
        {Opcode::BattleReplaysGetRecent, replays, [&] { Actions::GetRecentReplays("c", note); }, 2, "[1]"},
        {Opcode::BattleReplaysGetCorporation, replays, [&] { Actions::GetRecentCorporationReplays("c", note); }, 1,
         "[1]"},
        {Opcode::BattleReplaysGetPlayer,
         {{"won", MessageList{replay}}, {"lost", MessageList()}},
         [&] { Actions::GetRecentPlayerReplays("Bo", note); },
         5,
         "[2]"},
        {Opcode::EventContribution, Json(R"({"contributions":{"_id":"c","contributions":{}}})"),
         [&] { Actions::GetEventContributions("c", note); }, 1, "c -"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.opcode));
        // The others are answered from the demo world.
        if (each.reply.Count() > 0) {
            sandbox.station.Answer(each.opcode, each.reply);
        }
        // None of the lifetimes here is longer than an hour, so whatever was kept earlier has run
        // out before the first request is counted.
        Wait(TimeSpan::FromHours(1));
        sandbox.station.ForgetReceived();
        each.ask();
        EXPECT_THAT(Results(), ElementsAre(each.result));

        // Goes to just before the end of the lifetime and then just past it. With 15 minutes, the
        // second call comes at 14.9 and is answered from memory, and the third at 15.1 and needs a
        // new request.
        Wait(TimeSpan::FromMinutes(each.minutes - 0.1));
        each.ask();
        EXPECT_THAT(Results(), ElementsAre(each.result));
        EXPECT_EQ(Sent(each.opcode), 1);

        Wait(TimeSpan::FromMinutes(0.2));
        each.ask();
        // Drops the third answer, which would otherwise turn up among the results of the next
        // case.
        Results();
        EXPECT_EQ(Sent(each.opcode), 2);
    }
}

TEST_F(ActionsTest, LookupsAreRememberedByTheDevicesClockWhateverTheServerSays) {
    sandbox.station.Answer(Opcode::GetReferralStatus, referral);
    sandbox.station.Answer(Opcode::BattleReplaysGetTop, {{"replays", MessageList{replay}}});
    const std::string resident = sandbox.world.accounts.front().Id();
    // The three lookups are kept for 15, 10 and 5 minutes. Their answers are taken together, so
    // one comparison covers them.
    const auto askAll = [&] {
        Actions::GetReferralStatus(note);
        Actions::GetTopBattles(note);
        Actions::GetPlayerProfile(resident, note);
        return Results();
    };
    const std::vector<std::string> answers = askAll();

    // Moves the server's clock by two hours while hardly any time passes on the device. Ages
    // measured by the game's clock would make all three answers look outdated.
    sandbox.station.SetClockOffset(TimeSpan::FromHours(2));
    Step(3, 1);
    // The game's clock is now further ahead than any of these lookups is kept.
    ASSERT_GT(Clock::NTPOffset, TimeSpan::FromMinutes(15).TotalSeconds());
    sandbox.station.ForgetReceived();
    EXPECT_EQ(askAll(), answers);
    EXPECT_THAT(sandbox.station.ReceivedOpcodes(), IsEmpty());
}

TEST_F(ActionsTest, OnlyAPreviewOfTheSameCountIsAnsweredFromMemory) {
    // Both kinds of scrapping use the same opcode and differ in the dry run flag, so a mix-up in
    // the memory would go unnoticed without counting.
    sandbox.station.Answer(Opcode::ScrapItem, Json(R"({"rewards":{"ore":3}})"));
    // The real scrapping of one is sent, and its answer then serves the preview of one, so the
    // count stays at 1. Scrapping for real again must reach the server, which makes 2. A preview
    // of ten finds no answer for that count and makes 3.
    for (const auto& [count, isDryRun, sentSoFar] :
         {std::tuple(1, false, 1), {1, true, 1}, {1, false, 2}, {10, true, 3}}) {
        Actions::ScrapItems("gun", count, isDryRun, note);
        Results();
        EXPECT_EQ(Sent(Opcode::ScrapItem), sentSoFar);
    }
}

TEST_F(ActionsTest, AFightersStatisticsAreFetchedUntilTheyArriveAndThenNeverAgain) {
    // The answer is set first and the refusal laid over it. Resume lifts the refusal, and the
    // answer beneath comes into force.
    sandbox.station.Answer(Opcode::FighterStats, {{"ship", StationManager::station->fleetBay.ships.begin()->second}});
    sandbox.station.Refuse(Opcode::FighterStats);
    Actions::GetFighterStatsRequest("wasp", note);
    EXPECT_THAT(Results(), ElementsAre("-"));

    sandbox.station.Resume(Opcode::FighterStats);
    for (int i = 0; i < 2; ++i) {
        Actions::GetFighterStatsRequest("wasp", note);
        EXPECT_THAT(Results(), ElementsAre(testing::Ne("-")));
    }
    // One request was refused and one succeeded. The second round of the loop is answered from
    // memory.
    EXPECT_EQ(Sent(Opcode::FighterStats), 2);
}

TEST_F(ActionsTest, CallersOfOneRecordShareARequestAndNoneHangsOnAnUnreadableReply) {
    const std::pair<Opcode, std::function<void()>> lookups[] = {
        {Opcode::GetWarStats, [&] { Actions::GetWarStats("w", note); }},
        {Opcode::CorporationGet, [&] { Actions::GetCorporationProfile("c", note); }},
    };
    for (const auto& [opcode, ask] : lookups) {
        sandbox.station.ForgetReceived();
        // Both records are empty and lack the keys they need, so neither can be read. Each lookup
        // takes the one it knows from the shared reply.
        sandbox.station.Answer(opcode, Json(R"({"warStats":{},"profile":{}})"));
        // Nothing settles between the two calls, so the second finds the first still on its way
        // and joins it. Both callers still get their callback when the reply turns out to be
        // unreadable.
        ask();
        ask();
        EXPECT_THAT(Results(), ElementsAre("-", "-"));
        EXPECT_EQ(Sent(opcode), 1);

        // The failure is not remembered and does not leave the lookup waiting: a later call sends
        // a new request.
        ask();
        EXPECT_THAT(Results(), ElementsAre("-"));
        EXPECT_EQ(Sent(opcode), 2);
        ExpectError("Missing key");
    }
}

TEST_F(ActionsTest, WhatTheClientKnowsOrCannotAskNeedsNoRequest) {
    // Signing in has sent requests of its own, which must not count here.
    sandbox.station.ForgetReceived();
    const std::string own = CorporationManager::corporation->_id;
    // The first three calls report at once: the player's own corporation is at hand, "_Xeno" has
    // fixed colours, and an empty id has no contributions. The other three take no callback and
    // are dropped, for an empty token and for fleets that do not exist, which is why three lines
    // are expected.
    Actions::GetCorporationProfile(own, note);
    Actions::GetCorporationDesign("_Xeno", note);
    Actions::GetEventContributions("", note);
    Actions::RegisterPushToken("", "provider");
    Actions::ChangeFleetFormation(-1, {{1, 2}});
    Actions::ChangeFleetFormation(99, {{1, 2}});

    EXPECT_THAT(Results(), ElementsAre(own, "FF0000/FFEB04", "- -"));
    EXPECT_THAT(sandbox.station.ReceivedOpcodes(), IsEmpty());
}

TEST_F(ActionsTest, OnlyAProjectThatHasBegunIsAnnounced) {
    sandbox.station.Answer(Opcode::DestroyBuilding, {});
    sandbox.station.Answer(Opcode::UpgradeBuildingLevel, {});
    sandbox.station.Refuse(Opcode::CreateBuilding);
    // Lets time pass first, since the check below expects no voice to be speaking.
    Advance(30, 1);
    Actions::DestroyBuilding("o", note);
    Actions::CreateBuilding("o", BuildingType::AsteroidMine, note);
    Settle();
    // Neither call starts a project: tearing down succeeds but begins nothing, and the creation is
    // refused.
    EXPECT_EQ(SoundManager::instance->CurrentVoice(), "");

    Actions::UpgradeBuildingLevel("o", note);
    Settle();
    EXPECT_THAT(SoundManager::instance->CurrentVoice(), testing::HasSubstr("corporation_project_started"));
}

TEST_F(ActionsTest, AFormationShowsBeforeTheServerAnswers) {
    // Without any reply, the new formation can come only from the client itself.
    sandbox.station.StaySilent(Opcode::SetFleetFormation);
    Actions::ChangeFleetFormation(0, {{1, 2}});
    Settle();

    EXPECT_THAT(StationManager::station->fleetBay.fleets.at(0)->formation, ElementsAre(Vector2(1, 2)));
    EXPECT_EQ(Sent(Opcode::SetFleetFormation), 1);
}

TEST_F(ActionsTest, ARefusedBlockRestoresWhatWasThereBefore) {
    sandbox.station.Refuse(Opcode::BlockPlayer);
    for (const bool wasBlocked : {false, true}) {
        // The cases where the state does not change matter most. If "Bo" is already blocked and
        // blocking again is refused, he has to stay blocked. Merely inverting the request would
        // set him free.
        for (const bool block : {false, true}) {
            UserSettingsManager::SetPlayerBlocked("Bo", wasBlocked);
            Actions::BlockPlayer("Bo", block, note);
            // Checked before the replies arrive: the change shows at once and is taken back after
            // the refusal. Results has to come after this line, since it lets the refusal in.
            EXPECT_EQ(UserSettingsManager::IsPlayerBlocked("Bo"), block);

            EXPECT_THAT(Results(), ElementsAre(fmt::format("Bo {} 500", block)));
            EXPECT_EQ(UserSettingsManager::IsPlayerBlocked("Bo"), wasBlocked);
        }
    }
}

TEST_F(ActionsTest, TheAccountsOwnAnswersSurviveAReconnectButNotAnotherAccountWhileThePublicCachesStay) {
    // Two of the three answers belong to the account, the referral status and the scrap preview.
    // The resident's profile is public and does not depend on who asks.
    sandbox.station.Answer(Opcode::GetReferralStatus, referral);
    sandbox.station.Answer(Opcode::ScrapItem, Json(R"({"rewards":{"ore":3}})"));
    const std::string resident = sandbox.world.accounts.front().Id();
    std::string preview;
    const auto requestsAfterAsking = [&] {
        Actions::GetReferralStatus();
        Actions::GetPlayerProfile(resident, note);
        // A callback of its own instead of the recorder, so that the previewed rewards can be
        // compared between accounts.
        Actions::ScrapItems("gun", 1, true,
                            [&](const ErrorText&, bool, const Actions::Rewards& rewards) { preview = Show(rewards); });
        Results();
        return std::tuple(Sent(Opcode::GetReferralStatus), Sent(Opcode::PlayerProfile), Sent(Opcode::ScrapItem));
    };
    // The later counts are measured against this first round, so it does not matter what signing
    // in has already requested.
    const auto [referrals, profiles, scraps] = requestsAfterAsking();

    Actions::Disconnect();
    Connect();
    // The same account is back, so nothing is asked again, and the preview still shows the old 3.
    EXPECT_EQ(requestsAfterAsking(), std::tuple(referrals, profiles, scraps));
    EXPECT_EQ(preview, R"({"ore":3})");

    Actions::Disconnect();
    // The answer changes before the other account asks. A preview kept from the first account
    // would show 3 and not 5.
    sandbox.station.Answer(Opcode::ScrapItem, Json(R"({"rewards":{"ore":5}})"));
    SignIn("Beatrix");
    // The account's own two answers are fetched anew, while the profile still comes from memory.
    EXPECT_EQ(requestsAfterAsking(), std::tuple(referrals + 1, profiles, scraps + 1));
    EXPECT_EQ(preview, R"({"ore":5})");

    // Forgets this one profile. The counts of the other two stay as they were.
    Actions::ClearPlayerProfileCache(resident);
    EXPECT_EQ(requestsAfterAsking(), std::tuple(referrals + 1, profiles + 1, scraps + 1));
}

} // namespace
} // namespace Com::Brenmoor::Talvane
