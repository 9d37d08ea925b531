#include "sandbox/world/DemoChat.h"

#include "base/Strings.h"
#include "base/TimeSource.h"
#include "model/social/PlayerProfile.h"
#include "sandbox/world/DemoContent.h"
#include "sandbox/world/World.h"

#include <gtest/gtest.h>

#include <map>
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
        EXPECT_TRUE(speaker.timeline.IsAvailable(line.dateAdded)) << line.sender_id << " was not at hand then";
        const PlayerStatus::OnlineStatus& status = speaker.status.onlineStatus.value();
        EXPECT_TRUE(status.online || line.dateAdded <= status.lastSeen) << line.sender_id << " had left";
        hours.insert(static_cast<int>((now - line.dateAdded).TotalHours()));
        seconds.insert(line.dateAdded.Second());
        channels.insert(line.channel_id);
    }
    EXPECT_TRUE(std::ranges::is_sorted(world.chat, {}, &ChatMessage::dateAdded)) << "oldest first";
    std::map<std::string, std::vector<std::string>> heard;
    for (const ChatMessage& line : world.chat) {
        std::vector<std::string>& before = heard[line.channel_id];
        const auto recent = before.end() - std::min<std::ptrdiff_t>(std::ssize(before), 12);
        EXPECT_EQ(std::find(recent, before.end(), line.message), before.end())
            << line.channel_id << " heard again: " << line.message;
        before.push_back(line.message);
    }
    for (const auto& [channel, lines] : heard) {
        EXPECT_LE(lines.size(), LinesKeptPerChannel) << channel << " keeps no more than a client";
    }
    // Not bunched at one time, nor at the same seconds of every minute.
    EXPECT_GE(hours.size(), 15);
    EXPECT_GE(seconds.size(), 15);
    EXPECT_EQ(channels.size(), 4) << "the galaxy's, the new players', the corporation's and the group's";
}

TEST_F(DemoChatTest, TwoWorldsMadeAtDifferentTimesHaveEachAPastOfTheirOwn) {
    const auto past = [](const World& made) {
        std::vector<std::string> lines;
        for (const ChatMessage& line : made.chat) {
            lines.push_back(line.sender_id + ": " + line.message);
        }
        return lines;
    };
    time.Advance(TimeSpan::FromHours(7));
    World later;
    const World::CodexInUse lentLater{later};
    EXPECT_NE(past(later), past(world));
    // Nor is it the same talk in another order.
    std::vector<std::string> first = past(world);
    std::vector<std::string> second = past(later);
    std::ranges::sort(first);
    std::ranges::sort(second);
    EXPECT_NE(first, second);
}

TEST_F(DemoChatTest, TheAdvisorAnswersWhatAQuestionAsksOfItsTopicInTheLanguageOfTheQuestion) {
    const struct {
        const char* question;
        const char* languageCode;
        const char* answered;
        const char* answerLanguage;
    } cases[] = {
        // What a thing is for.
        {"what should I do with my pyrite?", "EN", "Pyrite goes into module upgrades", "EN"},
        {"I have lots of ore, what should I do with it?", "EN", "Ore pays for nearly everything: upgrading", "EN"},
        {"What is helium-3 for?", "EN", "Helium-3 pays for research in the research lab", "EN"},
        {"How do I use chips?", "EN", "buy ore, pyrite and helium-3 with them", "EN"},
        {"WHAT CAN I SPEND CREDITS ON", "EN", "Credits speed up upgrades, builds and repairs, and buy", "EN"},
        {"¿Para qué sirve la pirita?", "es", "La pirita va a las mejoras de módulos", "ES"},
        {"para que sirve el helio", "ES", "El helio-3 paga la investigación en el laboratorio", "ES"},
        // How to get it.
        {"Where do I get pyrite?", "EN", "pyrite missions", "EN"},
        {"how can I find more Helium", "EN", "helium missions", "EN"},
        {"How do I earn chips?", "EN", "Sell ore, pyrite or helium-3 on the market for chips", "EN"},
        {"how do I use drones to get ore?", "EN", "Send drones from the drone bay", "EN"},
        {"¿Dónde consigo pirita?", "es", "las misiones de pirita de la bahía de drones", "ES"},
        {"¿Cómo gano fichas?", "es", "Vende mineral, pirita o helio-3 en el mercado", "ES"},
        // Spanish words sent from a client shown in English are answered in Spanish.
        {"¿Cómo consigo más naves?", "EN", "Construye naves en el astillero", "ES"},
        {"donde consigo mas mineral", "EN", "Envía drones desde la bahía de drones", "ES"},
        // How to trade it.
        {"Where can I sell my ore?", "EN", "buys and sells ore for chips", "EN"},
        {"can i buy pyrite somewhere", "EN", "buys and sells pyrite for chips", "EN"},
        {"Pyrite\u2019s price today?", "EN", "buys and sells pyrite for chips", "EN"},
        {"Can I sell credits?", "EN", "Credits aren't traded on the market", "EN"},
        {"¿Dónde vendo mineral?", "es", "compra y vende mineral por fichas", "ES"},
        {"¿Puedo vender créditos?", "es", "Los créditos no se comercian en el mercado", "ES"},
        // Topics with one answer, greetings, and what the advisor knows nothing of.
        {"Which corporation should I join?", "EN", "Open Corp", "EN"},
        {"¿A qué corporación me uno?", "es", "Abre Corp. en el menú", "ES"},
        {"hola", "EN", "¡Hola! Pregunta por flotas", "ES"},
        {"Who won the sector cup last season?", "EN", "the market", "EN"},
        {"¿Quién ganó la copa del sector?", "es", "el mercado", "ES"},
        // Another language than these two is answered in English.
        {"What is pyrite for?", "FR", "Pyrite goes into module upgrades", "EN"},
    };
    Account& asker = world.CreateAccount("Bob", AccountKind::NewPlayer);
    for (const auto& [question, languageCode, answered, answerLanguage] : cases) {
        SCOPED_TRACE(question);
        const std::optional<ChatMessage> answer = AdvisorsAnswer(world, {.sender_id = asker.Id(),
                                                                         .dateAdded = DateTime::UtcNow(),
                                                                         .channel_id = "_global_new",
                                                                         .message = question,
                                                                         .languageCode = languageCode});
        ASSERT_TRUE(answer);
        EXPECT_TRUE(answer->message.starts_with("{@Bob} ")) << answer->message;
        EXPECT_TRUE(Strings::Contains(answer->message, answered)) << answer->message;
        EXPECT_EQ(answer->languageCode, answerLanguage);
    }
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
