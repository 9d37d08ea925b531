#include "sandbox/world/DemoChat.h"

#include "base/Ranges.h"
#include "base/Utf8.h"

#include "sandbox/world/DemoContent.h"
#include "sandbox/world/World.h"
#include <array>
#include <cctype>
#include <functional>
#include <span>

namespace Com::Brenmoor::Talvane::Sandbox {
namespace {

constexpr const char* Global = ChatMessage::GLOBAL_ALL_CHANNEL;
constexpr const char* NewPlayers = ChatMessage::GLOBAL_NEW_CHANNEL;
constexpr const char* Vanguard = "_corporation_Aurora Vanguard";
constexpr const char* Alliance = "_group_Northern Pact";

/// How far back the history reaches, but for the lines of commanders who have been away longer.
constexpr double HistoryHours = 36;

/// A line of the past. One that begins a conversation names its channel; the others follow it there, soon after.
struct Line {
    const char* channel;
    const char* sender;
    std::string_view text;
    const char* language = "EN";
    const char* english = nullptr;
};

/// Oldest first. Each is said where all of its speakers may be, and before the last of them left.
constexpr Line History[] = {
    {Global, "Thorne", "Selling a spare shield booster of good quality. Mail me."},
    {Vanguard, "Pell", "Away for the weekend. Keep my seat warm."},
    {nullptr, "Marisol", "Enjoy it. We'll hold the lanes."},
    {Alliance, "Ysolde", "Our convoy leaves at the top of the hour. Two escorts would be welcome."},
    {nullptr, "Marisol", "We can spare a destroyer wing. Meet at the gate."},
    {NewPlayers, "Ferro", "Do damaged ships repair by themselves?"},
    {nullptr, "Halloran", "No. Open the fleet bay and press Repair on the fleet."},
    {nullptr, "Ferro", "Found it, thanks."},
    {Global, "Varga", "{#Aurora Vanguard}, your miners are on our side of the line again."},
    {nullptr, "Marisol", "Then move your line, {@Varga}."},
    {nullptr, "Drusilla", "Big words from a corporation that lost the belt twice this week."},
    {Vanguard, "Kestrel", "The outpost project is past the halfway mark. Thanks for the donations!"},
    {nullptr, "Okonkwo", "Sent another 20k ore."},
    {Global, "Cato Reyes", "¿Alguien quiere cazar piratas conmigo esta noche?", "ES",
     "Does anyone want to hunt pirates with me tonight?"},
    {nullptr, "Lone Comet", "Count me in. I have a spare corvette wing."},
    {NewPlayers, "Nim", "Welcome to everyone who joined this week. Ask here: no question is too small."},
    {Global, "Anselm", "Ore is cheap on the market today, if anyone is saving for an upgrade."},
    {nullptr, "Bright Moth", "Buying before it climbs again. Thanks!"},
    {NewPlayers, "Quill", "What should I upgrade first?"},
    {nullptr, "Halloran", "The control centre: it unlocks everything else. Then the fleet bay."},
    {nullptr, "Quill", "Thanks!"},
    {Alliance, "Halloran", "Meridian scouts are probing Lamplight again. Eyes open."},
    {nullptr, "Tobiah", "Noted. We'll keep a fleet near."},
    {Global, "Ysolde", "Lantern Guild takes in new miners. Mail me if you want a quiet start."},
    {Vanguard, "Tobiah", "Two {#Iron Meridian} fleets were seen near our belt. Don't mine alone."},
    {nullptr, "Juno Vale", "On my way with an escort."},
    {NewPlayers, "Okonkwo", "Is the tutorial region worth finishing?"},
    {nullptr, "Nim", "Yes. Its pirates are beatable, and its gate takes you on to Bronze."},
    {NewPlayers, "Wren", "How do I get into a corporation?"},
    {nullptr, "Kestrel", "Apply from the corporation window. {#Aurora Vanguard} is recruiting."},
    {Global, "Nim", "Remember to claim your event rewards before the tiers close."},
    {Vanguard, "Marisol", "Muster at First Light in an hour. Repair before you come."},
    {nullptr, "Juno Vale", "Ready when you are."},
    {Global, "Mako", "Anyone else seeing pirates near the Delta gate?"},
    {nullptr, "Lone Comet", "Three wings of them. Fly in pairs."},
    {nullptr, "Kestrel", "Thanks for the warning."},
};

/// The kinds of channel, which each have their own talk.
enum class Place { Elsewhere, Global, NewPlayers, Corporation, Group };

Place PlaceOf(std::string_view channelId) {
    if (channelId == Global) {
        return Place::Global;
    }
    if (channelId == NewPlayers) {
        return Place::NewPlayers;
    }
    if (channelId.starts_with(ChatMessage::PREFIX_CORP_CHANNEL)) {
        return Place::Corporation;
    }
    return channelId.starts_with(ChatMessage::PREFIX_GROUP_CHANNEL) ? Place::Group : Place::Elsewhere;
}

/// Who may say a remark.
enum class Voice { Anyone, Newcomer, Seasoned, Advisor };

bool Suits(const Account& speaker, Voice voice) {
    switch (voice) {
    case Voice::Newcomer:
        return speaker.station.League() <= LeagueClass::Silver;
    case Voice::Seasoned:
        return speaker.station.League() >= LeagueClass::Gold;
    case Voice::Advisor:
        return speaker.station.moderationLevel != ModerationLevel::User;
    default:
        return true;
    }
}

/// Tagged in the chat as one who helps new players.
bool IsTaggedAdvisor(const Account* account) {
    return account->station.moderationLevel == ModerationLevel::PowerUser;
}

/// What residents say while the players play, and perhaps what another says back.
struct Remark {
    Place place;
    Voice voice;
    std::string_view text;
    std::string_view reply = {};
    Voice replyVoice = Voice::Anyone;
};

constexpr Remark Remarks[] = {
    {Place::Global, Voice::Anyone, "Pyrite is up on the market again. Good day to sell.", "Or a good day to mine it."},
    {Place::Global, Voice::Seasoned, "Looking for two pilots to raid the pirate bases tonight.", "Count me in."},
    {Place::Global, Voice::Anyone, "The top crate of this event looks worth the grind.",
     "Worth it if you start early."},
    {Place::Global, Voice::Anyone, "Quiet in the Delta today.", "Too quiet. Someone is about to jump a convoy."},
    {Place::Global, Voice::Advisor, "A reminder: keep it friendly in here, and take trades to the mail."},
    {Place::Global, Voice::Anyone, "Good fight earlier, whoever flew that destroyer wing.",
     "That was us. Rematch any time."},
    {Place::Global, Voice::Newcomer, "Just won my first fight against another commander!",
     "Congratulations! It only gets better."},
    {Place::Global, Voice::Anyone, "Anyone know when the next event starts?", "The events window counts it down."},
    {Place::Global, Voice::Seasoned, "Selling spare turrets of good quality. Mail me an offer.", "Mail sent."},
    {Place::Global, Voice::Anyone, "Pirates are camping the outer belt again.",
     "Thanks. I'll take the long way round."},
    {Place::Global, Voice::Anyone, "Who else stayed up for the raid last night?", "Guilty. Worth it for the chips."},
    {Place::Global, Voice::Newcomer, "Is it better to save chips or spend them early?",
     "Keep some for repairs and spend the rest on the fleet bay.", Voice::Seasoned},
    {Place::Global, Voice::Seasoned, "Helium is the cheapest I've seen it all week.", "Stocking up, then."},
    {Place::Global, Voice::Anyone, "Heading for the Delta gate. Anyone want to fly along?",
     "Leaving in ten. Wait for me."},
    {Place::NewPlayers, Voice::Newcomer, "Is it worth repairing a fleet before a mission?",
     "Always. Damage carries into the battle, and a repair is cheap early on.", Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "How do I get more ore?",
     "Drones from the drone bay bring it home. Send them out before you log off.", Voice::Advisor},
    {Place::NewPlayers, Voice::Advisor,
     "New pilots: the tutorial region's pirates are beatable. Finish it before you head for Bronze."},
    {Place::NewPlayers, Voice::Advisor, "Stuck on something? Ask here, someone is always around to help."},
    {Place::NewPlayers, Voice::Newcomer, "My first outpost raid went badly, lol.",
     "Everyone's does. Bring a full fleet next time.", Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "Should I join a corporation straight away?",
     "Once you find one that suits you. Members escort each other and build projects together.", Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "Lost my whole fleet to pirates. Any tips?",
     "Repair, fill the empty slots, and fight nearer your own gate next time.", Voice::Advisor},
    {Place::NewPlayers, Voice::Advisor, "Tip of the hour: collect your drones before you set off on a long trip."},
    {Place::NewPlayers, Voice::Newcomer, "Can I rename my fleets?", "Yes, in the fleet bay.", Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "Finally reached Bronze!", "Well flown. The regions get livelier now.",
     Voice::Advisor},
    {Place::Corporation, Voice::Anyone, "Anyone free for a patrol?", "Give me five minutes."},
    {Place::Corporation, Voice::Anyone, "Donated ore to the project. Keep it going!"},
    {Place::Corporation, Voice::Anyone, "Back online. What did I miss?", "Not much. A quiet night."},
    {Place::Corporation, Voice::Seasoned, "Repair before the muster, please. Last time we waited an hour."},
    {Place::Corporation, Voice::Anyone, "Who's around for the evening muster?", "Here. Repaired and ready."},
    {Place::Corporation, Voice::Anyone, "Thanks for the escort earlier.", "Any time."},
    {Place::Corporation, Voice::Seasoned, "The project is close. Every bit of ore counts this week.",
     "Sending some tonight."},
    {Place::Corporation, Voice::Anyone, "Pirates near our belt. Anyone close?", "Two minutes out."},
    {Place::Corporation, Voice::Anyone, "Away tomorrow, back at the weekend.", "Safe travels."},
    {Place::Corporation, Voice::Anyone, "Good work in the raid, everyone.", "Same time next week?"},
    {Place::Corporation, Voice::Seasoned, "New members: ask here before you spend your chips."},
    {Place::Group, Voice::Anyone, "The convoy is moving. Escorts to the gate, please.", "On my way."},
    {Place::Group, Voice::Anyone, "Meridian fleets near the belt again.", "Thanks. We'll fly in pairs."},
    {Place::Group, Voice::Anyone, "Our scouts report a pirate base near the border.", "We'll send a wing to look."},
    {Place::Group, Voice::Anyone, "Anyone from the other corporation free to escort a convoy?",
     "I can. Where do we meet?"},
    {Place::Group, Voice::Seasoned, "Joint muster at the gate in an hour.", "We'll be there."},
    {Place::Group, Voice::Anyone, "Thanks to our allies for holding the belt last night.",
     "That's what the pact is for."},
    {Place::Group, Voice::Anyone, "Heard rumours of xeno signals in the outer sectors.",
     "Could be worth a scouting trip."},
    {Place::Group, Voice::Anyone, "Trading spare pyrite for helium, if an ally needs it.", "Deal. Mail me."},
    {Place::Group, Voice::Seasoned, "Keep the joint operation's talk to this channel, please.", "Understood."},
};

/// What an advisor says to a question that holds any of the words.
struct Answer {
    std::array<std::string_view, 14> words;
    std::string_view text;
};

constexpr Answer Answers[] = {
    {{"fleet", "fleets", "ship", "ships", "repair", "refit", "fit", "fitting", "hull", "hulls", "flota", "flotas",
      "nave", "naves"},
     "Keep one fleet full before you start another. Tap a ship in the fleet bay to refit it, and repair the fleet "
     "there after a fight."},
    {{"mine", "mines", "mining", "miner", "miners", "ore", "pyrite", "helium", "drone", "drones", "minar", "mineral"},
     "Send drones from the drone bay for ore and pyrite, and collect them when they're back. The belts in the "
     "regions pay more, but don't mine alone."},
    {{"tutorial", "training", "pirate", "pirates", "gate", "region", "bronze", "warp", "pirata", "piratas"},
     "Start with the tutorial region on the galaxy map. Its pirates are beatable, and its gate takes you on to "
     "Bronze when you're ready."},
    {{"corp", "corps", "corporation", "corporations", "guild", "alliance", "join", "clan", "corporación",
      "corporacion"},
     "Open Corp from the menu to search and apply. Lantern Guild takes in new miners, and Aurora Vanguard is "
     "recruiting."},
    {{"market", "sell", "selling", "buy", "buying", "trade", "trading", "price", "prices", "mercado", "vender",
      "comprar"},
     "The market trades ore, pyrite and helium. Prices move through the day, so sell when they climb."},
    {{"event", "events", "reward", "rewards", "crate", "crates", "tier", "tiers", "goal", "goals", "evento", "eventos"},
     "An event counts what you do while it runs. Claim each tier's rewards before the event closes."},
    {{"bounty", "bounties", "duel", "duels", "pvp", "challenge", "challenges", "hunt", "hunts", "duelo"},
     "A bounty goes to whoever beats the fleet it is on. A commander's profile lets you place one, or challenge "
     "them to a duel."},
    {{"thanks", "thank", "thx", "ty", "cheers", "gracias"}, "Any time. Fly safe out there."},
    {{"hello", "hi", "hey", "hiya", "greetings", "evening", "morning", "hola", "buenas"},
     "Hello! Ask about fleets, mining, the regions, corporations, the market, events or bounties, and I'll help "
     "where I can."},
};

/// What an advisor says to anything else: what they can help with, for a newcomer and a veteran alike.
constexpr std::string_view Fallback =
    "That one is beyond me, I'm afraid. I can help with fleets and repairs, mining, the regions and their pirates, "
    "corporations, the market, events and bounties.";

/// The words of a line, in lower case. Letters beyond ASCII count as letters.
std::vector<std::string> WordsOf(std::string_view text) {
    std::vector<std::string> words(1);
    for (const char letter : Utf8::ToLower(text)) {
        if (std::isalnum(static_cast<unsigned char>(letter)) || static_cast<unsigned char>(letter) >= 0x80) {
            words.back() += letter;
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    return words;
}

std::string_view AnswerTo(std::string_view question) {
    const std::vector<std::string> words = WordsOf(question);
    for (const Answer& answer : Answers) {
        const auto asked = [&](std::string_view word) { return !word.empty() && std::ranges::count(words, word) > 0; };
        if (std::ranges::any_of(answer.words, asked)) {
            return answer.text;
        }
    }
    return Fallback;
}

ChatMessage LineBy(const Account& speaker, std::string channelId, std::string text, DateTime at,
                   const char* language = "EN") {
    return {
        .sender_id = speaker.Id(),
        .corporation_id = speaker.station.CorporationIDAccepted(),
        .dateAdded = at,
        .channel_id = std::move(channelId),
        .message = std::move(text),
        .languageCode = language,
        .moderationLevel = speaker.station.moderationLevel,
    };
}

/// Whether the resident is playing then and free to talk: not while away, nor in the middle of a battle.
bool IsAtHand(const Account& account, DateTime at) {
    return account.timeline.IsAvailable(at);
}

/// The residents who are at hand now and may be in the channel with that voice.
std::vector<const Account*> Present(World& world, std::string_view channelId, Voice voice) {
    const DateTime now = DateTime::UtcNow();
    std::vector<const Account*> present;
    for (const Account& account : world.accounts) {
        if (IsResident(account.Id()) && IsAtHand(account, now) && CanBeIn(account, channelId) &&
            Suits(account, voice)) {
            present.push_back(&account);
        }
    }
    return present;
}

/// One of them, other than `other` if there is a choice.
const Account& OneOf(std::vector<const Account*> speakers, std::string_view other, Random& random) {
    if (speakers.size() > 1) {
        std::erase_if(speakers, [&](const Account* speaker) { return speaker->Id() == other; });
    }
    return *random.Pick(speakers);
}

/// The last lines of the channel, newest first.
std::vector<const ChatMessage*> Latest(const World& world, std::string_view channelId, std::size_t count) {
    std::vector<const ChatMessage*> latest;
    for (auto line = world.chat.rbegin(); line != world.chat.rend() && latest.size() < count; ++line) {
        if (line->channel_id == channelId) {
            latest.push_back(&*line);
        }
    }
    return latest;
}

/// Moves the lines of a conversation to the nearest time at which each of its speakers was at hand for their line,
/// and none is later than now. A conversation that finds no such time within a few days is not said at all.
bool SayWhileTheyWereThere(World& world, std::span<ChatMessage> conversation) {
    constexpr TimeSpan Step = TimeSpan::FromMinutes(2);
    constexpr TimeSpan Furthest = TimeSpan::FromDays(3);
    // One who was about to go stays on for a talk, and one about to come comes early for it.
    constexpr TimeSpan StaysOn = TimeSpan::FromMinutes(30);
    std::vector<Account*> speakers;
    for (const ChatMessage& line : conversation) {
        speakers.push_back(world.FindAccount(line.sender_id));
    }
    const DateTime now = DateTime::UtcNow();
    const auto fits = [&](TimeSpan shift) {
        if (conversation.back().dateAdded + shift > now) {
            return false;
        }
        for (std::size_t index = 0; index < conversation.size(); ++index) {
            const DateTime at = conversation[index].dateAdded + shift;
            if (!IsAtHand(*speakers[index], at) && !speakers[index]->timeline.CanLinger(at, StaysOn)) {
                return false;
            }
        }
        return true;
    };
    for (TimeSpan away; away <= Furthest; away += Step) {
        for (const TimeSpan shift : {-away, away}) {
            if (fits(shift)) {
                for (std::size_t index = 0; index < conversation.size(); ++index) {
                    ChatMessage& line = conversation[index];
                    line.dateAdded = line.dateAdded + shift;
                    if (!IsAtHand(*speakers[index], line.dateAdded)) {
                        speakers[index]->timeline.Linger(line.dateAdded, StaysOn);
                    }
                }
                return true;
            }
        }
    }
    return false;
}

} // namespace

void AddChatHistory(World& world) {
    Random random(NameSeed("The residents' chat"));
    const DateTime now = DateTime::UtcNow();
    const int conversations = CountIf(History, [](const Line& line) { return line.channel != nullptr; });
    std::vector<ChatMessage> said;
    std::size_t opened = 0;
    int conversation = 0;
    for (const Line& line : History) {
        DateTime at;
        std::string channel;
        if (line.channel) {
            if (!said.empty() && !SayWhileTheyWereThere(world, std::span(said).subspan(opened))) {
                said.resize(opened);
            }
            opened = said.size();
            // Spread evenly over the hours, each a little off its place.
            at = now.AddHours(-HistoryHours * (conversations - conversation++ - random.Range(0.1f, 0.8f)) /
                              conversations);
            channel = line.channel;
        } else {
            at = said.back().dateAdded.AddSeconds(random.Range(20.0f, 200.0f));
            channel = said.back().channel_id;
        }
        said.push_back(LineBy(*world.FindAccount(line.sender), channel, std::string(line.text), at, line.language));
    }
    if (!SayWhileTheyWereThere(world, std::span(said).subspan(opened))) {
        said.resize(opened);
    }
    std::ranges::stable_sort(said, {}, &ChatMessage::dateAdded);
    for (ChatMessage& line : said) {
        world.Say(std::move(line));
    }
    world.nextTalkAt = now.AddMinutes(random.Range(3.0f, 8.0f));
}

std::vector<std::string> ChatGroupsOf(const Account& account) {
    const std::optional<std::string> corporation = account.station.CorporationIDAccepted();
    const bool isOfThePact = corporation == World::HomeCorporation || corporation == World::AlliedCorporation;
    return isOfThePact ? std::vector<std::string>{Alliance} : std::vector<std::string>();
}

bool CanBeIn(const Account& account, std::string_view channelId) {
    const Station& station = account.station;
    switch (PlaceOf(channelId)) {
    case Place::Global:
        return true;
    case Place::NewPlayers:
        // As the client decides whether to show the channel.
        return station.League() <= LeagueClass::Gold || station.moderationLevel != ModerationLevel::User;
    case Place::Corporation:
        return station.IsCorporationAccepted() &&
               channelId.substr(std::string_view(ChatMessage::PREFIX_CORP_CHANNEL).size()) == station.CorporationID();
    case Place::Group:
        return std::ranges::count(ChatGroupsOf(account), channelId) > 0;
    default:
        return false;
    }
}

std::vector<ChatMessage> ResidentsTalk(World& world, const std::string& channelId, Random& random) {
    const Place place = PlaceOf(channelId);
    // Nothing that the channel heard lately is said again.
    const std::vector<const ChatMessage*> latest = Latest(world, channelId, 12);
    const auto heard = [&](std::string_view text) {
        return !text.empty() &&
               std::ranges::any_of(latest, [&](const ChatMessage* line) { return line->message == text; });
    };
    std::vector<const Remark*> open;
    for (const Remark& remark : Remarks) {
        if (remark.place == place && !heard(remark.text) && !heard(remark.reply) &&
            !Present(world, channelId, remark.voice).empty()) {
            open.push_back(&remark);
        }
    }
    if (open.empty()) {
        return {};
    }
    const Remark& remark = *random.Pick(open);
    const DateTime now = DateTime::UtcNow();
    const Account& speaker =
        OneOf(Present(world, channelId, remark.voice), latest.empty() ? "" : latest.front()->sender_id, random);
    std::vector<ChatMessage> talk{LineBy(speaker, channelId, std::string(remark.text), now)};
    std::vector<const Account*> others = Present(world, channelId, remark.replyVoice);
    std::erase(others, &speaker);
    if (!remark.reply.empty() && !others.empty()) {
        talk.push_back(LineBy(*random.Pick(others), channelId, std::string(remark.reply),
                              now.AddSeconds(random.Range(20.0f, 80.0f))));
    }
    return talk;
}

std::optional<ChatMessage> AdvisorsAnswer(World& world, const ChatMessage& question) {
    std::vector<const Account*> advisors;
    for (const Account& account : world.accounts) {
        if (IsResident(account.Id()) && Suits(account, Voice::Advisor) && CanBeIn(account, NewPlayers)) {
            advisors.push_back(&account);
        }
    }
    Random random(NameSeed(question._id.value_or("") + question.message));
    const DateTime at = question.dateAdded.AddSeconds(random.Range(20.0f, 100.0f));
    // Only one who is there answers; with no advisor about, a seasoned player in the channel helps.
    std::erase_if(advisors, [at](const Account* advisor) { return !IsAtHand(*advisor, at); });
    // The channel's welcome promises those tagged as advisors; a moderator answers only when there is none.
    if (std::ranges::any_of(advisors, IsTaggedAdvisor)) {
        std::erase_if(advisors, std::not_fn(IsTaggedAdvisor));
    }
    if (advisors.empty()) {
        for (const Account& account : world.accounts) {
            if (IsResident(account.Id()) && Suits(account, Voice::Seasoned) && CanBeIn(account, NewPlayers) &&
                IsAtHand(account, at)) {
                advisors.push_back(&account);
            }
        }
    }
    if (advisors.empty()) {
        return std::nullopt;
    }
    return LineBy(*random.Pick(advisors), NewPlayers,
                  "{@" + question.sender_id + "} " + std::string(AnswerTo(question.message)), at);
}

std::optional<std::string> KnownTranslation(std::string_view text, std::string_view targetLanguage) {
    const Line* line = FindBy(History, &Line::text, text);
    return line && line->english && targetLanguage == "EN" ? std::optional<std::string>(line->english) : std::nullopt;
}

} // namespace Com::Brenmoor::Talvane::Sandbox
