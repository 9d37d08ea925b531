#include "sandbox/world/DemoChat.h"

#include "sandbox/world/ChatSpanish.h"

#include "base/Strings.h"
#include "base/TimeSource.h"
#include "model/social/PlayerProfile.h"
#include "sandbox/world/DemoContent.h"
#include "sandbox/world/World.h"

#include <gtest/gtest.h>

#include <functional>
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
        // The advisor's wording is known in the other language, for the same player, and back again.
        const std::string other = answer->languageCode == "ES" ? "EN" : "ES";
        const std::optional<std::string> translated = KnownTranslation(answer->message, other);
        ASSERT_TRUE(translated);
        EXPECT_TRUE(translated->starts_with("{@Bob} ")) << *translated;
        EXPECT_NE(*translated, answer->message);
        EXPECT_EQ(KnownTranslation(*translated, *answer->languageCode), answer->message);
    }
}

TEST_F(DemoChatTest, EveryRemarkAndReplyIsKnownInSpanishAndBackInEnglish) {
    std::set<std::string> spanish;
    for (const Remark& remark : ResidentsRemarks()) {
        for (const std::string_view english : {remark.text, remark.reply}) {
            if (english.empty()) {
                continue;
            }
            SCOPED_TRACE(english);
            const std::optional<std::string> translated = KnownTranslation(english, "ES");
            ASSERT_TRUE(translated);
            EXPECT_NE(*translated, english);
            // A resident who writes in Spanish says it as the remark has it.
            if (english == remark.text && !remark.spanish.empty()) {
                EXPECT_EQ(*translated, remark.spanish);
            }
            EXPECT_EQ(KnownTranslation(*translated, "en"), english);
            spanish.insert(*translated);
        }
    }
    // Nor does the table hold lines that nobody says any more.
    for (const Rendering& line : SpanishOfRemarks()) {
        EXPECT_TRUE(spanish.contains(std::string(line.spanish))) << line.english;
    }
    EXPECT_EQ(KnownTranslation("Quiet in the Delta today.", "FR"), std::nullopt);
    EXPECT_EQ(KnownTranslation("{@Bob} Nice fleet.", "ES"), std::nullopt);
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

TEST_F(DemoChatTest, NoRemarkSaysOfItsSpeakerWhatTheirAccountOrTimelineContradicts) {
    using Holds = std::function<bool(const Account&, DateTime)>;
    // What a remark may say of the one who makes it: the words that say it, in a remark or in its reply, the voice
    // that a remark saying it carries (none where no resident's records could bear it out), and whether the speaker's
    // records bear it out when they say it.
    const struct Claim {
        const char* what;
        std::vector<std::string_view> words;
        std::vector<std::string_view> replyWords;
        std::optional<Voice> voice;
        Holds holds;
    } claims[] = {
        {"in Bronze Reach, which only the Bronze league enters",
         {"Bronze Reach", "Confín de Bronce", "reached Bronze"},
         {},
         Voice::Bronze,
         [](const Account& speaker, DateTime) { return speaker.station.League() == LeagueClass::Bronze; }},
        {"leaving, so their time of play ends within minutes",
         {"Calling it a night", "Going to bed", "Going offline", "Heading off for the night", "Good night, everyone",
          "Time for a break", "Taking a break", "Signing off", "Logging off", "Away for", "Away tomorrow",
          "Me desconecto", "Me voy a dormir"},
         {},
         Voice::Leaving,
         [](const Account& speaker, DateTime at) {
             return std::ranges::any_of(speaker.timeline.Visits(), [&](const Timeline::Visit& visit) {
                 return visit.from <= at && at < visit.until && (visit.until - at).TotalMinutes() <= 10;
             });
         }},
        {"back after days away", {"week away", "Back from a week", "semana fuera"}, {}, std::nullopt, {}},
        {"in no corporation, as they ask for one",
         {"corporation for miners", "recruiting miners", "Looking for a corporation", "joining a corporation",
          "join a corporation", "into a corporation", "corporación para mineros", "corporación busca"},
         {},
         Voice::Unattached,
         [](const Account& speaker, DateTime) { return !speaker.station.CorporationID(); }},
        {"accepted by their corporation within the day",
         {"Just joined"},
         {},
         Voice::JustJoined,
         [](const Account& speaker, DateTime at) {
             const std::optional<CorpMembership>& member = speaker.station.corporation;
             return speaker.station.IsCorporationAccepted() && member->dateJoined <= at &&
                    (at - member->dateJoined).TotalDays() < 1;
         }},
        {"new to the game",
         {"my first", "My first", "First time", "finished the tutorial", "Primera vez"},
         {},
         std::nullopt,
         {}},
        {"below the top league",
         {"top of my league"},
         {},
         Voice::BelowTop,
         [](const Account& speaker, DateTime) { return speaker.station.League() < LeagueClass::Diamond; }},
        {"of Aurora Vanguard, whose outpost First Light is",
         {"First Light"},
         {"It does. Thank you."},
         Voice::Vanguard,
         [](const Account& speaker, DateTime) {
             return speaker.station.CorporationIDAccepted() == World::HomeCorporation;
         }},
        {"of Lantern Guild, as they speak for it",
         {"Lantern Guild has spare"},
         {"Sorry we were late"},
         Voice::Ally,
         [](const Account& speaker, DateTime) {
             return speaker.station.CorporationIDAccepted() == World::AlliedCorporation;
         }},
        {"with a price on their fleet, as the profile shows",
         {"bounty on me", "bounty on my"},
         {},
         Voice::Bountied,
         [](const Account& speaker, DateTime) { return speaker.station.fleetBounty > 0; }},
    };
    const auto says = [](std::string_view text, const std::vector<std::string_view>& words) {
        return std::ranges::any_of(words, [&](std::string_view word) { return Strings::Contains(text, word); });
    };
    for (const Remark& remark : ResidentsRemarks()) {
        for (const Claim& claim : claims) {
            SCOPED_TRACE(claim.what);
            if (says(remark.text, claim.words) || says(remark.spanish, claim.words)) {
                EXPECT_EQ(std::optional(remark.voice), claim.voice) << remark.text;
            }
            if (says(remark.reply, claim.replyWords)) {
                EXPECT_EQ(std::optional(remark.replyVoice), claim.voice) << remark.reply;
            }
        }
    }

    // A day and a half of chat in worlds made at different times, each with its own past.
    int lines = 0;
    for (int made = 0; made < 6; ++made) {
        time.Advance(TimeSpan::FromHours(5.5));
        World later;
        const World::CodexInUse lentLater{later};
        std::set<std::tuple<std::string, std::string, DateTime>> said;
        for (const std::vector<ChatMessage>* heard : {&later.chat, &later.residentsSaid}) {
            for (const ChatMessage& line : *heard) {
                if (IsResident(line.sender_id)) {
                    said.emplace(line.sender_id, line.message, line.dateAdded);
                }
            }
        }
        for (const auto& [speakerId, message, at] : said) {
            // The voice in which the line was said, where every remark that words it so says it in one.
            std::set<Voice> voices;
            for (const Remark& remark : ResidentsRemarks()) {
                if (remark.text == message || remark.spanish == message) {
                    voices.insert(remark.voice);
                }
                if (remark.reply == message) {
                    voices.insert(remark.replyVoice);
                }
            }
            ++lines;
            const Account& speaker = *later.FindAccount(speakerId);
            for (const Claim& claim : claims) {
                if (voices.size() == 1 && claim.voice == *voices.begin()) {
                    EXPECT_TRUE(claim.holds(speaker, at))
                        << "world " << made << ": " << speakerId << " is not " << claim.what << ": " << message;
                }
            }
        }
    }
    EXPECT_GT(lines, 6 * 60);
}

} // namespace Com::Brenmoor::Talvane::Sandbox
