#include "sandbox/world/DemoChat.h"

#include "base/TimeSource.h"
#include "model/social/PlayerProfile.h"
#include "sandbox/world/DemoContent.h"
#include "sandbox/world/World.h"

#include <gtest/gtest.h>

#include <set>

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

class DemoChatTest : public testing::Test {
protected:
    ManualTimeSource time;
    World world;
    const World::CodexInUse lent{world};
};

} // namespace

TEST_F(DemoChatTest, ThePastIsSaidByTheRostersCommandersWhereTheyMayBeBeforeTheyLeftAndSpreadOverTheDay) {
    const DateTime now = DateTime::UtcNow();
    ASSERT_GT(world.chat.size(), 20);
    std::set<int> hours;
    std::set<int> seconds;
    std::set<std::string> channels;
    for (const ChatMessage& line : world.chat) {
        SCOPED_TRACE(line.message);
        ASSERT_TRUE(IsResident(line.sender_id)) << line.sender_id;
        const Account& speaker = *world.FindAccount(line.sender_id);
        EXPECT_TRUE(CanBeIn(speaker, line.channel_id)) << line.sender_id << " in " << line.channel_id;
        EXPECT_EQ(line.moderationLevel, speaker.station.moderationLevel) << "the role is the speaker's own";
        EXPECT_EQ(line.corporation_id, speaker.station.CorporationIDAccepted());
        EXPECT_LE(line.dateAdded, now);
        EXPECT_GT(line.dateAdded, speaker.station.dateAdded);
        const PlayerStatus::OnlineStatus& status = speaker.status.onlineStatus.value();
        EXPECT_TRUE(status.online || line.dateAdded <= status.lastSeen) << line.sender_id << " had left";
        hours.insert(static_cast<int>((now - line.dateAdded).TotalHours()));
        seconds.insert(line.dateAdded.Second());
        channels.insert(line.channel_id);
    }
    EXPECT_TRUE(std::ranges::is_sorted(world.chat, {}, &ChatMessage::dateAdded)) << "oldest first";
    // Not bunched at one time, nor at the same seconds of every minute.
    EXPECT_GE(hours.size(), 15);
    EXPECT_GE(seconds.size(), 15);
    EXPECT_EQ(channels.size(), 4) << "the galaxy's, the new players', the corporation's and the group's";
}

TEST_F(DemoChatTest, TheRolesOfTheRosterAreOnTheStationsSoTheProfilesCarryThem) {
    std::map<ModerationLevel, int> roles;
    for (const Account& account : world.accounts) {
        ++roles[PlayerProfile::From(account.station).moderationLevel];
    }
    EXPECT_EQ(roles[ModerationLevel::Moderator], 1);
    EXPECT_EQ(roles[ModerationLevel::PowerUser], 1);
    EXPECT_EQ(world.FindAccount("Nim")->station.moderationLevel, ModerationLevel::Moderator);
}

TEST_F(DemoChatTest, ChannelsAreOpenToThoseWhoMayBeInThem) {
    Account& veteran = world.CreateAccount("Ann", AccountKind::Veteran);
    Account& novice = world.CreateAccount("Bob", AccountKind::NewPlayer);
    const Account& diamond = *world.FindAccount("Ysolde");
    const Account& enemy = *world.FindAccount("Varga");
    const struct {
        const Account& account;
        const char* channel;
        bool open;
    } cases[] = {
        {novice, "_global_all", true},
        {novice, "_global_new", true},
        {novice, "_corporation_Aurora Vanguard", false},
        {novice, "_group_Northern Pact", false},
        {veteran, "_corporation_Aurora Vanguard", true},
        {veteran, "_corporation_Lantern Guild", false},
        {veteran, "_group_Northern Pact", true},
        {diamond, "_group_Northern Pact", true},
        {diamond, "_global_new", false},
        {enemy, "_group_Northern Pact", false},
        {veteran, "_alert", false},
        {veteran, "_corporation_", false},
    };
    for (const auto& [account, channel, open] : cases) {
        EXPECT_EQ(CanBeIn(account, channel), open) << account.Id() << " in " << channel;
    }
    Account& advisor = *world.FindAccount("Halloran");
    advisor.station.score = 15'000;
    EXPECT_TRUE(CanBeIn(advisor, "_global_new")) << "an advisor is there whatever the league";
}

} // namespace Com::Brenmoor::Talvane::Sandbox
