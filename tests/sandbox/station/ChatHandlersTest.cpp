/*
 * Runs chat between clients and the sandbox's station and compares what was pushed to a client
 * with what the world's chat holds. The fixture registers an account, authenticates its client,
 * and files the pushed lines by account name, live ones apart from those handed over on joining a
 * channel. A request is followed by Settle before its outcome is read, and Advance moves the
 * sandbox's clock where residents need time to answer or talk. Several tests also edit accounts or
 * the chat directly in the world, which has to happen before the subscription or request that
 * depends on it.
 */
#include "base/Strings.h"
#include "base/Utf8.h"
#include "model/social/ChatMessage.h"
#include "net/client/GameClient.h"
#include "net/client/Opcode.h"
#include "sandbox/world/DemoChat.h"
#include "sandbox/world/DemoContent.h"
#include "support/sandbox/SandboxTest.h"

#include <map>
#include <set>
#include <tuple>

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

// Channel ids as they travel in "channelId". A corporation's or a group's channel is a prefix for
// its kind followed by the name, so the name has to match the demo world's spelling exactly.
constexpr const char* Global = ChatMessage::GLOBAL_ALL_CHANNEL;
constexpr const char* NewPlayers = ChatMessage::GLOBAL_NEW_CHANNEL;
constexpr const char* Vanguard = "_corporation_Aurora Vanguard";
constexpr const char* Pact = "_group_Northern Pact";

// The three maps share the account name as their key. The tests hold references into them while
// more clients sign in, which works because a std::map never moves its elements on insertion; a
// container that does would leave those references dangling.
class ChatHandlersTest : public SandboxTest {
protected:
    /// Signs a client in as a new account, subscribes it to the channels, and keeps the lines pushed to it one by one.
    std::vector<ChatMessage>& SignIn(const std::string& name, AccountKind kind,
                                     const std::vector<std::string>& channels) {
        // Register is given only the name, so the kind has to be in place before it. The setting
        // stays for later registrations until the next SignIn replaces it.
        sandbox.accounts.newAccountKind = kind;
        sandbox.accounts.Register(name);
        GameClient& client = *(clients[name] = &SceneObject::Create(name).Add<GameClient>());
        client.Connect(GameServer::Host, sandbox.station.Port());
        // The connection is given time to come up before Auth is sent over it, and Auth is settled
        // in turn before the first subscription.
        Settle();
        client.Send(ToUnderlying(Opcode::Auth), {{"session_id", sandbox.accounts.OpenSession(name)}});
        Settle();
        std::vector<ChatMessage>& heard = lines[name];
        std::vector<ChatMessage>& told = histories[name];
        // The handler outlives this call, yet captures by reference. That holds only because
        // `heard` and `told` name elements of the fixture's maps; using a true local or a
        // parameter such as `name` in here would leave it dangling. It is added before the
        // subscriptions below, so the history that a channel sends on joining is not missed.
        client.HandleData.Add([&](std::uint8_t opCode, const MessageDictionary& message, const OptionalError&) {
            if (opCode == ToUnderlying(Opcode::ChatMessagePush)) {
                heard.push_back(ChatMessage::Read(message));
            } else if (opCode == ToUnderlying(Opcode::ChatHistoryPush)) {
                // History goes to a list of its own, so a test that looks for a live line in
                // `heard` cannot be satisfied by an old one.
                for (const MessageDictionary& line : message.Required<std::vector<MessageDictionary>>("history")) {
                    told.push_back(ChatMessage::Read(line));
                }
            }
        });
        for (const std::string& channel : channels) {
            Subscribe(name, channel, true);
        }
        return heard;
    }

    // Joins with true and leaves with false. The outcome is not looked at, so a test may ask for a
    // channel that is closed to the player and then check that nothing is heard from it.
    void Subscribe(const std::string& name, const std::string& channel, bool subscribe) {
        clients.at(name)->Send(ToUnderlying(Opcode::Subscription), {{"channelId", channel}, {"subscribe", subscribe}});
        Settle();
    }

    /// Whether the server took the line.
    bool Write(const std::string& name, const std::string& channel, const std::string& text) {
        // Sends with the default language code "EN"; a test that needs another code, or the reason
        // for a refusal, calls RefusalOf itself.
        return !RefusalOf(name, channel, text);
    }

    OptionalError RefusalOf(const std::string& name, const std::string& channel, const std::string& text,
                            const std::string& languageCode = "EN") {
        // Starts as an error and is overwritten by the answer, with an empty value if the line was
        // taken. A server that never answers therefore counts as refusing, and cannot pass for one
        // that agreed.
        OptionalError refusal = RequestError::RequestTimeout;
        clients.at(name)->Send(
            ToUnderlying(Opcode::Chat), {{"channelId", channel}, {"message", text}, {"languageCode", languageCode}},
            [&](std::uint8_t, const MessageDictionary&, const OptionalError& error) { refusal = error; });
        // The callback writes into the local `refusal`, so the answer has to arrive in here,
        // before the function returns.
        Settle();
        return refusal;
    }

    // Compares whole messages, not parts of them, so an answer that merely contains the text does
    // not count.
    static bool Heard(const std::vector<ChatMessage>& heard, std::string_view text) {
        return std::ranges::count(heard, text, &ChatMessage::message) > 0;
    }

    std::map<std::string, GameClient*> clients;
    std::map<std::string, std::vector<ChatMessage>> lines;
    /// The lines that each client was given as it joined its channels.
    std::map<std::string, std::vector<ChatMessage>> histories;
};

} // namespace

TEST_F(ChatHandlersTest, ALineReachesEveryClientThatListensToItsChannelAndNoOther) {
    // Ann and Bob share only the global channel. Bob also asks for the corporation's channel and
    // is left without it, while the new players' channel is his alone, which gives the test one
    // line for each way of being heard or not.
    const std::vector<ChatMessage>& ann = SignIn("Ann", AccountKind::Veteran, {Global, Vanguard});
    // The corporation's channel is not the new player's, and stays closed to him.
    const std::vector<ChatMessage>& bob = SignIn("Bob", AccountKind::NewPlayer, {Global, Vanguard, NewPlayers});

    ASSERT_TRUE(Write("Ann", Global, "Hello, everyone"));
    // The writer is a listener too: her own line comes back to her as a push.
    EXPECT_TRUE(Heard(ann, "Hello, everyone"));
    EXPECT_TRUE(Heard(bob, "Hello, everyone"));

    ASSERT_TRUE(Write("Ann", Vanguard, "Muster at the outpost"));
    EXPECT_TRUE(Heard(ann, "Muster at the outpost"));
    EXPECT_FALSE(Heard(bob, "Muster at the outpost"));

    // Counted just before the refused lines, so that the comparison below shows them absent from
    // the world's record and not merely unheard by the clients.
    const std::size_t said = sandbox.world.chat.size();
    EXPECT_FALSE(Write("Bob", Vanguard, "Let me in"));
    EXPECT_FALSE(Write("Bob", "_corporation_Lantern Guild", "Or here"));
    EXPECT_EQ(sandbox.world.chat.size(), said) << "a refused line is said nowhere";

    // A channel that is left hears no more.
    Subscribe("Bob", Global, false);
    ASSERT_TRUE(Write("Ann", Global, "Anyone still there?"));
    EXPECT_FALSE(Heard(bob, "Anyone still there?"));
    // Leaving one channel leaves the others as they were: Bob still writes and hears here, and
    // Ann, who never joined, does not.
    ASSERT_TRUE(Write("Bob", NewPlayers, "Hello?"));
    EXPECT_FALSE(Heard(ann, "Hello?"));
    EXPECT_TRUE(Heard(bob, "Hello?"));
}

// Asks one question at a time, lets 120 seconds pass, and looks for a line that opens by
// addressing Bob. `answered` is a fragment of the expected reply, so the rest of its wording may
// change freely.
TEST_F(ChatHandlersTest, AnAdvisorAnswersEveryLineInTheNewPlayersChannelWithinTwoMinutesInItsLanguage) {
    const std::vector<ChatMessage>& bob = SignIn("Bob", AccountKind::NewPlayer, {NewPlayers});
    const struct {
        const char* question;
        const char* languageCode;
        const char* answered;
        // The code is sent in lower case for Spanish but expected back in upper case, "es" giving
        // "ES", so the two are listed separately.
        const char* answerLanguage;
    } cases[] = {
        {"How do I repair my fleet?", "EN", "refit", "EN"},
        {"where can i find ORE", "EN", "Send drones", "EN"},
        // "before" holds "ore", and is no question of mining.
        {"Anything to do before I leave the tutorial?", "EN", "tutorial region", "EN"},
        {"Which corporation should I join?", "EN", "Open Corp", "EN"},
        {"¿Cómo consigo más naves?", "es", "astillero", "ES"},
        {"thanks!", "EN", "Any time", "EN"},
        {"gracias", "es", "No hay de qué", "ES"},
        {"hello", "EN", "Hello!", "EN"},
    };
    for (const auto& [question, languageCode, answered, answerLanguage] : cases) {
        SCOPED_TRACE(question);
        ASSERT_FALSE(RefusalOf("Bob", NewPlayers, question, languageCode));
        const DateTime asked = DateTime::UtcNow();
        Advance(120, 1);
        // The address at the start tells an advisor's reply from Bob's own question, which is
        // pushed to him as well, and from residents' talk that is not meant for him.
        const auto answer = std::ranges::find_if(bob, [&](const ChatMessage& line) {
            return line.message.starts_with("{@Bob} ") && line.dateAdded >= asked;
        });
        ASSERT_NE(answer, bob.end());
        EXPECT_TRUE(Strings::Contains(answer->message, answered)) << answer->message;
        EXPECT_TRUE(IsResident(answer->sender_id));
        // The channel's welcome says that those tagged as advisors help.
        EXPECT_EQ(answer->moderationLevel, ModerationLevel::PowerUser) << answer->sender_id << " is no advisor";
        // The level shown on the line has to be the one that the speaker's account really holds,
        // not one put on for the answer.
        EXPECT_EQ(answer->moderationLevel, sandbox.world.FindAccount(answer->sender_id)->station.moderationLevel);
        EXPECT_EQ(answer->languageCode, answerLanguage);
        EXPECT_EQ(answer->channel_id, NewPlayers);
        // The same reply must not be pushed twice, nor given by two advisors.
        EXPECT_EQ(std::ranges::count_if(bob, [&](const ChatMessage& line) { return line.message == answer->message; }),
                  1);
        // `bob` refers to this very vector, so it is emptied for the next question while the
        // reference stays good. Without this, the count above could include a reply to an earlier
        // question.
        lines["Bob"].clear();
    }
}

TEST_F(ChatHandlersTest, AVeteransQuestionOutsideWhatTheAdvisorKnowsIsToldWhatTheyCanHelpWith) {
    // Signs in with no channels, because the score has to be set before the subscription is asked
    // for.
    const std::vector<ChatMessage>& heard = SignIn("Ann", AccountKind::Veteran, {});
    // The channel is a veteran's too while their league is no higher than Gold.
    sandbox.world.FindAccount("Ann")->station.score = 3'000;
    Subscribe("Ann", NewPlayers, true);
    const DateTime asked = DateTime::UtcNow();
    ASSERT_TRUE(Write("Ann", NewPlayers, "Did anyone keep the logs of last season's war?"));
    Advance(120, 1);

    const auto answer = std::ranges::find_if(
        heard, [&](const ChatMessage& line) { return line.message.starts_with("{@Ann} ") && line.dateAdded >= asked; });
    ASSERT_NE(answer, heard.end());
    // Nothing in the question touches a known topic, so the reply has to name the whole range of
    // them; one missing word fails the test.
    for (const char* topic : {"fleets", "mining", "regions", "corporations"}) {
        EXPECT_TRUE(Strings::Contains(answer->message, topic)) << answer->message;
    }
    EXPECT_FALSE(Strings::Contains(answer->message, "Welcome")) << "a veteran is no newcomer";
}

// Follows one run of misses per language: five questions off the topic, then the question that the
// last reply suggested, then the first one again. The run is what the replies depend on, so the
// order of the calls matters and an extra question in between would change the outcome.
TEST_F(ChatHandlersTest, QuestionsMissedInARowAreToldSoInOtherWordsAndThenOfAQuestionTheAdvisorCanAnswer) {
    const struct {
        const char* asker;
        const char* languageCode;
        std::vector<const char*> offTopic;
    } cases[] = {
        {"Ann",
         "EN",
         {"Did anyone keep the logs of last season's war?", "Who is the best pilot here?",
          "Is the server down tonight?", "What's your favourite colour?", "Any news of the next patch?"}},
        {"Eva",
         "es",
         {"¿Alguien guardó los registros de la guerra?", "¿Quién es el mejor piloto?", "¿Se ha caído el servidor?",
          "¿Cuál es tu color favorito?", "¿Hay noticias del próximo parche?"}},
    };
    for (const auto& [asker, languageCode, offTopic] : cases) {
        SCOPED_TRACE(asker);
        // Ann is still connected when Eva's turn comes. Their lines do not mix, since each client
        // has its own list and the search also goes by the name addressed.
        const std::vector<ChatMessage>& heard = SignIn(asker, AccountKind::Veteran, {});
        // The channel is a veteran's too while their league is no higher than Gold.
        sandbox.world.FindAccount(asker)->station.score = 3'000;
        Subscribe(asker, NewPlayers, true);
        const std::string addressing = "{@" + std::string(asker) + "} ";
        // Returns the reply without its address: for Ann, "{@Ann} " is 7 bytes, so the text begins
        // at offset 7. Taking the address off lets replies be compared by their wording alone.
        const auto ask = [&](const std::string& question) {
            const DateTime asked = DateTime::UtcNow();
            EXPECT_FALSE(RefusalOf(asker, NewPlayers, question, languageCode));
            Advance(120, 1);
            const auto answer = std::ranges::find_if(heard, [&](const ChatMessage& line) {
                return line.message.starts_with(addressing) && line.dateAdded >= asked;
            });
            EXPECT_NE(answer, heard.end()) << question;
            EXPECT_EQ(answer->languageCode, Utf8::ToUpper(languageCode));
            return answer->message.substr(addressing.size());
        };
        // The question that a pointer quotes, if it quotes one.
        const auto quoted = [](const std::string& answer) {
            // A curly quote takes several bytes in UTF-8, so offsets are counted with the size of
            // the opening one and not with 1. In `Ask “Hi?”` the opening quote is at 4 and the
            // closing one at 10; the text starts at 4 + 3 and is 10 - 4 - 3 = 3 bytes long, "Hi?".
            // An answer without both quotes gives an empty string.
            const std::string_view opening = "\u201c";
            const std::size_t open = answer.find(opening);
            const std::size_t close = answer.find("\u201d");
            return open == std::string::npos || close == std::string::npos
                       ? std::string()
                       : answer.substr(open + opening.size(), close - open - opening.size());
        };
        std::vector<std::string> answers;
        for (const char* question : offTopic) {
            answers.push_back(ask(question));
        }
        EXPECT_EQ(quoted(answers[0]), "") << "the first miss says what the advisor helps with: " << answers[0];
        // Starts at the second reply, as the first quotes nothing. Only neighbours are compared,
        // so a wording may come back later in the run, but not directly after itself.
        for (std::size_t at = 1; at < answers.size(); ++at) {
            EXPECT_NE(answers[at], answers[at - 1]) << "twice in a row";
            EXPECT_NE(quoted(answers[at]), "") << "no question to ask: " << answers[at];
        }
        // The pointed question is one the advisor answers: the misses start again from the first kind.
        const std::string answered = ask(quoted(answers.back()));
        EXPECT_EQ(quoted(answered), "") << answered;
        // The real answer must match none of the five replies to the misses, or the suggested
        // question would have been one more miss.
        EXPECT_EQ(std::ranges::count(answers, answered), 0) << answered;
        // The very question that began the run is asked again. A reply without a quoted question
        // shows that the count of misses went back to its start, and did not go on from five.
        const std::string missedAgain = ask(offTopic.front());
        EXPECT_EQ(quoted(missedAgain), "") << missedAgain;
    }
}

TEST_F(ChatHandlersTest, ResidentsTalkAFewLinesAnHourInEveryChannelAPlayerListensTo) {
    // Taken before anyone signs in; half an hour with no listener must add nothing to the chat.
    const std::size_t said = sandbox.world.chat.size();
    Advance(30 * 60, 10);
    EXPECT_EQ(sandbox.world.chat.size(), said) << "nobody listens";

    const std::vector<std::string> channels{Global, Vanguard, Pact};
    const std::vector<ChatMessage>& ann = SignIn("Ann", AccountKind::Veteran, channels);
    constexpr int Hours = 2;
    Advance(Hours * 3600, 5);

    std::map<std::string, int> perChannel;
    std::map<std::string, std::string> last;
    const World::CodexInUse lent(sandbox.world);
    for (const ChatMessage& line : ann) {
        SCOPED_TRACE(line.message);
        // Ann writes nothing in this test, so whatever she hears must come from a resident.
        ASSERT_TRUE(IsResident(line.sender_id)) << line.sender_id;
        const Account& speaker = *sandbox.world.FindAccount(line.sender_id);
        EXPECT_TRUE(CanBeIn(speaker, line.channel_id)) << line.sender_id << " in " << line.channel_id;
        EXPECT_EQ(line.moderationLevel, speaker.station.moderationLevel);
        // `last` gives an empty string for a channel not seen before, so a channel's first line
        // has nothing to clash with. The comparison is kept per channel, as another channel may
        // speak in between.
        EXPECT_NE(last[line.channel_id], line.message) << "said twice in a row";
        last[line.channel_id] = line.message;
        ++perChannel[line.channel_id];
    }
    for (const std::string& channel : channels) {
        // For two hours this means 4 to 20 lines in each channel. Indexing the map gives 0 for a
        // channel that stayed silent, so silence fails here instead of being passed over.
        EXPECT_GE(perChannel[channel], 2 * Hours) << channel;
        EXPECT_LE(perChannel[channel], 10 * Hours) << channel;
    }
}

TEST_F(ChatHandlersTest, NoRemarkIsHeardAgainWithinADayAndEveryChannelTalksInEachHourThatItsResidentsPlay) {
    // Hours are counted from this moment both when presence is sampled and when lines are sorted
    // by hour, so the two tables can be compared index by index.
    const DateTime start = DateTime::UtcNow();
    const std::vector<std::string> channels{Global, Vanguard, Pact, NewPlayers};
    const std::vector<ChatMessage>& ann = SignIn("Ann", AccountKind::Veteran, {Global, Vanguard, Pact});
    const std::vector<ChatMessage>& bob = SignIn("Bob", AccountKind::NewPlayer, {NewPlayers});
    constexpr int Hours = 24;
    // For how many minutes of each hour each channel had residents at hand who may talk in it.
    std::map<std::string, std::map<int, int>> couldTalk;
    // Samples every third minute and then lets 180 seconds pass, 480 samples over the day. A
    // sample with at least one suitable resident at hand adds 3 minutes to its hour, however many
    // there are, so a full hour comes to 60.
    for (int minute = 0; minute < Hours * 60; minute += 3) {
        const DateTime at = DateTime::UtcNow();
        const int hour = static_cast<int>((at - start).TotalHours());
        const World::CodexInUse lent(sandbox.world);
        for (const std::string& channel : channels) {
            const std::size_t present = std::ranges::count_if(sandbox.world.accounts, [&](const Account& account) {
                return IsResident(account.Id()) && account.timeline.IsAvailable(at) && CanBeIn(account, channel);
            });
            couldTalk[channel][hour] += present > 0 ? 3 : 0;
        }
        Advance(180, 1);
    }

    // What each resident said, and what each channel heard from any of them, with when: the past that the channels
    // showed as they were joined, and the day since.
    std::map<std::pair<std::string, std::string>, std::vector<DateTime>> said;
    std::map<std::pair<std::string, std::string>, std::vector<DateTime>> heardIn;
    // Hides the fixture's member of the same name inside this test. The speaker, the text and the
    // time together identify a line, whichever client or history it was read from.
    std::set<std::tuple<std::string, std::string, DateTime>> lines;
    // The element type is spelled out because the list mixes pointers to mutable and to const
    // vectors, from which none could be deduced.
    for (const std::vector<ChatMessage>* heard :
         std::initializer_list<const std::vector<ChatMessage>*>{&histories["Ann"], &histories["Bob"], &ann, &bob}) {
        for (const ChatMessage& line : *heard) {
            // A channel's past is given again to each who joins it.
            if (IsResident(line.sender_id) && lines.emplace(line.sender_id, line.message, line.dateAdded).second) {
                said[{line.sender_id, line.message}].push_back(line.dateAdded);
                // A remark in Spanish is the remark for the channel.
                const std::optional<std::string> english = KnownTranslation(line.message, "EN");
                // Keyed by the English wording where a translation is known, so an English remark
                // and its Spanish version in one channel count as one remark. `said` keeps the
                // wording as it was spoken, per resident.
                heardIn[{line.channel_id, english.value_or(line.message)}].push_back(line.dateAdded);
            }
        }
    }
    // A day with hardly any talk would pass the check for repeats without proving anything.
    ASSERT_GT(lines.size(), 150);
    for (auto* byWhom : {&said, &heardIn}) {
        for (auto& [remark, times] : *byWhom) {
            // The times were gathered source by source, not in the order of the day. Once sorted,
            // comparing neighbours is enough, and a remark heard once has nothing to compare.
            std::ranges::sort(times);
            for (std::size_t at = 1; at < times.size(); ++at) {
                EXPECT_GE((times[at] - times[at - 1]).TotalHours(), 24)
                    << remark.first << " heard again after " << (times[at] - times[at - 1]).TotalHours()
                    << " hours: " << remark.second;
            }
        }
    }

    std::map<std::string, std::map<int, int>> perHour;
    // Histories are left out here. Their lines may be older than `start`, and the cast to int cuts
    // towards zero, so a line from half an hour before would be counted in hour 0 and could hide a
    // silent one.
    for (const std::vector<ChatMessage>* heard : {&ann, &bob}) {
        for (const ChatMessage& line : *heard) {
            if (IsResident(line.sender_id)) {
                ++perHour[line.channel_id][static_cast<int>((line.dateAdded - start).TotalHours())];
            }
        }
    }
    for (const std::string& channel : channels) {
        for (int hour = 0; hour < Hours; ++hour) {
            // Residents who play only for minutes of an hour may let it pass without a word.
            if (couldTalk[channel][hour] >= 30) {
                EXPECT_GT(perHour[channel][hour], 0) << channel << " silent in hour " << hour;
            }
        }
    }
}

// Fills the chat past what can be sent and then joins the channel. Lines go straight into the
// world's list, because the handler for chat would not take the oversized ones.
TEST_F(ChatHandlersTest, AChannelWhoseHistoryWouldOutgrowAFrameIsJoinedWithItsNewestLines) {
    // Letters at random, which compression cannot shrink much: together far more than the client's buffer takes.
    Random random(7);
    std::string text(ChatMessage::LongestLine, ' ');
    for (int line = 0; line < 4'000; ++line) {
        std::ranges::generate(text, [&] { return static_cast<char>('a' + random.Range(0, 26)); });
        sandbox.world.chat.push_back(
            {._id = "old" + std::to_string(line), .sender_id = "Nim", .channel_id = Global, .message = text});
    }
    // Kept before lines were checked: one larger than a frame by itself, and the newest with language codes so long
    // that together they would be.
    sandbox.world.chat.insert(
        sandbox.world.chat.end() - 5,
        {._id = "huge", .sender_id = "Nim", .channel_id = Global, .message = std::string(300'000, 'x')});
    // Read before the coded lines are added: this is the last ordinary line, and the one that the
    // history should end with.
    const std::string newest = sandbox.world.chat.back().message;
    std::string code(8'000, ' ');
    // Each line is short in text, but 40 codes of 8,000 letters make 320,000 together, so a limit
    // that looked only at the messages would let them through.
    for (int line = 0; line < 40; ++line) {
        std::ranges::generate(code, [&] { return static_cast<char>('a' + random.Range(0, 26)); });
        sandbox.world.chat.push_back({._id = "coded" + std::to_string(line),
                                      .sender_id = "Nim",
                                      .channel_id = Global,
                                      .message = "hi",
                                      .languageCode = code});
    }

    SignIn("Ann", AccountKind::Veteran, {Global});
    const std::vector<ChatMessage>& told = histories["Ann"];
    // None of the 40 coded lines nor the huge one is among these, so the 40 come from the ordinary
    // lines: the 5 after the huge one and 35 from before it.
    ASSERT_EQ(told.size(), 40) << "as many as the client keeps";
    EXPECT_EQ(told.back().message, newest);
    EXPECT_EQ(std::ranges::count_if(told, [](const ChatMessage& line) { return line.message.size() > 600; }), 0);
    EXPECT_EQ(std::ranges::count(told, "hi", &ChatMessage::message), 0);

    // The channel keeps no more than that either, from its next line on.
    ASSERT_TRUE(Write("Ann", Global, "Quite a backlog"));
    // More than 4,000 lines stood in this channel a moment ago; writing a single one trims them,
    // and the new line is counted among the 40 that remain.
    EXPECT_EQ(std::ranges::count(sandbox.world.chat, std::string(Global), &ChatMessage::channel_id), 40);
    EXPECT_EQ(sandbox.world.chat.back().message, "Quite a backlog");
}

TEST_F(ChatHandlersTest, ALineThatTheChatFieldCouldNotHaveSentIsRefusedAndTheWriterIsToldWhy) {
    SignIn("Ann", AccountKind::Veteran, {Global});
    const auto rockets = [](int count) {
        std::string text;
        for (int rocket = 0; rocket < count; ++rocket) {
            // One character of four bytes in UTF-8, and a pair of units in UTF-16.
            text += "\xF0\x9F\x9A\x80";
        }
        return text;
    };
    const struct {
        std::string text;
        std::string languageCode;
        // Null stands for a line that is taken.
        const char* refusal;
    } cases[] = {
        {std::string(200, 'a'), "EN", nullptr},
        {std::string(201, 'a'), "EN", "{T:Chat_LineTooLong}"},
        // Counted in the field's units: each of these is two.
        {rockets(100), "EN", nullptr},
        {rockets(100) + "a", "EN", "{T:Chat_LineTooLong}"},
        // The code of a language that the client shows, and nothing else.
        {"hola", "es", nullptr},
        {"hi", "", "{T:Chat_UnknownLanguage}"},
        {"hi", "english", "{T:Chat_UnknownLanguage}"},
        {"hi", std::string(8'000, 'e'), "{T:Chat_UnknownLanguage}"},
    };
    // The rows sit on both sides of the limit of 200 units: 100 rockets make exactly 200 and pass,
    // and one more letter makes 201 and is refused.
    for (const auto& [text, languageCode, refused] : cases) {
        SCOPED_TRACE(text.size());
        SCOPED_TRACE(languageCode.substr(0, 10));
        const OptionalError refusal = RefusalOf("Ann", Global, text, languageCode);
        // Both sides are negated to turn an optional and a pointer into plain booleans that can be
        // compared.
        EXPECT_EQ(!refusal, !refused);
        if (refused) {
            ASSERT_TRUE(refusal);
            EXPECT_EQ(refusal->description, refused);
        }
    }
    EXPECT_EQ(std::ranges::count_if(sandbox.world.chat,
                                    [](const ChatMessage& line) {
                                        // Sizes here are in bytes: the longest line taken above,
                                        // 100 rockets, is 400 bytes, so anything larger is a
                                        // refused line that was kept after all.
                                        return line.message.size() > 400 || line.languageCode.value_or("").size() > 2;
                                    }),
              0);

    // The client sends its lines without waiting for an answer: the alert is what the player sees.
    clients.at("Ann")->Send(ToUnderlying(Opcode::Chat), {{"channelId", Global}, {"message", std::string(300, 'a')}});
    Settle();
    const std::vector<ChatMessage>& heard = lines["Ann"];
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().channel_id, ChatMessage::ALERT_CHANNEL);
    EXPECT_EQ(heard.back().message, "{T:Chat_LineTooLong}");
}

} // namespace Com::Brenmoor::Talvane::Sandbox
