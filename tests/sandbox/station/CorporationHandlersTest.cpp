/*
 * Sends corporation requests as one player, Ann, and checks the reply as well as the state of the
 * sandbox's world behind it. The fixture keeps the latest reply and refusal, which the next
 * request overwrites, so they have to be read in between. Other players are either placed in the
 * world directly or connected through clients of their own, whose pushed feed items are kept by
 * name. Many tests also set chips, dates, members or relations in the world before a request, to
 * bring about the case that the rule is about.
 */
#include "base/Ranges.h"
#include "model/codex/ItemIds.h"
#include "model/corporations/Corporation.h"
#include "model/corporations/CorporationDesign.h"
#include "model/corporations/DiplomacyRequest.h"
#include "model/regions/BuildingType.h"
#include "model/social/FeedItem.h"
#include "model/station/Station.h"
#include "net/client/GameClient.h"
#include "net/client/Opcode.h"
#include "sandbox/station/StationHandlers.h"
#include "sandbox/wire/RecordWriters.h"
#include "support/sandbox/SandboxTest.h"

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

// `ann` is null until SignIn has run, so that call comes first in a test. `client` is created
// together with the fixture and serves Ann alone; Listen makes a separate client for another
// player.
class CorporationHandlersTest : public SandboxTest {
protected:
    // The kind decides where Ann starts: a veteran already belongs to the home corporation, while
    // a new player is in none and can apply or found one.
    void SignIn(AccountKind kind) {
        sandbox.accounts.newAccountKind = kind;
        ann = &sandbox.accounts.Register("Ann");
        client.Connect(GameServer::Host, sandbox.station.Port());
        Settle();
        Try(Opcode::Auth, {{"session_id", sandbox.accounts.OpenSession("Ann")}});
    }

    /// Whether the server agreed. The body is left in `reply`, and the error in `refusal`.
    bool Try(Opcode opCode, MessageDictionary message = {}) {
        // Stays false if no answer comes, so silence counts as a refusal. In that case `reply` and
        // `refusal` still hold what the request before left in them.
        bool agreed = false;
        client.Send(ToUnderlying(opCode), std::move(message),
                    [&](std::uint8_t, const MessageDictionary& body, const OptionalError& error) {
                        reply = body;
                        agreed = !error;
                        // An error without a description leaves the same empty text as success
                        // does; only the returned value tells the two apart.
                        refusal = error ? error->description.value_or("") : "";
                    });
        Settle();
        return agreed;
    }

    /// A new player who has been in the corporation that many days.
    Account& Enlist(Corporation& corporation, const std::string& name, MemberRank rank, int daysAgo) {
        Account& account = sandbox.world.CreateAccount(name, AccountKind::NewPlayer);
        sandbox.world.Enrol(account, corporation, rank);
        const DateTime joined = DateTime::UtcNow().AddDays(-daysAgo);
        // The date is kept twice, on the player's station and in the corporation's list, and both
        // have to agree. Taking `back()` relies on Enrol having just added this member at the end.
        account.station.corporation->dateJoined = corporation.members.back().dateJoined = joined;
        return account;
    }

    /// Signs another client in as that player, and keeps the feed items pushed to it.
    std::vector<FeedItem>& Listen(const std::string& name) {
        GameClient& other = SceneObject::Create(name).Add<GameClient>();
        other.Connect(GameServer::Host, sandbox.station.Port());
        Settle();
        other.Send(ToUnderlying(Opcode::Auth), {{"session_id", sandbox.accounts.OpenSession(name)}});
        // Bound to a map element, which stays in place when other names are added, so the handler
        // and the caller's reference both remain good. The handler is in place before the next
        // Settle, so nothing pushed while that runs is lost.
        std::vector<FeedItem>& heard = pushedFeed[name];
        other.HandleData.Add([&heard](std::uint8_t, const MessageDictionary& message, const OptionalError&) {
            // Goes by the content and not by the operation code, so a feed item is kept whichever
            // push carries it.
            if (message.ContainsKeyNotNull("feedItem")) {
                heard.push_back(message.Required<FeedItem>("feedItem"));
            }
        });
        Settle();
        return heard;
    }

    Account* ann = nullptr;
    std::string refusal;
    GameClient& client = SceneObject::Create("Client").Add<GameClient>();
    MessageDictionary reply;
    std::map<std::string, std::vector<FeedItem>> pushedFeed;
};

} // namespace

// The rows run in order against one world. The second emblem equals the first and so changes
// nothing, and the replays only read, yet both answers must carry the station and the corporation
// like the rest.
TEST_F(CorporationHandlersTest, TheAnswersOfAMemberHoldTheStationAndTheCorporationEvenWhenUnchanged) {
    SignIn(AccountKind::Veteran);
    const struct {
        const char* story;
        Opcode opCode;
        MessageDictionary message;
    } cases[] = {
        {"a rank",
         Opcode::CorporationChangeRank,
         {{"member_id", "Pell"}, {"rank", static_cast<int>(MemberRank::Officer)}}},
        {"an emblem", Opcode::CorporationChangeColor, {{"corpDesign", CorporationDesign()}}},
        {"the same emblem again", Opcode::CorporationChangeColor, {{"corpDesign", CorporationDesign()}}},
        {"a war",
         Opcode::CorporationDiplomacy,
         {{"target_corp_id", "Quiet Drift"}, {"diplomacy_state", static_cast<int>(DiplomacyRequest::RequestWar)}}},
        {"the replays", Opcode::BattleReplaysGetCorporation, {{"corporationId", World::HomeCorporation}}},
    };
    for (const auto& [story, opCode, message] : cases) {
        ASSERT_TRUE(Try(opCode, message)) << story;
        EXPECT_EQ(reply.Required<Station>("station")._id, "Ann") << story;
        EXPECT_EQ(reply.Required<Corporation>("corporation")._id, World::HomeCorporation) << story;
    }
}

TEST_F(CorporationHandlersTest, AnApplicantsAnswerHoldsTheStationThatNamesTheCorporation) {
    SignIn(AccountKind::NewPlayer);
    ASSERT_TRUE(Try(Opcode::CorporationJoin, {{"corpName", World::AlliedCorporation}}));
    const Station station = reply.Required<Station>("station");
    // The station names the corporation as soon as the application is made, although the rank is
    // only Guest; code that asks for real membership has to look at the rank too.
    EXPECT_EQ(station.CorporationID(), World::AlliedCorporation);
    EXPECT_EQ(station.corporation->rank, MemberRank::Guest);
    // An applicant is not given the corporation's own record with the answer.
    EXPECT_FALSE(reply.ContainsKey("corporation"));
}

TEST_F(CorporationHandlersTest, AnAcceptedApplicantIsAMemberFromTheAcceptanceOnInTheCorporationsListAsOnTheirStation) {
    SignIn(AccountKind::NewPlayer);
    ASSERT_TRUE(Try(Opcode::CorporationJoin, {{"corpName", World::AlliedCorporation}}));
    // Moves the application three hours back, on the station and in the list alike. The acceptance
    // then has an older date to replace, and a copy that it forgot would show.
    const DateTime asked = DateTime::UtcNow().AddHours(-3);
    ann->station.corporation->dateJoined = asked;
    Corporation& corporation = *sandbox.world.FindCorporation(World::AlliedCorporation);
    FindBy(corporation.members, &CorporationMember::_id, ann->Id())->dateJoined = asked;
    EXPECT_EQ(sandbox.world.CorporationAt(*ann, DateTime::UtcNow()), std::nullopt) << "an applicant is in none";

    AcceptApplication(sandbox.world, ann->Id());
    const DateTime accepted = ann->station.corporation->dateJoined;
    EXPECT_GT(accepted, asked);
    EXPECT_EQ(FindBy(corporation.members, &CorporationMember::_id, ann->Id())->dateJoined, accepted);
    // One hour after the application is still two hours before the acceptance, so the player
    // counts as being in no corporation at that time. Membership does not reach back to the day of
    // asking.
    EXPECT_EQ(sandbox.world.CorporationAt(*ann, asked.AddHours(1)), std::nullopt);
    // The moment of acceptance itself already belongs to the membership.
    EXPECT_EQ(sandbox.world.CorporationAt(*ann, accepted), World::AlliedCorporation);
}

TEST_F(CorporationHandlersTest, AFounderNamesTheCorporationWithLettersDigitsHyphensAndSingleSpaces) {
    SignIn(AccountKind::NewPlayer);
    // More than a founding costs, so that no name is turned down for want of chips.
    ann->station.inventory[ItemIds::Chips] = 5000;
    const struct {
        const char* name;
        bool agreed;
    } cases[] = {
        {"ab", false},
        {"Star  Forge", false},
        {" Star Forge", false},
        {"Star Forge ", false},
        {"Caf\u00e9 Nova", false},
        {"<b>Bold</b>", false},
        {"Seventeen Letters", false},
        {"_Night Raven", false},
        {"Star-Forge 16 ch", true},
    };
    // The good name comes last, since founding makes Ann a member and would change the footing of
    // any row after it. On length, 2 characters are too few and "Seventeen Letters", with 17, is
    // too many, while the accepted name has exactly 16.
    for (const auto& [name, agreed] : cases) {
        EXPECT_EQ(Try(Opcode::CorporationCreate, {{"corpName", name}, {"corpDesign", CorporationDesign()}}), agreed)
            << name;
    }
    EXPECT_EQ(ann->station.corporation->rank, MemberRank::Owner);
    // The price is taken once, for the name that was accepted; the eight refused attempts cost
    // nothing.
    EXPECT_EQ(ann->station.inventory.CountOf(ItemIds::Chips), 5000 - sandbox.world.codex->corpChipCost);
}

// The letter repeated here is one unit in UTF-16 but two bytes in UTF-8. A message of 200 letters
// is 400 bytes long and still passes, and one more letter is refused; the description has room for
// 400 letters, and 401 are refused. A limit counted in bytes would turn down both of the texts
// that should pass.
TEST_F(CorporationHandlersTest, TheDescriptionAndTheMessageAreCountedInTheUnitsThatTheClientCounts) {
    SignIn(AccountKind::Veteran);
    std::string accented;
    for (int i = 0; i < 200; ++i) {
        accented += "\u00f1";
    }
    EXPECT_TRUE(Try(Opcode::CorporationChangeMessage, {{"message", accented}, {"sendAlert", false}}));
    EXPECT_FALSE(Try(Opcode::CorporationChangeMessage, {{"message", accented + "n"}, {"sendAlert", true}}));
    EXPECT_EQ(refusal, "{T:Corp_MessageTooLong}");
    EXPECT_TRUE(Try(Opcode::CorporationChangeDescription, {{"description", accented + accented}}));
    EXPECT_FALSE(Try(Opcode::CorporationChangeDescription, {{"description", accented + accented + "n"}}));
    EXPECT_EQ(refusal, "{T:Corp_DescriptionTooLong}");
    // Neither the corporation nor its feed kept what was refused.
    const Corporation& corporation = *sandbox.world.FindCorporation(*ann->station.CorporationIDAccepted());
    EXPECT_EQ(corporation.message, accented);
    EXPECT_EQ(corporation.description, accented + accented);
    // The refused description ends in the same letters as the refused message, so this one search
    // would find either of them in the feed.
    EXPECT_EQ(std::ranges::count_if(sandbox.world.feed,
                                    [&](const FeedItem& item) { return item.message.ends_with(accented + "n"); }),
              0);
}

// In each row Ann founds a corporation, recruits are placed in it with a rank and a date, and she
// leaves. Rank is compared first and the date only between equals: Finn has served 60 days but is
// a Member, so the choice lies between the officers Dara with 3 days and Emil with 9, and Emil
// follows.
TEST_F(CorporationHandlersTest, TheLeadersPlacePassesToTheHighestRankedAndLongestServingMember) {
    using enum MemberRank;
    SignIn(AccountKind::NewPlayer);
    struct Recruit {
        const char* name;
        MemberRank rank;
        int daysAgo;
    };
    const struct {
        const char* story;
        std::vector<Recruit> recruits;
        const char* successor;
    } cases[] = {
        {"a higher rank over an older member", {{"Bram", Member, 30}, {"Cleo", Officer, 2}}, "Cleo"},
        {"equals by the date they joined", {{"Dara", Officer, 3}, {"Emil", Officer, 9}, {"Finn", Member, 60}}, "Emil"},
        {"the three offices as equals", {{"Gale", DiplomacyOfficer, 1}, {"Hale", ProjectOfficer, 4}}, "Hale"},
        {"never an applicant", {{"Ines", Guest, 40}, {"Jory", Member, 1}}, "Jory"},
    };
    int serial = 0;
    for (const auto& [story, recruits, successor] : cases) {
        // Topped up to exactly one founding in each round, as the round before has spent it.
        ann->station.inventory[ItemIds::Chips] = sandbox.world.codex->corpChipCost;
        // Each round takes a name of its own, so no row depends on what became of an earlier
        // corporation.
        const std::string name = "Wing " + std::to_string(++serial);
        ASSERT_TRUE(Try(Opcode::CorporationCreate, {{"corpName", name}, {"corpDesign", CorporationDesign()}})) << story;
        Corporation& corporation = *sandbox.world.FindCorporation(name);
        for (const auto& [recruit, rank, daysAgo] : recruits) {
            Enlist(corporation, recruit, rank, daysAgo);
        }
        // The successor's client has to be listening before Ann leaves, or the push that tells of
        // the change would pass unheard.
        std::vector<FeedItem>& heard = Listen(successor);
        ASSERT_TRUE(Try(Opcode::CorporationLeave)) << story;
        EXPECT_FALSE(reply.Required<Station>("station").corporation) << story;
        EXPECT_EQ(corporation.Owner(), successor) << story;
        EXPECT_EQ(sandbox.world.FindAccount(successor)->station.corporation->rank, Owner) << story;
        // Ann is gone and nobody else is. In the last row one of the two recruits is a Guest, so
        // applicants are part of this count.
        EXPECT_EQ(corporation.MemberCount(), std::ssize(recruits)) << story;
        ASSERT_EQ(heard.size(), 1) << story;
        EXPECT_EQ(heard[0].message, "{T:Feed_LeaderLeft|a:Ann|b:" + std::string(successor) + "}") << story;
    }
}

TEST_F(CorporationHandlersTest, ALeaderWhoLeavesOnlyApplicantsBehindEndsTheCorporation) {
    SignIn(AccountKind::NewPlayer);
    // Enough for two foundings: the first one, and the one at the end that takes up the same name
    // again.
    ann->station.inventory[ItemIds::Chips] = 2 * sandbox.world.codex->corpChipCost;
    ASSERT_TRUE(Try(Opcode::CorporationCreate, {{"corpName", "Tern Wing"}, {"corpDesign", CorporationDesign()}}));
    Corporation& corporation = *sandbox.world.FindCorporation("Tern Wing");
    Account& applicant = Enlist(corporation, "Kit", MemberRank::Guest, 3);
    Corporation& neighbour = *sandbox.world.FindCorporation("Quiet Drift");
    // Both corporations get a copy of the relation in their own lists. Ending the one corporation
    // therefore has to clear the other's copy as well, or it would go on naming a corporation that
    // cannot be found.
    const CorporationDiplomacy relation{
        ._id = CorporationDiplomacy::PairId("Tern Wing", "Quiet Drift"),
        .sides = {{{.corporation_id = "Tern Wing", .state = DiplomacyState::Alliance},
                   {.corporation_id = "Quiet Drift", .state = DiplomacyState::Neutral}}},
    };
    corporation.diplomacy.push_back(relation);
    neighbour.diplomacy.push_back(relation);

    ASSERT_TRUE(Try(Opcode::CorporationLeave));
    // The applicant must not be left with a station that points to the ended corporation.
    EXPECT_FALSE(applicant.station.corporation);
    EXPECT_TRUE(corporation.members.empty());
    EXPECT_EQ(neighbour.GetDiplomacy("Tern Wing"), nullptr);
    EXPECT_EQ(sandbox.world.FindCorporation("Tern Wing"), nullptr);
    ASSERT_TRUE(Try(Opcode::CorporationSearch, {{"corporationId", "Tern Wing"}, {"limit", 5}}));
    EXPECT_TRUE(reply.Required<std::vector<std::string>>("results").empty());
    // The name is free again once the corporation has ended, and Ann, who is in none now, may
    // found it anew.
    EXPECT_TRUE(Try(Opcode::CorporationCreate, {{"corpName", "Tern Wing"}, {"corpDesign", CorporationDesign()}}));
    EXPECT_EQ(sandbox.world.FindCorporation("Tern Wing")->Owner(), "Ann");
}

TEST_F(CorporationHandlersTest, ThePlayersDoingsReachTheFeedsOfEveryCorporationTheyConcern) {
    SignIn(AccountKind::Veteran);
    // Two listeners from different sides: Marisol is expected to hear of whatever concerns the
    // home corporation, Varga only of what touches the enemy. Both are connected before the first
    // request.
    const std::vector<FeedItem>& marisol = Listen("Marisol");
    const std::vector<FeedItem>& varga = Listen("Varga");
    // A feed tag for a corporation is the letter C followed directly by its id, for example "CHex
    // Cartel". An item that concerns two corporations carries two tags, the home one first in
    // these rows.
    const std::string home = std::string("C") + World::HomeCorporation;
    const struct {
        const char* story;
        Opcode opCode;
        MessageDictionary message;
        std::string line;
        std::vector<std::string> tags;
    } cases[] = {
        {"a building",
         Opcode::CreateBuilding,
         {{"parentBuildingId", "outpost1"}, {"buildingType", BuildingType::ShieldGenerator}},
         "{T:Feed_BuildingBegun|a:Ann|b:First Light}",
         {home}},
        {"an accepted alliance",
         Opcode::CorporationDiplomacy,
         {{"target_corp_id", "Hex Cartel"},
          {"diplomacy_state", static_cast<int>(DiplomacyRequest::AcceptAllianceRequest)}},
         "{T:Feed_AllianceAccepted|a:Aurora Vanguard|b:Hex Cartel}",
         {home, "CHex Cartel"}},
        {"a peace request",
         Opcode::CorporationDiplomacy,
         {{"target_corp_id", World::EnemyCorporation},
          {"diplomacy_state", static_cast<int>(DiplomacyRequest::RequestPeace)}},
         "{T:Feed_PeaceRequested|a:Aurora Vanguard|b:Iron Meridian}",
         {home, std::string("C") + World::EnemyCorporation}},
    };
    for (const auto& [story, opCode, message, line, tags] : cases) {
        ASSERT_TRUE(Try(opCode, message)) << story;
        const FeedItem item = reply.Required<FeedItem>("feedItem");
        EXPECT_EQ(item.message, line) << story;
        EXPECT_EQ(item.tags, tags) << story;
        ASSERT_FALSE(marisol.empty()) << story;
        // The ids are compared, so the item pushed to a fellow member has to be the very one in
        // Ann's reply, and not a second item with the same text.
        EXPECT_EQ(marisol.back()._id, item._id) << story;
    }
    // Only the peace request concerns the enemy.
    ASSERT_EQ(varga.size(), 1);
    EXPECT_EQ(varga[0].message, cases[2].line);
    ASSERT_TRUE(Try(Opcode::GetFeed));
    const auto feed = reply.Required<std::vector<FeedItem>>("feed");
    for (const auto& each : cases) {
        // Exactly one of each: an item with two tags must not turn up twice in the feed.
        EXPECT_EQ(std::ranges::count(feed, each.line, &FeedItem::message), 1) << each.story;
    }
}

// Takes the limits in turn: the other side's number of alliances, the other side's age and size,
// and then the asker's own. After the refusals it also checks that the relation is as it was,
// since a request turned down must leave no trace with either corporation.
TEST_F(CorporationHandlersTest, DiplomacyKeepsTheCodexsRulesForBothCorporations) {
    using enum DiplomacyRequest;
    SignIn(AccountKind::Veteran);
    World& world = sandbox.world;
    const auto ask = [&](const char* target, DiplomacyRequest asked) {
        return Try(Opcode::CorporationDiplomacy,
                   {{"target_corp_id", target}, {"diplomacy_state", static_cast<int>(asked)}});
    };
    // A corporation that holds all the alliances that the codex allows cannot be asked for another.
    Corporation& drift = *world.FindCorporation("Quiet Drift");
    // Two alliances are enough to fill Quiet Drift's list here. Each is entered with both
    // partners, so neither side's list contradicts the other.
    for (const char* other : {"Ashen Reach", "Cinder Pact"}) {
        const CorporationDiplomacy allied{
            ._id = CorporationDiplomacy::PairId(drift._id, other),
            .previousState = DiplomacyState::Alliance,
            .nextState = DiplomacyState::Alliance,
            .sides = {{{drift._id, DiplomacyState::Alliance}, {other, DiplomacyState::Alliance}}},
        };
        drift.diplomacy.push_back(allied);
        world.FindCorporation(other)->diplomacy.push_back(allied);
    }
    // The home corporation gives up an alliance of its own first, so that the refusal below comes
    // from the other side's limit and not from its own.
    ASSERT_TRUE(ask(World::AlliedCorporation, BreakAlliance));
    EXPECT_FALSE(ask("Quiet Drift", RequestAlliance));
    EXPECT_EQ(refusal, "{T:Diplomacy_TheirAlliancesFull}");
    EXPECT_FALSE(drift.GetDiplomacy(World::HomeCorporation));

    // The cartel asked while it had members enough; two have left it since, and the answer waits for them.
    Corporation& cartel = *world.FindCorporation("Hex Cartel");
    // Leaves only the owner. The cartel's request itself still stands, so the rule is seen to be
    // checked again at the answer and not only when the request was made.
    std::erase_if(cartel.members, [](const CorporationMember& member) { return member.rank != MemberRank::Owner; });
    EXPECT_FALSE(ask("Hex Cartel", AcceptAllianceRequest));
    EXPECT_EQ(refusal, "{T:Diplomacy_TheyTooYoung}");
    EXPECT_EQ(world.FindCorporation(World::HomeCorporation)->DiplomaticState("Hex Cartel"), DiplomacyState::Neutral);

    // A corporation of one founded today may neither ask nor accept.
    std::erase_if(world.FindCorporation(World::HomeCorporation)->members,
                  [&](const CorporationMember& member) { return member._id == ann->Id(); });
    Corporation& wing = world.corporations.emplace_back(Corporation{._id = "Lone Wing", .dateAdded = HoursAgo(2)});
    world.Enrol(*ann, wing, MemberRank::Owner);
    // An open request shows as two sides that differ: the one that asks already stands at
    // Alliance, the one asked still at Neutral. Both corporations need the entry before the answer
    // can be tried.
    const CorporationDiplomacy asked{
        ._id = CorporationDiplomacy::PairId("Iron Meridian", wing._id),
        .sides = {{{"Iron Meridian", DiplomacyState::Alliance}, {wing._id, DiplomacyState::Neutral}}},
    };
    wing.diplomacy.push_back(asked);
    world.FindCorporation("Iron Meridian")->diplomacy.push_back(asked);
    // Covers accepting an alliance, asking for one and declaring war. The refusal speaks of the
    // asker's own corporation here, unlike the cartel's case above, where it was the other side
    // that fell short.
    for (const auto& [target, request] :
         {std::pair("Iron Meridian", AcceptAllianceRequest), std::pair("Salt Tide", RequestAlliance),
          std::pair("Salt Tide", RequestWar)}) {
        EXPECT_FALSE(ask(target, request)) << target << " " << static_cast<int>(request);
        EXPECT_EQ(refusal, "{T:Diplomacy_TooYoung}") << target << " " << static_cast<int>(request);
    }
    // The request from the other side is still only a request: the refused acceptance has not made
    // an alliance of it.
    EXPECT_EQ(wing.DiplomaticState("Iron Meridian"), DiplomacyState::Neutral);
}

} // namespace Com::Brenmoor::Talvane::Sandbox
