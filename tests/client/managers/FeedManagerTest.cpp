/*
 * Fills the feed through logins and pushes, then checks which entries the player sees, which badge
 * they light and when they drop out. Entries from a login are merged without a badge, while a
 * pushed one counts for the audience it is addressed to.
 */
#include "client/managers/FeedManager.h"
#include "base/TimeSpan.h"
#include "client/managers/NotificationFlags.h"
#include "model/social/FeedItem.h"
#include "runtime/sound/SoundManager.h"
#include "tests/support/client/ManagerTest.h"

namespace Com::Brenmoor::Talvane {

namespace {

using Feed = ManagerTest;

// The number serves as both the "i" and the "d" value, so a higher number also means a later
// entry.
MessageDictionary Entry(int number, const std::string& audience = "_global") {
    return {
        {"i", std::to_string(number)}, {"m", "News"}, {"t", MessageList{audience}}, {"d", number}, {"c", "iconnews"}};
}

TEST_F(Feed, LoginsMergeQuietlyAndPushesLightTheirAudiencesBadge) {
    sandbox.station.Answer(Opcode::GetFeed, {{"feed", MessageList{Entry(3), Entry(1, "UAnn"), Entry(2, "UBob")}}});
    SignIn();
    DropConnection();
    Connect();
    // The list is fetched twice, but entries 1 and 3 are kept once each, in order, and Bob's is
    // left out.
    ASSERT_EQ(FeedManager::GetPersonalFeed().size(), 2);
    EXPECT_EQ(FeedManager::GetPersonalFeed()[0]->_id, "1");
    EXPECT_EQ(NotificationFlags::FeedPersonalFlag.Count(), 0);

    const MessageDictionary bounty{{"placedBy", "Ann"}, {"placedOn", "Bob"}, {"amount", 1}, {"total", 1}};
    // An entry addressed to the corporation may raise only that badge, and its bounty calls for a
    // voice.
    PushKeys({{"feedItem", Entry(4, std::string("C") + Sandbox::World::HomeCorporation).Add("bp", bounty)}});
    EXPECT_EQ(FeedManager::GetCorporationFeed().size(), 1);
    EXPECT_EQ(NotificationFlags::FeedCorporationFlag.Count(), 1);
    EXPECT_EQ(NotificationFlags::FeedPersonalFlag.Count(), 0);
    EXPECT_TRUE(Heard(SoundManager::PlayVoice_BountyPlaced));

    clock.Advance(TimeSpan::FromDays(93));
    EXPECT_TRUE(FeedManager::GetPersonalFeed().empty());
}

TEST_F(Feed, AFullFeedDropsItsOldestEntryForANewOne) {
    sandbox.station.Answer(Opcode::GetFeed, {{"feed", MessageList::From(std::views::iota(1, 101),
                                                                        [](int number) { return Entry(number); })}});
    SignInAsNewPlayer();
    PushKeys({{"feedItem", Entry(101)}});
    const auto feed = FeedManager::GetPersonalFeed();
    // The login brings entries 1 to 100, so the pushed 101 forces out the first.
    EXPECT_EQ(std::pair(feed.front()->_id, feed.back()->_id), std::pair(std::string("2"), std::string("101")));
}

} // namespace
} // namespace Com::Brenmoor::Talvane
