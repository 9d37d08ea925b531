#include "model/codex/ItemIds.h"
#include "model/corporations/Corporation.h"
#include "model/corporations/CorporationDesign.h"
#include "model/corporations/DiplomacyRequest.h"
#include "model/station/Station.h"
#include "net/client/GameClient.h"
#include "net/client/Opcode.h"
#include "sandbox/wire/RecordWriters.h"
#include "support/sandbox/SandboxTest.h"

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

class CorporationHandlersTest : public SandboxTest {
protected:
    void SignIn(AccountKind kind) {
        sandbox.accounts.newAccountKind = kind;
        ann = &sandbox.accounts.Register("Ann");
        client.Connect(GameServer::Host, sandbox.station.Port());
        Settle();
        Try(Opcode::Auth, {{"session_id", sandbox.accounts.OpenSession("Ann")}});
    }

    /// Whether the server agreed. The body is left in `reply`.
    bool Try(Opcode opCode, MessageDictionary message = {}) {
        bool agreed = false;
        client.Send(ToUnderlying(opCode), std::move(message),
                    [&](std::uint8_t, const MessageDictionary& body, const OptionalError& error) {
                        reply = body;
                        agreed = !error;
                    });
        Settle();
        return agreed;
    }

    Account* ann = nullptr;
    GameClient& client = SceneObject::Create("Client").Add<GameClient>();
    MessageDictionary reply;
};

} // namespace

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
    EXPECT_EQ(station.CorporationID(), World::AlliedCorporation);
    EXPECT_EQ(station.corporation->rank, MemberRank::Guest);
    EXPECT_FALSE(reply.ContainsKey("corporation"));
}

TEST_F(CorporationHandlersTest, AFounderNamesTheCorporationWithLettersDigitsHyphensAndSingleSpaces) {
    SignIn(AccountKind::NewPlayer);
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
    for (const auto& [name, agreed] : cases) {
        EXPECT_EQ(Try(Opcode::CorporationCreate, {{"corpName", name}, {"corpDesign", CorporationDesign()}}), agreed)
            << name;
    }
    EXPECT_EQ(ann->station.corporation->rank, MemberRank::Owner);
    EXPECT_EQ(ann->station.inventory.CountOf(ItemIds::Chips), 5000 - sandbox.world.codex->corpChipCost);
}

TEST_F(CorporationHandlersTest, TheDescriptionAndTheMessageAreCountedInTheUnitsThatTheClientCounts) {
    SignIn(AccountKind::Veteran);
    std::string accented;
    for (int i = 0; i < 200; ++i) {
        accented += "\u00f1";
    }
    EXPECT_TRUE(Try(Opcode::CorporationChangeMessage, {{"message", accented}, {"sendAlert", false}}));
    EXPECT_FALSE(Try(Opcode::CorporationChangeMessage, {{"message", accented + "n"}, {"sendAlert", false}}));
    EXPECT_TRUE(Try(Opcode::CorporationChangeDescription, {{"description", accented + accented}}));
    EXPECT_FALSE(Try(Opcode::CorporationChangeDescription, {{"description", accented + accented + "n"}}));
}

} // namespace Com::Brenmoor::Talvane::Sandbox
