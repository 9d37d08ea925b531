#include "base/Strings.h"
#include "model/social/ChatMessage.h"
#include "net/client/GameClient.h"
#include "net/client/Opcode.h"
#include "sandbox/world/DemoChat.h"
#include "sandbox/world/DemoContent.h"
#include "support/sandbox/SandboxTest.h"

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

constexpr const char* Global = ChatMessage::GLOBAL_ALL_CHANNEL;
constexpr const char* NewPlayers = ChatMessage::GLOBAL_NEW_CHANNEL;
constexpr const char* Vanguard = "_corporation_Aurora Vanguard";
constexpr const char* Pact = "_group_Northern Pact";

class ChatHandlersTest : public SandboxTest {
protected:
    /// Signs a client in as a new account, subscribes it to the channels, and keeps the lines pushed to it one by one.
    std::vector<ChatMessage>& SignIn(const std::string& name, AccountKind kind,
                                     const std::vector<std::string>& channels) {
        sandbox.accounts.newAccountKind = kind;
        sandbox.accounts.Register(name);
        GameClient& client = *(clients[name] = &SceneObject::Create(name).Add<GameClient>());
        client.Connect(GameServer::Host, sandbox.station.Port());
        Settle();
        client.Send(ToUnderlying(Opcode::Auth), {{"session_id", sandbox.accounts.OpenSession(name)}});
        Settle();
        std::vector<ChatMessage>& heard = lines[name];
        client.HandleData.Add([&heard](std::uint8_t opCode, const MessageDictionary& message, const OptionalError&) {
            if (opCode == ToUnderlying(Opcode::ChatMessagePush)) {
                heard.push_back(ChatMessage::Read(message));
            }
        });
        for (const std::string& channel : channels) {
            Subscribe(name, channel, true);
        }
        return heard;
    }

    void Subscribe(const std::string& name, const std::string& channel, bool subscribe) {
        clients.at(name)->Send(ToUnderlying(Opcode::Subscription), {{"channelId", channel}, {"subscribe", subscribe}});
        Settle();
    }

    /// Whether the server took the line.
    bool Write(const std::string& name, const std::string& channel, const std::string& text) {
        bool taken = false;
        clients.at(name)->Send(
            ToUnderlying(Opcode::Chat), {{"channelId", channel}, {"message", text}, {"languageCode", "EN"}},
            [&](std::uint8_t, const MessageDictionary&, const OptionalError& error) { taken = !error; });
        Settle();
        return taken;
    }

    static bool Heard(const std::vector<ChatMessage>& heard, std::string_view text) {
        return std::ranges::count(heard, text, &ChatMessage::message) > 0;
    }

    std::map<std::string, GameClient*> clients;
    std::map<std::string, std::vector<ChatMessage>> lines;
};

} // namespace

TEST_F(ChatHandlersTest, ALineReachesEveryClientThatListensToItsChannelAndNoOther) {
    const std::vector<ChatMessage>& ann = SignIn("Ann", AccountKind::Veteran, {Global, Vanguard});
    // The corporation's channel is not the new player's, and stays closed to him.
    const std::vector<ChatMessage>& bob = SignIn("Bob", AccountKind::NewPlayer, {Global, Vanguard, NewPlayers});

    ASSERT_TRUE(Write("Ann", Global, "Hello, everyone"));
    EXPECT_TRUE(Heard(ann, "Hello, everyone"));
    EXPECT_TRUE(Heard(bob, "Hello, everyone"));

    ASSERT_TRUE(Write("Ann", Vanguard, "Muster at the outpost"));
    EXPECT_TRUE(Heard(ann, "Muster at the outpost"));
    EXPECT_FALSE(Heard(bob, "Muster at the outpost"));

    const std::size_t said = sandbox.world.chat.size();
    EXPECT_FALSE(Write("Bob", Vanguard, "Let me in"));
    EXPECT_FALSE(Write("Bob", "_corporation_Lantern Guild", "Or here"));
    EXPECT_EQ(sandbox.world.chat.size(), said) << "a refused line is said nowhere";

    // A channel that is left hears no more.
    Subscribe("Bob", Global, false);
    ASSERT_TRUE(Write("Ann", Global, "Anyone still there?"));
    EXPECT_FALSE(Heard(bob, "Anyone still there?"));
    ASSERT_TRUE(Write("Bob", NewPlayers, "Hello?"));
    EXPECT_FALSE(Heard(ann, "Hello?"));
    EXPECT_TRUE(Heard(bob, "Hello?"));
}

TEST_F(ChatHandlersTest, AnAdvisorAnswersEveryLineInTheNewPlayersChannelWithinTwoMinutesInEnglish) {
    const std::vector<ChatMessage>& bob = SignIn("Bob", AccountKind::NewPlayer, {NewPlayers});
    const struct {
        const char* question;
        const char* answered;
    } cases[] = {
        {"How do I repair my fleet?", "refit"},
        {"where can i find ORE", "Send drones"},
        // "before" holds "ore", and is no question of mining.
        {"Anything to do before I leave the tutorial?", "tutorial region"},
        {"Which corporation should I join?", "Open Corp"},
        {"¿Cómo consigo más naves?", "fleet bay"},
        {"thanks!", "Any time"},
        {"hello", "Welcome!"},
    };
    for (const auto& [question, answered] : cases) {
        SCOPED_TRACE(question);
        ASSERT_TRUE(Write("Bob", NewPlayers, question));
        const DateTime asked = DateTime::UtcNow();
        Advance(120, 1);
        const auto answer = std::ranges::find_if(bob, [&](const ChatMessage& line) {
            return line.message.starts_with("{@Bob} ") && line.dateAdded >= asked;
        });
        ASSERT_NE(answer, bob.end());
        EXPECT_TRUE(Strings::Contains(answer->message, answered)) << answer->message;
        EXPECT_TRUE(IsResident(answer->sender_id));
        // The channel's welcome says that those tagged as advisors help.
        EXPECT_EQ(answer->moderationLevel, ModerationLevel::PowerUser) << answer->sender_id << " is no advisor";
        EXPECT_EQ(answer->moderationLevel, sandbox.world.FindAccount(answer->sender_id)->station.moderationLevel);
        EXPECT_EQ(answer->languageCode, "EN");
        EXPECT_EQ(answer->channel_id, NewPlayers);
        EXPECT_EQ(std::ranges::count_if(bob, [&](const ChatMessage& line) { return line.message == answer->message; }),
                  1);
        lines["Bob"].clear();
    }
}

TEST_F(ChatHandlersTest, ResidentsSayAFewLinesAnHourWhereAPlayerListensAndNothingTwiceInARow) {
    const std::size_t said = sandbox.world.chat.size();
    Advance(30 * 60, 10);
    EXPECT_EQ(sandbox.world.chat.size(), said) << "nobody listens";

    const std::vector<std::string> channels{Global, NewPlayers, Vanguard, Pact};
    const std::vector<ChatMessage>& ann = SignIn("Ann", AccountKind::Veteran, channels);
    const DateTime arrived = DateTime::UtcNow();
    constexpr int Hours = 4;
    Advance(Hours * 3600, 5);

    ASSERT_FALSE(ann.empty());
    EXPECT_LT(ann.front().dateAdded - arrived, TimeSpan::FromMinutes(31)) << "the talk goes on soon";
    EXPECT_GE(ann.size(), 2 * Hours);
    EXPECT_LE(ann.size(), 10 * Hours);
    std::map<std::string, std::string> last;
    std::set<std::string> heardIn;
    const World::CodexInUse lent(sandbox.world);
    for (const ChatMessage& line : ann) {
        SCOPED_TRACE(line.message);
        ASSERT_TRUE(IsResident(line.sender_id)) << line.sender_id;
        const Account& speaker = *sandbox.world.FindAccount(line.sender_id);
        EXPECT_TRUE(CanBeIn(speaker, line.channel_id)) << line.sender_id << " in " << line.channel_id;
        EXPECT_EQ(line.moderationLevel, speaker.station.moderationLevel);
        EXPECT_NE(last[line.channel_id], line.message) << "said twice in a row";
        last[line.channel_id] = line.message;
        heardIn.insert(line.channel_id);
    }
    EXPECT_GE(heardIn.size(), 3) << "the talk moves between the channels";
}

} // namespace Com::Brenmoor::Talvane::Sandbox
