/*
 * Checks the chat state that ChatManager keeps from what the sandbox server sends: joined
 * channels, line history, counts of new messages and deletions. The fixture creates the manager in
 * the scene and empties the server's chat, after which tests connect, run Upkeep and read the
 * results through static calls.
 */
#include "windows/social/chat/ChatManager.h"

#include "model/station/Station.h"
#include "sandbox/wire/RecordWriters.h"
#include "support/client/ManagerTest.h"

#include <gmock/gmock.h>

namespace Com::Brenmoor::Talvane::Chats {
namespace {

using testing::ElementsAre;

constexpr const char* Global = "_global_all";
constexpr const char* Corp = "_corporation_Aurora Vanguard";

class ChatState : public ManagerTest {
protected:
    ChatState() {
        SceneObject::Create("Chat").Add<ChatManager>();
        sandbox.world.chat.clear();
    }

    void Say(const std::string& channel, const std::string& text) {
        // The clock moves on before each line, so no two are said at the same moment.
        clock.AdvanceSeconds(0.1);
        const ChatMessage& line =
            sandbox.world.chat.emplace_back(ChatMessage{.sender_id = "Nim", .channel_id = channel, .message = text});
        // The line is kept in the sandbox world as well as pushed, so it can be sent again after a
        // reconnect.
        Push(Opcode::ChatMessagePush, Sandbox::ToMessage(line));
    }

    void Upkeep() {
        Step();
        Settle();
    }
};

} // namespace

TEST_F(ChatState, ChannelsFollowTheStationAndTheServersGroups) {
    Sandbox::Account& ann = Register();
    ann.station.score = 0;
    Connect();
    Upkeep();
    EXPECT_THAT(ChatManager::GetChannels(), ElementsAre("_group_Northern Pact", Global, Corp, "_global_new"));

    // At score 0 the list held "_global_new"; at this score it is gone, and the pushed groups
    // replace the earlier one.
    ann.station.score = 1'000'000;
    Publish();
    PushKeys({{"chatGroups", std::vector<std::string>{"_group_b", "_group_c"}}});
    EXPECT_THAT(ChatManager::GetChannels(), testing::UnorderedElementsAre(Global, Corp, "_group_b", "_group_c"));
    EXPECT_EQ(ChatManager::Group02ChannelId(), "_group_c");
    EXPECT_EQ(ChatManager::Group03ChannelId(), std::nullopt);

    ann.station.corporation.reset();
    Publish();
    Upkeep();
    EXPECT_FALSE(ChatManager::GetChannelInfo(Corp));
    // Losing the corporation must also unsubscribe from its channel, and that has to be the last
    // such message sent.
    const MessageDictionary last = sandbox.station.Received(Opcode::Subscription).back();
    EXPECT_EQ(last.Required<std::string>("channelId"), Corp);
    EXPECT_FALSE(last.Required<bool>("subscribe"));
}

TEST_F(ChatState, KeepsTheNewestFortyLinesAndCountsOnlyJoinedChannels) {
    SignIn();
    Upkeep();
    for (int number = 1; number <= 41; ++number) {
        Say(Global, std::to_string(number));
    }
    Say("_group_other", "overheard");

    EXPECT_EQ(ChatManager::GetHistory(Global).size(), 40);
    EXPECT_EQ(ChatManager::GetHistory(Global).front().message, "2");
    EXPECT_EQ(ChatManager::NewMessageCount(Global), 41);
    EXPECT_EQ(ChatManager::GetHistory("_group_other").size(), 1);
    EXPECT_EQ(ChatManager::NewMessageCount("_group_other"), 0);
}

TEST_F(ChatState, HistorySentAgainAfterAReconnectCountsOnlyWhatIsNew) {
    SignIn();
    Upkeep();
    Say(Global, "before");
    DropConnection();
    // Said while offline. The reconnect brings both lines, and "before" must be recognised, or the
    // count would be 3.
    Say(Global, "meanwhile");
    Connect();
    Upkeep();

    EXPECT_EQ(ChatManager::GetHistory(Global).size(), 2);
    EXPECT_EQ(ChatManager::NewMessageCount(Global), 2);
}

TEST_F(ChatState, ADeletionTakesOnlyTheLineWithItsId) {
    SignIn();
    Upkeep();
    ChatManager::AddMessage({._id = "", .channel_id = Global});
    ChatManager::AddMessage({.channel_id = Global});
    ChatManager::AddMessage({._id = "rude", .channel_id = Global});

    // Two of the deletions carry no usable id and must take nothing, even though two lines have
    // none either. Only "rude" goes: 3 - 1 = 2.
    for (const MessageEntry& id : {MessageEntry(""), MessageEntry(), MessageEntry("rude")}) {
        Push(Opcode::ChatDeletionPush, {{"message_id", id}, {"channel_id", Global}});
    }
    EXPECT_EQ(ChatManager::GetHistory(Global).size(), 2);
}

} // namespace Com::Brenmoor::Talvane::Chats
