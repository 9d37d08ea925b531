/*
 * Follows conversations from the server's list and from pushed messages through the mail manager
 * and the cache of viewed times. A thread is fetched once and then served from memory, with later
 * pushes merged into it. Whether it counts as new depends on its last message, the time it was
 * last viewed and the blocked players. The viewed times are also kept in a file, so tests can
 * reload them as a restarted device would.
 */
#include "client/managers/MailManager.h"
#include "base/DateTime.h"
#include "client/ClientManager.h"
#include "client/managers/MailNotificationCache.h"
#include "client/managers/MailboxCache.h"
#include "client/managers/UserSettingsManager.h"
#include "model/social/MailBoxItem.h"
#include "runtime/FileCache.h"
#include "runtime/sound/SoundManager.h"
#include "support/model/SampleRecords.h"
#include "tests/support/client/ManagerTest.h"

namespace Com::Brenmoor::Talvane {

namespace {

class Mail : public ManagerTest {
protected:
    // The answers must be in place before the sign-in, which already asks for the mailbox list.
    // The list has one unread thread from Bob, and the thread's messages come newest first, so the
    // client has to sort them.
    void SetUp() override {
        const MessageDictionary unread{{"d", clock.UtcNow().AddHours(-1)}, {"s", "Bob"}, {"l", 1}};
        sandbox.station.Answer(Opcode::GetMailBox,
                               SampleMessage("MailBoxCollection", {{"mailboxes", MessageDictionary{{"bob", unread}}}}));
        sandbox.station.Answer(Opcode::GetMail, {{"mail", MessageList{Message("m2", 2), Message("m1", 1)}}});
        SignInAsNewPlayer();
    }

    static MessageDictionary Message(MessageEntry id, MessageEntry sentAt) {
        return {{"i", id}, {"d", sentAt}, {"s", "Bob"}, {"m", "Hi"}};
    }

    void Deliver(const std::string& sender, const std::string& mailboxId, const MessageDictionary& mail) {
        PushKeys({{"newMail", sender}, {"mailboxId", mailboxId}, {"mailItem", mail}});
    }

    /// The ids of the messages, or "failed".
    std::string Load(const std::string& mailboxId) {
        std::string ids;
        MailManager::GetMail(mailboxId, [&](const std::string&, const std::optional<MailboxCache::Items>& messages) {
            ids = messages ? "" : "failed";
            for (const auto& message : messages.value_or(MailboxCache::Items())) {
                ids += message->_id.value_or("?");
            }
        });
        // The callback writes to a local variable by reference, so it has to run before this
        // method returns.
        Settle();
        return ids;
    }
};

TEST_F(Mail, PushedAndFetchedMessagesMergeAndAreThenServedFromMemory) {
    Deliver("Bob", "bob", Message("m2", 2));
    EXPECT_TRUE(Heard(SoundManager::PlayVoice_IncomingTransmission));
    sandbox.station.Refuse(Opcode::GetMail);
    // The pushed message alone must not pass for the whole thread, so the load still asks the
    // server and reports the failure.
    EXPECT_EQ(Load("bob"), "failed");
    sandbox.station.Resume(Opcode::GetMail);
    // The message m2 was both pushed and fetched but appears once, after the older m1.
    EXPECT_EQ(Load("bob"), "m1m2");

    Deliver("Ann", "bob", Message(nullptr, 3));
    Deliver("Ann", "bob", Message(nullptr, 4));
    EXPECT_FALSE(Heard(SoundManager::PlayVoice_IncomingTransmission));
    EXPECT_EQ(Load("bob"), "m1m2??");
    // One request was refused and one succeeded; the last load came from memory.
    EXPECT_EQ(Requests(Opcode::GetMail), 2);
    EXPECT_EQ(Requests(Opcode::GetMailBox), 1);

    // A push for a mailbox that is not in the list makes the client ask for the list again.
    Deliver("Cy", "cy", Message("m9", 9));
    EXPECT_EQ(Requests(Opcode::GetMailBox), 2);
}

TEST_F(Mail, AConversationIsNewUntilReadAndNeverFromABlockedPlayer) {
    UserSettingsManager::SetPlayerBlocked("Bob", true);
    EXPECT_EQ(MailNotificationCache::NewMailCount(), 0);
    // Blocking only hides the conversation. Lifting the block brings it back as new, so it was
    // never marked as read.
    UserSettingsManager::SetPlayerBlocked("Bob", false);
    EXPECT_EQ(MailNotificationCache::NewMailCount(), 1);

    MailManager::MarkAsRead("bob");
    MailManager::MarkAsRead("bob");
    EXPECT_EQ(Requests(Opcode::MailboxMarkRead), 1);

    // The server's list still calls it unread, but the device remembers.
    MailManager::ReloadMailbox();
    Settle();
    // Loading the cache again shows that the viewed time was saved to the file and not just held
    // in memory.
    MailNotificationCache::Load();
    EXPECT_EQ(MailNotificationCache::NewMailCount(), 0);
    Deliver("Bob", "bob", Message("m3", clock.UtcNow().AddMinutes(5)));
    EXPECT_EQ(MailNotificationCache::NewMailCount(), 1);

    // That message is dated after the device's present.
    MailManager::MarkAsRead("bob");
    // A viewed time equal to the device's present would fall five minutes short of this message
    // and leave it new.
    EXPECT_EQ(MailNotificationCache::NewMailCount(), 0);
}

TEST_F(Mail, ThePlayersOwnReplyLeavesTheThreadRead) {
    MailManager::MarkAsRead("bob");
    ASSERT_EQ(MailNotificationCache::NewMailCount(), 0);
    // The reply is later than the time of reading, so by its date alone it would make the thread
    // new again.
    Deliver(ClientManager::Username().value(), "bob", Message("m4", clock.UtcNow().AddMinutes(5)));
    EXPECT_EQ(MailNotificationCache::NewMailCount(), 0);
    EXPECT_EQ(Load("bob").back(), '4');
    Deliver("Bob", "bob", Message("m5", clock.UtcNow().AddMinutes(6)));
    EXPECT_EQ(MailNotificationCache::NewMailCount(), 1);
}

TEST_F(Mail, ADamagedFileOfViewedTimesIsReplaced) {
    // The samples are broken JSON, a value of the wrong type and a negative time. In the second,
    // the good entry for "bob" is dropped along with the bad one.
    for (const char* damaged : {"[", R"({"bob":5,"cy":"soon"})", R"({"bob":-1})"}) {
        FileCache::SaveTempString("MailNotificationCache", damaged);
        MailNotificationCache::Load();
        EXPECT_EQ(FileCache::LoadTempString("MailNotificationCache"), "{}") << damaged;
    }
    MailNotificationCache::SetViewed("bob", DateTime::FromTicks(5));
    // An earlier time must not replace a later one, so the file keeps 5.
    MailNotificationCache::SetViewed("bob", DateTime::FromTicks(4));
    EXPECT_EQ(FileCache::LoadTempString("MailNotificationCache"), R"({"bob":5})");
}

TEST_F(Mail, ADeletedMailboxIsGoneBeforeTheServerAnswers) {
    EventCount reloads(MailManager::OnMailboxReload);
    MailManager::DeleteMailbox(MailManager::SenderToID("Bob").value());
    // There is no Settle before this check, so the mailbox has to be removed on the device without
    // waiting for a reply.
    EXPECT_EQ(MailManager::SenderToID("Bob"), std::nullopt);
    EXPECT_EQ(Requests(Opcode::DeleteMailbox), 1);
    EXPECT_EQ(reloads.Take(), 2);
}

} // namespace
} // namespace Com::Brenmoor::Talvane
