/*
 * Checks the talk that residents make in the demo world: who says what, in which channel, when,
 * and whether the speaker's account and timeline bear it out. Most tests make further worlds at
 * later times by advancing a manual clock, then walk their chat and residentsSaid lists and match
 * each line back to the remarks it may come from. Remarks carry voices, which are sets of bits,
 * and a voice is what ties a sentence to a condition on its speaker. The long claims test works in
 * two steps, from words to voices and from voices to records, so a new remark has to satisfy both.
 * Other tests cover the advisor's answers, the Spanish renderings and the rules of entry to
 * channels.
 */
#include "sandbox/world/DemoChat.h"

#include "sandbox/world/ChatSpanish.h"

#include "base/Random.h"
#include "base/Strings.h"
#include "base/TimeSource.h"
#include "model/social/PlayerProfile.h"
#include "sandbox/world/DemoContent.h"
#include "sandbox/world/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <iterator>
#include <map>
#include <set>

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

// Members are built in the order they are declared and destroyed in reverse. The clock therefore
// stands before the world is made, and lent, which is built from the world, is gone before the
// world is. Tests that make a world of their own pair it with a CodexInUse in the same way.
class DemoChatTest : public testing::Test {
protected:
    ManualTimeSource time;
    World world;
    const World::CodexInUse lent{world};
};

} // namespace

// Walks the past of the fixture's world line by line against its speaker's account, then looks at
// the whole for order, repeats and spread. The checks on the speaker come first because an unknown
// sender would leave no account to compare with.
TEST_F(DemoChatTest, ThePastIsSaidByTheRostersCommandersWhereTheyMayBeBeforeTheyLeftAndSpreadOverTheDay) {
    const DateTime now = DateTime::UtcNow();
    ASSERT_GT(world.chat.size(), 20);
    std::set<int> hours;
    std::set<int> seconds;
    std::set<std::string> channels;
    for (const ChatMessage& line : world.chat) {
        SCOPED_TRACE(line.message);
        // An assertion that ends the test, since the next step dereferences the account found for
        // this sender.
        ASSERT_TRUE(IsResident(line.sender_id)) << line.sender_id;
        const Account& speaker = *world.FindAccount(line.sender_id);
        EXPECT_TRUE(CanBeIn(speaker, line.channel_id)) << line.sender_id << " in " << line.channel_id;
        EXPECT_EQ(line.moderationLevel, speaker.station.moderationLevel) << "the role is the speaker's own";
        EXPECT_EQ(line.corporation_id, speaker.station.CorporationIDAccepted());
        EXPECT_LE(line.dateAdded, now);
        EXPECT_GT(line.dateAdded, speaker.station.dateAdded);
        EXPECT_TRUE(speaker.timeline.IsAvailable(line.dateAdded)) << line.sender_id << " was not at hand then";
        const PlayerStatus::OnlineStatus& status = speaker.status.onlineStatus.value();
        // Someone who is online has no time of leaving to respect. For anyone else the line must
        // not be later than when they were last seen.
        EXPECT_TRUE(status.online || line.dateAdded <= status.lastSeen) << line.sender_id << " had left";
        // Whole hours before now, cut off rather than rounded: a line said 90 minutes ago counts
        // under 1. The set keeps distinct values, so its size tells how widely the lines are
        // spread.
        hours.insert(static_cast<int>((now - line.dateAdded).TotalHours()));
        seconds.insert(line.dateAdded.Second());
        channels.insert(line.channel_id);
    }
    EXPECT_TRUE(std::ranges::is_sorted(world.chat, {}, &ChatMessage::dateAdded)) << "oldest first";
    std::map<std::string, std::vector<std::string>> heard;
    for (const ChatMessage& line : world.chat) {
        std::vector<std::string>& before = heard[line.channel_id];
        // Start of the last twelve lines heard in this channel, or of all of them while there are
        // fewer. With 5 lines before, min(5, 12) steps back to the beginning; with 20, the search
        // starts at index 8. The step never goes past the beginning, which would be undefined.
        const auto recent = before.end() - std::min<std::ptrdiff_t>(std::ssize(before), 12);
        EXPECT_EQ(std::find(recent, before.end(), line.message), before.end())
            << line.channel_id << " heard again: " << line.message;
        // Added after the search, or the line would find itself and be reported as a repeat.
        before.push_back(line.message);
    }
    for (const auto& [channel, lines] : heard) {
        EXPECT_LE(lines.size(), LinesKeptPerChannel) << channel << " keeps no more than a client";
    }
    // Not bunched at one time, nor at the same seconds of every minute.
    EXPECT_GE(hours.size(), 15);
    // Lines laid at regular intervals would share a few values of the second, so fifteen distinct
    // ones show that the times are irregular.
    EXPECT_GE(seconds.size(), 15);
    EXPECT_EQ(channels.size(), 4) << "the galaxy's, the new players', the corporation's and the group's";
}

// Two rules over six worlds: no text appears twice in a channel of the past, and a line that
// concerns the speaker's own corporation is said in that corporation's voice. The second rule also
// looks at the other half of an exchange, because an answer can be about a corporation without
// naming it.
TEST_F(DemoChatTest, NoChannelShowsALineTwiceAndNoMemberSpeaksOfTheirOwnCorporationAsOfAnothers) {
    // The corporations' names and the short names they go by.
    const std::map<std::string, std::string> shortNames = {
        {"Aurora Vanguard", "Vanguard"}, {"Lantern Guild", "Guild"}, {"Iron Meridian", "Meridian"},
        {"Quiet Drift", "Drift"},        {"Hex Cartel", "Cartel"},
    };
    // The voices in which a member may name their own corporation: they speak for it.
    const std::map<std::string, Voice> ownVoices = {{World::HomeCorporation, Voice::Vanguard},
                                                    {World::AlliedCorporation, Voice::Ally}};
    for (int made = 0; made < 6; ++made) {
        // Steps of five and a half hours do not divide a day, so the six worlds begin at different
        // times of day. The day of talk played further down adds 24 hours and leaves that pattern
        // as it is.
        time.Advance(TimeSpan::FromHours(5.5));
        World later;
        const World::CodexInUse lentLater{later};
        std::map<std::string, std::set<std::string>> shown;
        for (const ChatMessage& line : later.chat) {
            // insert reports false in second when the text is already in the channel's set. This
            // is stricter than a window of recent lines: the whole past that the world shows
            // counts.
            EXPECT_TRUE(shown[line.channel_id].insert(line.message).second)
                << line.channel_id << " shows twice: " << line.message;
        }
        // And what they say over the next day, in the galaxy's channel, where every corporation's members talk.
        // The world keeps only the last day of what was said, so the past is kept aside before the day goes by.
        std::vector<ChatMessage> spoken = later.residentsSaid;
        // A fixed seed for each world, from 1 to 6, keeps a failure repeatable while the worlds
        // still draw different talk.
        Random random(static_cast<std::uint64_t>(made) + 1);
        // 48 steps of 30 minutes make the day. The clock moves before residents are asked to talk,
        // so each batch belongs to a new moment.
        for (int step = 0; step < 48; ++step) {
            time.Advance(TimeSpan::FromMinutes(30));
            std::ranges::move(ResidentsTalk(later, ChatMessage::GLOBAL_ALL_CHANNEL, random),
                              std::back_inserter(spoken));
        }
        for (const std::vector<ChatMessage>* heard : {&later.chat, &spoken}) {
            for (const ChatMessage& line : *heard) {
                const Account* speaker = later.FindAccount(line.sender_id);
                // Passes over lines that say nothing about membership: those of non-residents, of
                // speakers without an accepted corporation, and those said before the speaker
                // joined. The order of the tests matters, as the account must be found before its
                // station is read, and the corporation accepted before its joining date is.
                if (!IsResident(line.sender_id) || !speaker || !speaker->station.CorporationIDAccepted() ||
                    speaker->station.corporation->dateJoined > line.dateAdded) {
                    continue;
                }
                const std::string own = *speaker->station.CorporationIDAccepted();
                const auto shortName = shortNames.find(own);
                // Corporations missing from the table of short names cannot be recognised in a
                // text, so their members are not judged here.
                if (shortName == shortNames.end()) {
                    continue;
                }
                // What the line speaks of: its words, for a reply those of the remark that it answers, and for a
                // remark those of the reply that it asks for.
                const auto namesOwn = [&](std::string_view text) { return Strings::Contains(text, shortName->second); };
                // Looks for the other half of the exchange. If a remark names the Guild and a
                // member of Lantern Guild gives its reply, that reply counts as talk of their own
                // corporation even when its own words leave the name out. The reverse holds for a
                // remark whose reply names it.
                const bool talksOfOwn = std::ranges::any_of(ResidentsRemarks(), [&](const Remark& remark) {
                    const bool answers =
                        remark.reply == line.message && (namesOwn(remark.text) || namesOwn(remark.spanish));
                    const bool asks =
                        (remark.text == line.message || remark.spanish == line.message) && namesOwn(remark.reply);
                    return answers || asks;
                });
                // Neither the line nor its counterpart mentions the corporation, so there is
                // nothing to hold the speaker to.
                if (!namesOwn(line.message) && !talksOfOwn) {
                    continue;
                }
                // Said in their corporation's voice, as a remark or a reply.
                const auto voice = ownVoices.find(own);
                // A corporation without an entry in ownVoices makes this false at once. For a
                // member of Hex Cartel, for instance, any line about the Cartel fails, since no
                // voice lets them speak for it. For the other two, some remark with this wording
                // has to carry the voice, on the side where the wording stands: its own voice for
                // the text, replyVoice for the reply.
                const bool forIt =
                    voice != ownVoices.end() && std::ranges::any_of(ResidentsRemarks(), [&](const Remark& remark) {
                        return ((remark.text == line.message || remark.spanish == line.message) &&
                                Tells(remark.voice, voice->second)) ||
                               (remark.reply == line.message && Tells(remark.replyVoice, voice->second));
                    });
                EXPECT_TRUE(forIt) << line.sender_id << " of " << own << ": " << line.message;
            }
        }
    }
}

// Gathers a world's past and a further day of talk into one ordered set, then goes through it
// remembering when each speaker last told each channel of each moment. Two tellings closer
// together than three hours fail.
TEST_F(DemoChatTest, NobodyTellsAChannelOfOneMomentOfTheirsTwiceInAFewHours) {
    // What holds of a speaker only for a while, which once told needs no telling again.
    constexpr Voice Moments[] = {Voice::Leaving, Voice::BackLater,      Voice::GoingToBed, Voice::JustBack,
                                 Voice::InYard,  Voice::BackFromMining, Voice::Bountied};
    // Finds the moments a line tells of by looking up the remarks with that text in English or
    // Spanish. Replies are not looked at, so a line that exists only as a reply yields nothing.
    const auto momentsOf = [&](std::string_view message) {
        std::vector<Voice> told;
        for (const Remark& remark : ResidentsRemarks()) {
            if (remark.text == message || remark.spanish == message) {
                std::ranges::copy_if(Moments, std::back_inserter(told),
                                     [&](Voice moment) { return Tells(remark.voice, moment); });
                // Every way of saying that one goes tells of one moment.
                for (Voice& moment : told) {
                    // Folded together so that "back later" followed by "going to bed" counts as
                    // the same news told twice. Without this they would be kept under separate
                    // keys and would not be compared.
                    if (moment == Voice::BackLater || moment == Voice::GoingToBed) {
                        moment = Voice::Leaving;
                    }
                }
            }
        }
        return told;
    };
    for (int made = 0; made < 12; ++made) {
        time.Advance(TimeSpan::FromHours(5.5));
        World later;
        const World::CodexInUse lentLater{later};
        // The order of the fields carries the test. Sorting by channel, then speaker, then time
        // puts one speaker's lines in a channel in the order they were said, which the later
        // comparison needs. Being a set, it also holds a line once when both lists contain it; a
        // second copy would look like a repeat after zero hours.
        std::set<std::tuple<std::string, std::string, DateTime, std::string>> said;
        const auto hear = [&](const std::vector<ChatMessage>& lines) {
            for (const ChatMessage& line : lines) {
                said.emplace(line.channel_id, line.sender_id, line.dateAdded, line.message);
            }
        };
        hear(later.chat);
        hear(later.residentsSaid);
        // And a day of talk in the corporation's channel, a line every quarter of an hour.
        Random random(static_cast<std::uint64_t>(made) + 1);
        // Spelled as the channel's prefix followed by the corporation's name, the same form as in
        // the cases of the channel test below.
        const std::string channel = "_corporation_" + std::string(World::HomeCorporation);
        for (int step = 0; step < 96; ++step) {
            // 96 steps of 15 minutes are one day, twice as dense as the talk in the previous test,
            // to give repeats more chances to appear.
            time.Advance(TimeSpan::FromMinutes(15));
            hear(ResidentsTalk(later, channel, random));
        }
        // The last time each speaker told each channel of each moment.
        std::map<std::tuple<std::string, std::string, Voice>, std::pair<DateTime, std::string>> told;
        for (const auto& [channel, speaker, at, message] : said) {
            for (Voice moment : momentsOf(message)) {
                const auto before = told.find({channel, speaker, moment});
                if (before != told.end()) {
                    // Times come in ascending order within a channel and speaker, so the
                    // difference is not negative. A moment told at 10:00 may be told again from
                    // 13:00 on.
                    EXPECT_GE((at - before->second.first).TotalHours(), 3)
                        << speaker << " in " << channel << ": \"" << before->second.second << "\" then \"" << message
                        << "\"";
                }
                // Replaced after each telling, so the next one is measured from the latest and not
                // from the first.
                told[{channel, speaker, moment}] = {at, message};
            }
        }
    }
}

// Compares the fixture's past with that of a world made seven hours later, first as sequences and
// then as sorted lists.
TEST_F(DemoChatTest, TwoWorldsMadeAtDifferentTimesHaveEachAPastOfTheirOwn) {
    // Leaves the times out on purpose. They differ between the two worlds anyway, and with them in
    // the lines the comparison would pass even if the talk were identical.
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
    // Sorting removes the order and keeps the number of times each line occurs. Two pasts that
    // were mere reshufflings of one another would become equal here and fail.
    std::vector<std::string> second = past(later);
    std::ranges::sort(first);
    std::ranges::sort(second);
    EXPECT_NE(first, second);
}

// Each case is a question with the language its client reports, a fragment the answer must
// contain, and the language it must come in. The two languages may differ: Spanish words from an
// English client are answered in Spanish, while a French client gets English. Codes are given in
// both cases, but the answer's code is expected in capitals.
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
    // The name matters, since answers are expected to open with an address to this player.
    Account& asker = world.CreateAccount("Bob", AccountKind::NewPlayer);
    for (const auto& [question, languageCode, answered, answerLanguage] : cases) {
        SCOPED_TRACE(question);
        const std::optional<ChatMessage> answer = AdvisorsAnswer(world, {.sender_id = asker.Id(),
                                                                         .dateAdded = DateTime::UtcNow(),
                                                                         .channel_id = "_global_new",
                                                                         .message = question,
                                                                         .languageCode = languageCode});
        // Ends the test when no answer comes, because everything after it reads the answer. The
        // trace above names the question that was being asked.
        ASSERT_TRUE(answer);
        EXPECT_TRUE(answer->message.starts_with("{@Bob} ")) << answer->message;
        // Just a fragment is compared, so the rest of an answer can be reworded without touching
        // the table.
        EXPECT_TRUE(Strings::Contains(answer->message, answered)) << answer->message;
        EXPECT_EQ(answer->languageCode, answerLanguage);
        // The advisor's wording is known in the other language, for the same player, and back again.
        const std::string other = answer->languageCode == "ES" ? "EN" : "ES";
        // Translation has to work on the finished message, address included, and not merely on the
        // bare sentence in a table.
        const std::optional<std::string> translated = KnownTranslation(answer->message, other);
        ASSERT_TRUE(translated);
        EXPECT_TRUE(translated->starts_with("{@Bob} ")) << *translated;
        EXPECT_NE(*translated, answer->message);
        // Going back must give the very same text, so no two answers met here may share a
        // rendering in the other language.
        EXPECT_EQ(KnownTranslation(*translated, *answer->languageCode), answer->message);
    }
}

// Goes through both sides of each remark and demands a Spanish rendering that leads back to the
// same English. A new remark therefore needs its entry in the table, and a removed one must take
// its entry with it.
TEST_F(DemoChatTest, EveryRemarkAndReplyIsKnownInSpanishAndBackInEnglish) {
    std::set<std::string> spanish;
    for (const Remark& remark : ResidentsRemarks()) {
        for (const std::string_view english : {remark.text, remark.reply}) {
            // An empty reply means that the remark asks for none, so there is nothing to
            // translate.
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
            // Lower case here and capitals above, so the language code is accepted in either. The
            // way back also fails if two English lines share one Spanish rendering, since it can
            // return just one of them.
            EXPECT_EQ(KnownTranslation(*translated, "en"), english);
            // The world's outposts keep the names it gives them, in either language.
            for (const std::string_view outpost : {"The Anvil", "First Light", "Lamplight"}) {
                // Place names are expected to stay as they are in the Spanish text. They would
                // otherwise no longer match the names that the world uses.
                if (Strings::Contains(english, outpost)) {
                    EXPECT_TRUE(Strings::Contains(*translated, outpost)) << *translated;
                }
            }
            // Collected for the check after the loop, which compares the table against what the
            // remarks really use.
            spanish.insert(*translated);
        }
    }
    // Nor does the table hold lines that nobody says any more.
    for (const Rendering& line : SpanishOfRemarks()) {
        // The reverse of the loop above. A rendering whose remark or reply was reworded or dropped
        // is not in the set and is reported by its English text.
        EXPECT_TRUE(spanish.contains(std::string(line.spanish))) << line.english;
    }
    EXPECT_EQ(KnownTranslation("Quiet in the Delta today.", "FR"), std::nullopt);
    // A leading address is not simply skipped for whatever follows it: this line stays unknown,
    // although the advisor's addressed answers are translated.
    EXPECT_EQ(KnownTranslation("{@Bob} Nice fleet.", "ES"), std::nullopt);
}

// Counts roles through the profiles and not on the stations, so a role that was set on a station
// but lost on the way into the profile is noticed.
TEST_F(DemoChatTest, TheRolesOfTheRosterAreOnTheStationsSoTheProfilesCarryThem) {
    std::map<ModerationLevel, int> roles;
    for (const Account& account : world.accounts) {
        // A role not met before starts from zero in the map, which also makes the lookups below
        // give 0, and fail, when nobody holds the role.
        ++roles[PlayerProfile::From(account.station).moderationLevel];
    }
    EXPECT_EQ(roles[ModerationLevel::Moderator], 1);
    EXPECT_EQ(roles[ModerationLevel::PowerUser], 1);
    EXPECT_EQ(world.FindAccount("Nim")->station.moderationLevel, ModerationLevel::Moderator);
}

// A table of account, channel and expected answer. It sets a newcomer and a veteran against two
// residents, and includes the refusals: another corporation's channel, the alert channel, and a
// corporation prefix with no name after it, which stays closed even to a member.
TEST_F(DemoChatTest, ChannelsAreOpenToThoseWhoMayBeInThem) {
    Account& veteran = world.CreateAccount("Ann", AccountKind::Veteran);
    Account& novice = world.CreateAccount("Bob", AccountKind::NewPlayer);
    const Account& diamond = *world.FindAccount("Ysolde");
    const Account& enemy = *world.FindAccount("Varga");
    const struct {
        // Held by reference, so the cases look at the world's accounts themselves and not at
        // copies of them.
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
    // Raised so that the league alone would no longer explain why the channel is open. Ysolde is
    // refused there in the table above, which makes this an exception for advisors.
    advisor.station.score = 15'000;
    EXPECT_TRUE(CanBeIn(advisor, "_global_new")) << "an advisor is there whatever the league";
}

namespace {

/// The hour on the commander's own clock at that time.
double LocalHour(const Account& commander, DateTime at) {
    // The zone is an offset in hours added before the date is dropped. At 22:30 with a zone of +3
    // the result is 1.5, an hour of the next local day, and the fraction carries the minutes.
    return at.AddHours(commander.timeline.Stands().zone).TimeOfDay().TotalHours();
}

/// Whether that hour lies in [from, until), which may run past midnight.
bool HourIn(double hour, double from, double until) {
    // When from is the larger, the range wraps round midnight and either end suffices. For 21 to
    // 5, an hour of 23 passes the first test and 3 passes the second, while 12 passes neither. An
    // end of 24 needs no wrapping, as in 17 to 24.
    return from < until ? from <= hour && hour < until : hour >= from || hour < until;
}

/// The next moment after that time at which the commander's own clock shows that hour.
DateTime NextLocal(const Account& commander, DateTime at, double hour) {
    const double now = LocalHour(commander, at);
    // Still ahead today, or else tomorrow. At 20 on the local clock, 4 is 4 + 24 - 20 = 8 hours
    // away. An hour equal to the present one gives a full 24, so the result is always later than
    // the time passed in.
    return at.AddHours(hour > now ? hour - now : hour + 24 - now);
}

// Holds during the last ten minutes of a visit that is still running. The end itself no longer
// belongs to the visit, so someone whose visit has just ended is not leaving but gone.
bool IsLeaving(const Account& speaker, DateTime at) {
    return std::ranges::any_of(speaker.timeline.Visits(), [&](const Timeline::Visit& visit) {
        return visit.from <= at && at < visit.until && (visit.until - at).TotalMinutes() <= 10;
    });
}

/// Whether a remark in that voice tells any of those.
bool TellsAny(Voice voice, const std::vector<Voice>& voices) {
    // False for an empty list. The claims below depend on that: one without voices is borne out by
    // no remark at all.
    return std::ranges::any_of(voices, [&](Voice one) { return Tells(voice, one); });
}

bool IsMemberOf(const Account& speaker, std::string_view corporation, DateTime at) {
    // The comparison of the accepted corporation also guards the joining date, which is read just
    // when there is a corporation. A line said before that date does not count as a member's.
    return speaker.station.CorporationIDAccepted() == corporation && speaker.station.corporation->dateJoined <= at;
}

} // namespace

// Works in two steps. The first takes the words of each remark and reply and demands a voice that
// stands for what they say. The second takes lines really said in several worlds, finds the voice
// of each, and asks the speaker's records whether the claim behind that voice held at that moment.
// To add a remark with a new kind of claim, give it a voice or extend a list here, or it will pass
// without being judged.
TEST_F(DemoChatTest, NoRemarkSaysOfItsSpeakerWhatTheirAccountOrTimelineContradicts) {
    using Holds = std::function<bool(const Account&, DateTime, const Remark&)>;
    // The world whose chat is judged, for what it tells of everyone.
    const World* judged = &world;
    // Captures the judged pointer by reference, so it follows the world under test when the second
    // step moves on to the next one. With hunt set, only events of the Red Sun type count; an
    // event is running from its start up to but not including its end.
    const auto eventRuns = [&](DateTime at, bool hunt) {
        return std::ranges::any_of(judged->events, [&](const GoalEvent& event) {
            return (!hunt || event.type == GoalEventType::DestroyRedSun) && event.startAt <= at && at < event.endAt;
        });
    };
    // Repairing and rebuilding both keep a fleet in the yard. The booking's end is excluded, so at
    // the minute it ends the fleet is out again.
    const auto inYard = [](const Account& speaker, DateTime at) {
        return std::ranges::any_of(speaker.timeline.Bookings(), [&](const Timeline::Booking& booking) {
            return (booking.whereabouts == Whereabouts::Repairing || booking.whereabouts == Whereabouts::Rebuilding) &&
                   booking.from <= at && at < booking.until;
        });
    };
    // Minutes of play between those times.
    const auto playedWithin = [](const Account& speaker, DateTime from, DateTime until) {
        double minutes = 0;
        for (const Timeline::Visit& visit : speaker.timeline.Visits()) {
            // The longest overlap with a single visit, not the sum over visits. A visit from 10:00
            // to 10:50 and a window from 10:30 to 11:00 give 20 minutes. Visits outside the window
            // come out negative and lose to the starting zero.
            minutes = std::max(minutes, (std::min(visit.until, until) - std::max(visit.from, from)).TotalMinutes());
        }
        return minutes;
    };
    // What a remark may say of the one who makes it: the words that say it, in a remark or in its reply, in English
    // or in Spanish, the voices that a remark saying it may carry (none where no resident's records could bear it
    // out), and whether the speaker's records bear it out when they say it.
    const struct Claim {
        // Completes the failure message after "is not", so it has to read on from there.
        const char* what;
        // Looked for in the English and the Spanish text of a remark, as fragments. A fragment
        // that is too short would catch innocent remarks as well.
        std::vector<std::string_view> words;
        // Kept apart from the words above because a reply is said by somebody else, under
        // replyVoice, and the same phrase can claim something different there.
        std::vector<std::string_view> replyWords;
        // One of these is enough. An empty list bans the words outright, which is how claims that
        // no record can settle are kept out of the remarks.
        std::vector<Voice> voices;
        // Left empty where voices is empty. Calling an empty std::function throws, but it is never
        // reached there, because a claim without voices matches no line in the second step.
        Holds holds;
    } claims[] = {
        {"in Bronze Reach, which only the Bronze league enters",
         {"Bronze Reach", "Confín de Bronce", "reached Bronze"},
         {},
         {Voice::Bronze},
         [](const Account& speaker, DateTime, const Remark&) {
             return speaker.station.League() == LeagueClass::Bronze;
         }},
        {"leaving, so their time of play ends within minutes",
         {"Calling it a night", "Going to bed", "Going offline", "Heading off for the night", "Good night, everyone",
          "Time for a break", "Taking a break", "Signing off", "Logging off", "Away for", "Away tomorrow",
          "Me desconecto", "Me voy a dormir", "Me voy por hoy"},
         {},
         {Voice::Leaving, Voice::BackLater, Voice::GoingToBed},
         [](const Account& speaker, DateTime at, const Remark&) { return IsLeaving(speaker, at); }},
        {"back within a few hours of going",
         {"Back later", "Time for a break", "Taking a break", "Toca descansar"},
         {},
         {Voice::BackLater},
         [](const Account& speaker, DateTime at, const Remark&) {
             const std::vector<Timeline::Visit>& visits = speaker.timeline.Visits();
             // The first visit not yet over at that time, which is the present one for someone who
             // is speaking. Taking the element after it as the next visit relies on the list being
             // in order of time.
             const auto now = std::ranges::find_if(visits, [&](const auto& visit) { return visit.until > at; });
             // Both ends are tested before the next visit is read, so a speaker with no further
             // visit fails instead of running off the list. Leaving at 14:00 and returning at
             // 17:30 is 3.5 hours and passes.
             return now != visits.end() && std::next(now) != visits.end() &&
                    (std::next(now)->from - now->until).TotalHours() <= 4;
         }},
        {"gone for the day, not back before their next morning",
         {"for today", "for the night", "Going to bed", "Calling it a night", "Good night, everyone", "por hoy"},
         {},
         {Voice::GoingToBed},
         [](const Account& speaker, DateTime at, const Remark&) {
             // Five o'clock on their own clock marks the next morning: six hours ahead for someone
             // leaving at 23:00.
             const DateTime morning = NextLocal(speaker, at, 5);
             return IsLeaving(speaker, at) &&
                    std::ranges::none_of(speaker.timeline.Visits(), [&](const Timeline::Visit& visit) {
                        // The visit now ending began earlier and is not counted. A visit that
                        // starts exactly at five is already the next morning's and is allowed.
                        return visit.from > at && visit.from < morning;
                    });
         }},
        {"in the morning of their own day",
         {"Good morning", "Morning,", "Morning!", "Morning.", "Ready for the day", "Buenos días", "in the mornings",
          "por las mañanas"},
         {"Morning!", "Morning.", "Buenos días", "Same routine here"},
         {Voice::Morning},
         [](const Account& speaker, DateTime at, const Remark&) { return HourIn(LocalHour(speaker, at), 5, 12); }},
        {"in the evening of their own day",
         {"Good evening", "evening muster", "reunión de esta tarde"},
         {},
         {Voice::Evening},
         [](const Account& speaker, DateTime at, const Remark&) { return HourIn(LocalHour(speaker, at), 17, 24); }},
        {"at night on their own clock",
         {"Anyone awake", "late escort", "escolta tardía"},
         {"Good night", "Night.", "Sleep well", "Awake", "Buenas noches"},
         {Voice::Night, Voice::GoingToBed},
         [](const Account& speaker, DateTime at, const Remark&) { return HourIn(LocalHour(speaker, at), 21, 5); }},
        {"playing tonight, now or later in their own day",
         {"tonight", "esta noche", "night watch"},
         {"tonight", "esta noche", "night shift", "empty evening", "near side"},
         {Voice::Tonight, Voice::PlaysTonight},
         [](const Account& speaker, DateTime at, const Remark&) {
             // The evening runs from 18 to 4, past midnight. Someone speaking within it is judged
             // from that moment, anyone else from the next 18:00. At 10:00 the window is 18:00 to
             // 04:00 of the next day; at 01:00 it is the three hours that remain.
             const bool now = HourIn(LocalHour(speaker, at), 18, 4);
             const DateTime from = now ? at : NextLocal(speaker, at, 18);
             const DateTime until = NextLocal(speaker, from, 4);
             return std::ranges::any_of(speaker.timeline.Visits(), [&](const Timeline::Visit& visit) {
                 // Two spans overlap when each starts before the other ends, so a visit that began
                 // before the window counts as long as it reaches into it.
                 return visit.from < until && from < visit.until;
             });
         }},
        {"past their night, as they speak of it behind them",
         {"last night", "overnight", "this morning", "long night", "anoche", "esta mañana", "durante la noche"},
         {"last night", "until dawn", "Guilty. Worth it"},
         {Voice::Daytime, Voice::Morning, Voice::PlayedLastNight},
         [](const Account& speaker, DateTime at, const Remark&) { return HourIn(LocalHour(speaker, at), 5, 18); }},
        {"playing last night, between the evening and the small hours",
         {"long night", "noche más larga", "Who else stayed up"},
         {"Guilty. Worth it", "in an hour last night", "until dawn", "en una hora anoche", "hasta el amanecer"},
         {Voice::PlayedLastNight},
         [&](const Account& speaker, DateTime at, const Remark&) {
             // The small hours of today, on their own clock, and the evening before.
             const DateTime smallHours = NextLocal(speaker, at, 4).AddHours(-24);
             // For a line said at 09:00, smallHours is 04:00 of the same day and the window opens
             // at 18:00 the evening before. Touching the window without any time inside gives 0
             // and does not count.
             return playedWithin(speaker, smallHours.AddHours(-10), smallHours) > 0;
         }},
        {"playing this morning, before they speak of it", {"low this morning", "at the low this morning"}, {}, {}, {}},
        {"while an event runs, naming it, its crates, rewards or leaderboard",
         {"this event", "event rewards", "event crate", "from the event", "during the event", "Remember the event",
          "event leaderboard", "este evento", "del evento", "durante el evento"},
         {"Worth it if you start early", "Got one. It runs", "Mostly ore is still", "the next tier", "Doing my part",
          "Let's keep at it", "salty about the leaderboard", "Halfway up the tiers", "crates when it ends"},
         {Voice::EventRuns, Voice::HuntRuns},
         [&](const Account&, DateTime at, const Remark&) { return eventRuns(at, false); }},
        {"while the Red Sun Hunt runs, naming it",
         {"Red Sun Hunt", "Caza de Red Sun", "Red Sun hunters"},
         {"Red Sun Hunt", "Caza de Red Sun", "hunting Red Sun.", "in an hour last night", "Every kill counts",
          "Meet at the Delta gate", "easier with friends"},
         {Voice::HuntRuns},
         [&](const Account&, DateTime at, const Remark&) { return eventRuns(at, true); }},
        {"just come online",
         {"Back online", "De vuelta. ¿Qué"},
         {},
         {Voice::JustBack},
         [](const Account& speaker, DateTime at, const Remark&) {
             return std::ranges::any_of(speaker.timeline.Visits(), [&](const Timeline::Visit& visit) {
                 // The counterpart of leaving: the first ten minutes of the running visit.
                 return visit.from <= at && at < visit.until && (at - visit.from).TotalMinutes() <= 10;
             });
         }},
        {"free for half an hour, playing on with their fleet out of the yard",
         {},
         {"free for half an hour"},
         {Voice::FreeForAWhile},
         [&](const Account& speaker, DateTime at, const Remark&) {
             // A window of 30 minutes can reach 30 only if one visit covers it entirely. The yard
             // is asked about at both ends of that half hour.
             return playedWithin(speaker, at, at.AddMinutes(30)) >= 30 && !inYard(speaker, at) &&
                    !inYard(speaker, at.AddMinutes(30));
         }},
        {"with their fleet repaired, out of the yard",
         {"Repaired and ready", "drones out, fleet repaired", "flota reparada"},
         {"Repaired and ready", "repaired and waiting"},
         {Voice::Repaired},
         [&](const Account& speaker, DateTime at, const Remark&) { return !inYard(speaker, at); }},
        {"flying a ship of the hull they name",
         {"My Avenger", "my Avenger", "Hammerhead of mine", "My Predator", "Mi Vengador"},
         {"my Avenger", "my Predator", "I have one, repaired", "Mine. I'll bring it"},
         {Voice::FliesHull},
         [](const Account& speaker, DateTime, const Remark& remark) {
             // A hull has to be named, as every string starts with the empty one and any ship
             // would then match. The match is by prefix, so a name in a remark also covers hulls
             // whose names go on after it.
             return !remark.hull.empty() && std::ranges::any_of(speaker.station.fleetBay.ships, [&](const auto& ship) {
                 return ship.second->hull.starts_with(remark.hull);
             });
         }},
        {"of counts and possessions that no record of theirs keeps",
         {"hundredth", "three of my ships", "three raids", "fleets of mine", "level five", "twice my score",
          "another Avenger", "my hauler", "in a row and not one win", "upgrade finishes", "upgrade started"},
         {"spare corvette", "Mine is in the yard", "with our Avengers"},
         {},
         {}},
        {"of convoys and haulers, which the galaxy has yet to fly",
         {"convoy", "Convoy", "hauler", "Hauler", "convoyes", "carguero", "Carguero"},
         {"convoy", "hauler", "convoyes", "carguero"},
         {},
         {}},
        {"back after days away", {"week away", "Back from a week", "semana fuera"}, {}, {}, {}},
        {"in no corporation, as they ask for one",
         {"corporation for miners", "recruiting miners", "Looking for a corporation", "joining a corporation",
          "join a corporation", "into a corporation", "corporación para mineros", "corporación busca"},
         {},
         {Voice::Unattached},
         [](const Account& speaker, DateTime, const Remark&) { return !speaker.station.CorporationID(); }},
        {"accepted by their corporation within the day", {"Just joined", "acabo de unir"}, {}, {}, {}},
        {"new to the game", {"my first", "My first", "First time", "finished the tutorial", "Primera vez"}, {}, {}, {}},
        {"near the top of their league", {"top of my league"}, {}, {}, {}},
        {"of Aurora Vanguard, whose outpost First Light is, and was when they said it",
         {"First Light"},
         {"It does. Thank you."},
         {Voice::Vanguard},
         [](const Account& speaker, DateTime at, const Remark&) {
             return IsMemberOf(speaker, World::HomeCorporation, at);
         }},
        {"of Lantern Guild, as they speak for it, and did when they said it",
         {"Lantern Guild has spare"},
         {"Sorry we were late"},
         {Voice::Ally},
         [](const Account& speaker, DateTime at, const Remark&) {
             return IsMemberOf(speaker, World::AlliedCorporation, at);
         }},
        {"with a price on their fleet then, placed before and not yet collected",
         {"bounty on me", "bounty on my"},
         {},
         {Voice::Bountied},
         [&](const Account& speaker, DateTime at, const Remark&) {
             // Adds up the changes made to this commander's bounty until the line was said. The
             // sum stands for what is open at that moment: 900 placed and later a change of -900
             // leaves 0, and the claim fails. Changes after the line are left out, since the
             // speaker could not have known of them.
             int placed = 0;
             for (const BountyChange& change : judged->bountyChanges) {
                 if (change.commander == speaker.Id() && change.at <= at) {
                     placed += change.amount;
                 }
             }
             return placed > 0;
         }},
        {"playing on the next day of their own clock, as they speak of it",
         {"tomorrow"},
         {"Rematch tomorrow", "Yours tomorrow", "See you tomorrow", "Revancha mañana", "Vosotros mañana"},
         {},
         {}},
        {"with their fleet in the yard after a battle",
         {"in the yard for", "Off to the yard", "Repairing after", "Repairing now", "Repairing.", "yard says",
          "en el astillero", "Al astillero"},
         {},
         {Voice::InYard},
         [](const Account& speaker, DateTime at, const Remark&) {
             // Asks for the state at the moment of the line and not for the bookings, so both yard
             // states can be compared directly.
             const Whereabouts now = speaker.timeline.At(at);
             return now == Whereabouts::Repairing || now == Whereabouts::Rebuilding;
         }},
        // A trip under way is booked only once it is over, so nobody can be judged out on one.
        {"out on a mining trip", {"Out on a mining", "Mining helium-3 in", "Minando por"}, {}, {}, {}},
        {"back from a mining trip",
         {"Back from a mining", "full hold", "bodega llena"},
         {},
         {Voice::BackFromMining},
         [](const Account& speaker, DateTime at, const Remark&) {
             return std::ranges::any_of(speaker.timeline.Bookings(), [&](const Timeline::Booking& booking) {
                 // The trip must be over and at most half an hour past. A trip that ended at 12:00
                 // can be spoken of until 12:30.
                 return booking.whereabouts == Whereabouts::Mining && booking.until <= at &&
                        (at - booking.until).TotalMinutes() <= 30;
             });
         }},
        // Claims that nothing in the world dates or places: no voice bears them out.
        {"of a deed of their station's that no record dates",
         {"finished my research", "Finished a research", "research finished", "upgraded my", "Upgraded the",
          "research lab is done", "lab is idle", "My workshop", "built in weeks", "My drones came", "my drones came",
          "my research", "my forge", "my yard", "He mejorado", "Acabo de mejorar", "He terminado la investigación"},
         {"left on mine", "Ask me. Mail's open"},
         {},
         {}},
        {"with their fleet in a region that no record names",
         {"my fleet in the", "Hello from the", "Back from the Delta", "in the Delta clouds", "just jumped me",
          "Got ambushed", "second fleet in"},
         {},
         {},
         {}},
        {"of days further ahead than anyone's times of play are drawn",
         {"next weekend", "every Saturday", "Tuesday", "el martes", "los sábados"},
         {"every Saturday", "Tuesday", "next weekend", "el martes", "los sábados"},
         {},
         {}},
        {"of what others field or lost, counted as fact",
         {"I counted",
          "three fleets",
          "six haulers",
          "lost two fleets",
          "raided one of our",
          "has us in the top",
          "He contado",
          "fleets are everywhere",
          "is all over",
          "wings heading for",
          "beat back a",
          "took The Anvil",
          "took a beating",
          "is massing",
          "picking over",
          "convoy made it",
          "took our convoy",
          "new faces this week",
          "just mining",
          "por todo el Delta",
          "por toda la",
          "Hemos rechazado",
          "ha recuperado",
          "una paliza",
          "se está concentrando",
          "han visto naves",
          "ha llegado a",
          "se han llevado",
          "hay caras nuevas",
          "solo minería",
          "convoys are out",
          "wings moving",
          "outposts all held",
          "Nice work on the",
          "han vuelto a salir",
          "han aguantado",
          "Buen trabajo en el asalto",
          "in the raid",
          "raid went",
          "night of raids",
          "for the raid",
          "en el asalto",
          "de asaltos",
          "para el asalto"},
         {"Worth it for the chips", "por las fichas", "Best one in weeks", "El mejor en semanas", "Three of ours",
          "Three wings", "against the pact, I heard", "Tres escuadrillas", "según he oído"},
         {},
         {}},
        {"of a battle, a base beaten or a change of drones that no record of theirs dates",
         {"Just finished a duel",
          "Lost by a hair",
          "on my own",
          "Finally cleared",
          "Finally beat",
          "switching my drones",
          "Lost a whole fleet",
          "gave me a scare",
          "Just won a fight",
          "Good fight earlier",
          "Acabo de ganar",
          "Acabo de terminar un duelo",
          "He perdido por",
          "yo solo",
          "Por fin he",
          "Paso mis drones",
          "Lost my whole fleet",
          "lose a fleet to",
          "Still won",
          "Good hunting yesterday",
          "He perdido toda",
          "perdido una flota",
          "Aun así ganamos",
          "Buena caza ayer"},
         {"Rematch", "Show-off", "did it cost you", "That was us", "Revancha", "Twice."},
         {},
         {}},
        {"of a sighting in a region, said as fact, that no region's record bears out",
         {"just warped",
          "warped into",
          "warped through",
          "warped in.",
          "just appeared",
          "haulers are back",
          "we scouted is gone",
          "scouts report",
          "acaba de cruzar",
          "acaban de llegar",
          "acaba de traer",
          "Acaba de aparecer",
          "Ha aparecido",
          "spotted on",
          "camping the",
          "vistos en",
          "vuelven a estar",
          "is gathering on",
          "keeps raiding",
          "se está reuniendo",
          "no deja de asaltar",
          "fleets are busy",
          "near the belt again",
          "probing Lamplight",
          "crawling with",
          "sniffing around",
          "tried our lanes last night and",
          "need an escort",
          "leaving Lamplight in",
          "muy activas",
          "husmeando",
          "plagada de",
          "vuelven a tantear",
          "sale de Lamplight en",
          "full of pirates",
          "llena de piratas",
          "circling our",
          "rondando nuestras",
          "rocks are back",
          "han vuelto",
          "follow every battle",
          "siguen cada batalla",
          "salvagers are near",
          "están otra vez cerca"},
         {"Watching it", "Just left", "I'm on the", "Acabo de salir", "Yo estoy en", "Let them crawl", "They saw the",
          "On my way. Hold on", "I'll take one of them", "We'll have two escorts", "Vieron las flotas", "camps it",
          "tiene vigilada"},
         {},
         {}},
        {"of a trend in the market's prices, said as fact where the market keeps the record of them",
         {"up on the market",
          "is dropping",
          "just spiked",
          "at its highest",
          "fell off a cliff",
          "been flat",
          "still rising",
          "back where it was",
          "cheapest I've seen",
          "is cheap.",
          "record price",
          "vuelve a subir",
          "está bajando",
          "se ha disparado.",
          "en su máximo",
          "se ha hundido",
          "lleva plano",
          "Sigue subiendo",
          "donde estaba la semana",
          "precio récord",
          "está barato.",
          "Pyrite is up",
          "Pyrite climbed",
          "ha subido dos veces",
          "está subiendo y",
          "on the market today",
          "already up",
          "at the low",
          "prices move",
          "swing",
          "barato hoy",
          "ya ha subido",
          "en el mínimo",
          "se mueve tanto",
          "Prices move",
          "when they climb",
          "cuando suban",
          "cheapest just",
          "más barata justo",
          "What moves the",
          "Qué mueve el",
          "jumps,",
          "se dispara",
          "while it's cheap",
          "mientras esté barato"},
         {"Pyrite is up",
          "Sold mine",
          "Yo vendí la mía",
          "climbs again",
          "week's graph",
          "Drags it down",
          "before it turns",
          "price is good",
          "vuelva a subir",
          "Lo hunde",
          "buy at the top",
          "lo más alto",
          "everyone is crafting",
          "está fabricando",
          "prices climb",
          "suban los precios",
          "price is up",
          "precio esté alto",
          "buy at the low",
          "lo más bajo",
          "What moves the",
          "Qué mueve el",
          "jumps,",
          "se dispara",
          "while it's cheap",
          "mientras esté barato"},
         {},
         {}},
        {"of a donation or a trip of their own that no record of theirs keeps",
         {"Donated ore", "I donated", "Going mining in", "Heading to Bronze Reach", "He donado", "Me voy a minar",
          "Voy al Confín", "Heading to the", "Off to hunt", "Me voy a la", "Me voy a cazar"},
         {"Sent another", "Sent a little", "He mandado otros", "Mandé un poco"},
         {},
         {}},
        // Said in these voices in so many words that no list of them would be whole: the day of chat judges them.
        {"in the Gold league or above",
         {},
         {},
         {Voice::Seasoned},
         [](const Account& speaker, DateTime, const Remark&) { return speaker.station.League() >= LeagueClass::Gold; }},
        {"in the Bronze or Silver league",
         {},
         {},
         {Voice::Newcomer},
         [](const Account& speaker, DateTime, const Remark&) {
             // Leans on the order of the LeagueClass values, as the Gold claim before it does. A
             // league put in a different place in that enumeration would move between the two.
             return speaker.station.League() <= LeagueClass::Silver;
         }},
    };
    const auto says = [](std::string_view text, const std::vector<std::string_view>& words) {
        return std::ranges::any_of(words, [&](std::string_view word) { return Strings::Contains(text, word); });
    };
    // First step, which needs no world: the texts themselves are held against the claims, so a
    // remark is judged even if nobody happens to say it below.
    for (const Remark& remark : ResidentsRemarks()) {
        for (const Claim& claim : claims) {
            SCOPED_TRACE(claim.what);
            // A remark carries Spanish for its own text but not for its reply, which is why the
            // reply's comes from the table. Without a rendering the empty string is used, in which
            // no word is found.
            const std::string replySpanish = KnownTranslation(remark.reply, "ES").value_or("");
            if (says(remark.text, claim.words) || says(remark.spanish, claim.words)) {
                // Each claim that matches asks for a voice of its own, so a sentence that makes
                // two claims needs a voice that tells both.
                EXPECT_TRUE(TellsAny(remark.voice, claim.voices)) << remark.text;
            }
            // Judged by replyVoice, since the one who replies is not the one who made the remark.
            if (says(remark.reply, claim.replyWords) || says(replySpanish, claim.replyWords)) {
                EXPECT_TRUE(TellsAny(remark.replyVoice, claim.voices)) << remark.reply;
            }
        }
    }

    // A day and a half of chat in worlds made at different times, each with its own past.
    int lines = 0;
    for (int made = 0; made < 6; ++made) {
        time.Advance(TimeSpan::FromHours(5.5));
        World later;
        const World::CodexInUse lentLater{later};
        // Has to move on with each world, because the event and bounty claims read through it. It
        // points to a local of this pass, so nothing may use it once the pass is over.
        judged = &later;
        // A line present in both lists is held once, so it is neither judged nor counted twice.
        std::set<std::tuple<std::string, std::string, DateTime, std::string>> said;
        for (const std::vector<ChatMessage>* heard : {&later.chat, &later.residentsSaid}) {
            for (const ChatMessage& line : *heard) {
                // Other senders follow no remark, and leaving them out is what allows the account
                // to be dereferenced below.
                if (IsResident(line.sender_id)) {
                    said.emplace(line.sender_id, line.message, line.dateAdded, line.channel_id);
                }
            }
        }
        for (const auto& [speakerId, message, at, channel] : said) {
            // The voice in which the line was said, where every remark that words it so says it in one.
            std::set<Voice> voices;
            // Stays null when no remark has this wording. It is dereferenced only where exactly
            // one voice was found, and finding a voice sets it. Claims about a hull read the
            // hull's name from it.
            const Remark* saying = nullptr;
            for (const Remark& remark : ResidentsRemarks()) {
                if (remark.text == message || remark.spanish == message) {
                    // A set, so several remarks with the same wording and the same voice still
                    // count as one.
                    voices.insert(remark.voice);
                    saying = &remark;
                }
                if (remark.reply == message) {
                    voices.insert(remark.replyVoice);
                    saying = &remark;
                }
            }
            ++lines;
            const Account& speaker = *later.FindAccount(speakerId);
            for (const Claim& claim : claims) {
                // Wording shared by remarks of different voices does not tell which one the
                // speaker meant, so such lines are left alone. A voice that combines several is
                // judged by each claim that it touches.
                if (voices.size() == 1 && TellsAny(*voices.begin(), claim.voices)) {
                    EXPECT_TRUE(claim.holds(speaker, at, *saying))
                        << "world " << made << ": " << speakerId << " is not " << claim.what << ": " << message;
                }
            }
            // A member speaks in their corporation's channels only from the day it accepted them.
            if (channel.starts_with(ChatMessage::PREFIX_CORP_CHANNEL) ||
                channel.starts_with(ChatMessage::PREFIX_GROUP_CHANNEL)) {
                // Applies whatever the voice, to the corporation's channels as well as the
                // group's. A speaker in either is expected to have a corporation, whose date is
                // read here without a further test.
                EXPECT_LE(speaker.station.corporation->dateJoined, at)
                    << "world " << made << ": " << speakerId << " in " << channel << " before joining: " << message;
            }
        }
    }
    // Keeps the loop from passing for want of lines: more than 360 in all, or over 60 a world on
    // average.
    EXPECT_GT(lines, 6 * 60);
}

// Splits the voices in use into single bits, gathers the voices heard in twelve pasts, and demands
// that each bit in use be heard at least once. A voice whose condition no resident can meet would
// leave its remarks unsaid forever, and this is where it shows.
TEST_F(DemoChatTest, EveryVoiceThatARemarkIsSaidInIsHeardInTheWorldsPast) {
    // What each voice is used for, and what it was heard in over the pasts of worlds made at different times of day:
    // enough of them that a voice heard only now and then is heard in one.
    std::map<std::uint32_t, std::vector<std::string_view>> usedBy;
    const auto use = [&](Voice voice, std::string_view text) {
        // Takes one bit per turn. bits & (~bits + 1) is the lowest bit that is set, and bits &
        // (bits - 1) clears it: 1100 in binary yields 0100, then 1000, then stops. A voice without
        // bits adds nothing, as it asks nothing of its speaker.
        for (std::uint32_t bits = static_cast<std::uint32_t>(voice); bits != 0; bits &= bits - 1) {
            usedBy[bits & (~bits + 1)].push_back(text);
        }
    };
    for (const Remark& remark : ResidentsRemarks()) {
        use(remark.voice, remark.text);
        // A remark without a reply says nothing in its replyVoice, so that voice is not counted as
        // used.
        if (!remark.reply.empty()) {
            use(remark.replyVoice, remark.reply);
        }
    }
    std::set<std::uint32_t> heard;
    // Twice as many worlds as in the claims test. Twelve steps of 5.5 hours make 66 hours and come
    // to twelve different times of day.
    for (int made = 0; made < 12; ++made) {
        time.Advance(TimeSpan::FromHours(5.5));
        World later;
        const World::CodexInUse lentLater{later};
        for (const std::vector<ChatMessage>* said : {&later.chat, &later.residentsSaid}) {
            for (const ChatMessage& line : *said) {
                for (const Remark& remark : ResidentsRemarks()) {
                    if (line.message == remark.text || line.message == remark.spanish) {
                        // Stores the whole mask as it stands in the remark. It is taken apart only
                        // by the comparison at the end.
                        heard.insert(static_cast<std::uint32_t>(remark.voice));
                    }
                    // Not an alternative to the case above: wording that serves both as a remark
                    // and as a reply counts for both voices.
                    if (line.message == remark.reply) {
                        heard.insert(static_cast<std::uint32_t>(remark.replyVoice));
                    }
                }
            }
        }
    }
    for (const auto& [voice, texts] : usedBy) {
        // One shared bit is enough, so a heard mask of 0101 accounts for 0001 and for 0100.
        const bool isHeard = std::ranges::any_of(heard, [&](std::uint32_t said) { return (said & voice) != 0; });
        EXPECT_TRUE(isHeard) << "nobody is heard in the voice of \"" << texts.front() << "\" (" << texts.size()
                             << " lines)";
    }
}

// Searches the remarks and replies, in English and Spanish, for words of the part of the day.
// Where one is found, the voice must be one that depends on the speaker's clock or times of play,
// unless the sentence is listed as timeless.
TEST_F(DemoChatTest, EveryRemarkThatNamesAPartOfTheDayIsSaidInAVoiceThatChecksIt) {
    // Words of the part of the day, in either language, which say when the speaker or the replier speaks.
    constexpr std::string_view PartOfDay[] = {"morning",     "evening",  "night",     "dawn",       "la mañana",
                                              "las mañanas", "noche",    "la tarde",  "las tardes", "esta tarde",
                                              "anoche",      "amanecer", "madrugada", "buenos días"};
    // A remark needs to tell any one of these, not the one that fits its word. Whether the hour
    // itself is right is left to the claims test.
    const std::vector<Voice> judged = {Voice::Morning,   Voice::Evening,    Voice::Night,
                                       Voice::Tonight,   Voice::Daytime,    Voice::PlaysTonight,
                                       Voice::BackLater, Voice::GoingToBed, Voice::PlayedLastNight};
    // Said of no moment in particular: of what is usual, or of a plan for other nights.
    const std::set<std::string_view> timeless = {
        "Anyone recruiting miners who play late at night?",
        "Word of warning: Red Sun pirates in the Frontier Region hit harder at night.",
        "Minutes at first, hours later. Plan them for the night.",
        "In the evenings, yes. Mornings are calmer.",
        "Good idea. They hit hard at night.",
        "Allies: the pact needs a fleet on the border every night this week.",
        "Our corporation is mustering later, if allies want to join.",
    };
    const auto partOfDay = [&](std::string_view text) {
        std::string lower(text);
        // Lowered so that "Morning" at the start of a sentence matches too. The parameter is an
        // unsigned char because tolower is undefined for negative values, which the bytes of
        // accented letters can be where char is signed.
        std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
        // Looks for fragments, so "night" is also found inside "tonight" and "overnight".
        return std::ranges::any_of(PartOfDay, [&](std::string_view word) { return Strings::Contains(lower, word); });
    };
    for (const Remark& remark : ResidentsRemarks()) {
        const std::optional<std::string> spanish = KnownTranslation(remark.text, "ES");
        // The list of timeless sentences holds English texts, and an entry there excuses the
        // Spanish rendering as well. Rewording such a sentence means changing its entry too, or it
        // is judged again.
        if ((partOfDay(remark.text) || partOfDay(spanish.value_or(""))) && !timeless.contains(remark.text)) {
            EXPECT_TRUE(TellsAny(remark.voice, judged)) << remark.text;
        }
        if (remark.reply.empty()) {
            continue;
        }
        const std::optional<std::string> replySpanish = KnownTranslation(remark.reply, "ES");
        // The same rule for the reply, held against its own voice and excused by its own entry.
        if ((partOfDay(remark.reply) || partOfDay(replySpanish.value_or(""))) && !timeless.contains(remark.reply)) {
            EXPECT_TRUE(TellsAny(remark.replyVoice, judged)) << remark.reply;
        }
    }
}

// Takes one accepted resident of each of the two corporations, sets their joining to two hours
// ago, and asks about a time on either side of it.
TEST_F(DemoChatTest, AMemberSpeaksForTheirCorporationOnlyFromTheMomentItAcceptedThem) {
    const DateTime now = DateTime::UtcNow();
    for (const auto& [corporation, voice] :
         {std::pair{World::HomeCorporation, Voice::Vanguard}, std::pair{World::AlliedCorporation, Voice::Ally}}) {
        SCOPED_TRACE(corporation);
        const auto member = std::ranges::find_if(world.accounts, [&](const Account& account) {
            return IsResident(account.Id()) && account.station.CorporationIDAccepted() == corporation;
        });
        // Comes before the iterator is used, as a roster without such a member would return the
        // end.
        ASSERT_NE(member, world.accounts.end());
        // Changes the account inside the fixture's world, which is why the search runs over the
        // accounts themselves. The world belongs to this one test, so others do not see the new
        // date.
        member->station.corporation->dateJoined = now.AddHours(-2);
        // An hour before joining the voice must be refused, and an hour after it must be allowed.
        // Nothing but the time differs between the two calls, so the joining date alone decides.
        EXPECT_FALSE(Suits(world, *member, voice, now.AddHours(-3)));
        EXPECT_TRUE(Suits(world, *member, voice, now.AddHours(-1)));
    }
}

// For each remark or reply about flying a hull, looks for at least one resident who may enter the
// channel and whose ships fit. Without one, the sentence could never be said.
TEST_F(DemoChatTest, EveryHullThatARemarkNamesIsFlownByAResidentWhoMayBeWhereItIsSaid) {
    // One channel stands for each place. A remark in a place that is missing here makes at()
    // throw, so a new place needs an entry.
    const std::map<Place, const char*> channels = {{Place::Global, "_global_all"},
                                                   {Place::NewPlayers, "_global_new"},
                                                   {Place::Corporation, "_corporation_Aurora Vanguard"},
                                                   {Place::Group, "_group_Northern Pact"}};
    const DateTime now = DateTime::UtcNow();
    for (const Remark& remark : ResidentsRemarks()) {
        // Compares for equality, so it picks the remarks whose voice is FliesHull and nothing
        // besides.
        if (remark.voice != Voice::FliesHull && remark.replyVoice != Voice::FliesHull) {
            continue;
        }
        SCOPED_TRACE(remark.text);
        // Stops before the search, because without a name there is no hull to look for.
        ASSERT_FALSE(remark.hull.empty()) << "names no hull";
        EXPECT_TRUE(std::ranges::any_of(world.accounts,
                                        [&](const Account& account) {
                                            // All three conditions must meet in the same account.
                                            // A resident who flies the hull but may not enter the
                                            // channel does not help, nor does one who may enter
                                            // but flies something else.
                                            return IsResident(account.Id()) &&
                                                   CanBeIn(account, channels.at(remark.place)) &&
                                                   Suits(world, account, Voice::FliesHull, now, remark.hull);
                                        }))
            << "no resident who may speak there flies a " << remark.hull;
    }
}

} // namespace Com::Brenmoor::Talvane::Sandbox
