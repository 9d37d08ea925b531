#include "sandbox/world/DemoChat.h"

#include "base/Ranges.h"
#include "base/Utf8.h"

#include "sandbox/world/DemoContent.h"
#include "sandbox/world/World.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <iterator>

namespace Com::Brenmoor::Talvane::Sandbox {
namespace {

constexpr const char* Global = ChatMessage::GLOBAL_ALL_CHANNEL;
constexpr const char* NewPlayers = ChatMessage::GLOBAL_NEW_CHANNEL;
constexpr const char* Vanguard = "_corporation_Aurora Vanguard";
constexpr const char* Alliance = "_group_Northern Pact";

/// How far back the history reaches.
constexpr double HistoryHours = 36;

/// The residents who write in Spanish where a remark has a Spanish wording.
constexpr std::string_view WritesSpanish[] = {"Cato Reyes"};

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
    /// The remark as one who writes in Spanish makes it, if they make it at all.
    std::string_view spanish = {};
};

constexpr Remark Remarks[] = {
    {Place::Global, Voice::Anyone, "Pyrite is up on the market again. Good day to sell.", "Or a good day to mine it."},
    {Place::Global, Voice::Seasoned, "Looking for two pilots to raid the pirate bases tonight.", "Count me in."},
    {Place::Global, Voice::Anyone, "The top crate of this event looks worth the grind.",
     "Worth it if you start early."},
    {Place::Global, Voice::Anyone, "Quiet in the Delta today.", "Too quiet. Someone is about to jump a convoy.",
     Voice::Anyone, "Hoy está tranquilo el Delta."},
    {Place::Global, Voice::Anyone, "Does anyone want to hunt pirates with me tonight?",
     "Count me in. I have a spare corvette wing.", Voice::Anyone, "¿Alguien quiere cazar piratas conmigo esta noche?"},
    {Place::Global, Voice::Seasoned, "Selling a spare shield booster of good quality. Mail me."},
    {Place::Global, Voice::Anyone, "Ore is cheap on the market today, if anyone is saving for an upgrade.",
     "Buying before it climbs again. Thanks!"},
    {Place::Global, Voice::Anyone, "Anyone else seeing pirates near the Delta gate?",
     "Three wings of them. Fly in pairs.", Voice::Anyone, "¿Alguien más ve piratas cerca de la puerta del Delta?"},
    {Place::Global, Voice::Advisor, "Remember to claim your event rewards before the tiers close."},
    {Place::Global, Voice::Advisor, "A reminder: keep it friendly in here, and take trades to the mail."},
    {Place::Global, Voice::Anyone, "Good fight earlier, whoever flew that destroyer wing.",
     "That was us. Rematch any time."},
    {Place::Global, Voice::Newcomer, "Just won my first fight against another commander!",
     "Congratulations! It only gets better."},
    {Place::Global, Voice::Anyone, "Anyone know when the next event starts?", "The events window counts it down.",
     Voice::Anyone, "¿Alguien sabe cuándo empieza el próximo evento?"},
    {Place::Global, Voice::Seasoned, "Selling spare turrets of good quality. Mail me an offer.", "Mail sent."},
    {Place::Global, Voice::Anyone, "Pirates are camping the outer belt again.",
     "Thanks. I'll take the long way round."},
    {Place::Global, Voice::Anyone, "Who else stayed up for the raid last night?", "Guilty. Worth it for the chips."},
    {Place::Global, Voice::Newcomer, "Is it better to save chips or spend them early?",
     "Keep some for repairs and spend the rest on the fleet bay.", Voice::Seasoned},
    {Place::Global, Voice::Seasoned, "Helium is the cheapest I've seen it all week.", "Stocking up, then."},
    {Place::Global, Voice::Anyone, "Heading for the Delta gate. Anyone want to fly along?",
     "Leaving in ten. Wait for me.", Voice::Anyone, "Voy hacia la puerta del Delta. ¿Alguien se apunta?"},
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
    {Place::NewPlayers, Voice::Newcomer, "Do damaged ships repair by themselves?",
     "No. Open the fleet bay and press Repair on the fleet.", Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "What should I upgrade first?",
     "The control centre: it unlocks everything else. Then the fleet bay.", Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "How do I get into a corporation?",
     "Apply from the corporation window. {#Aurora Vanguard} is recruiting.", Voice::Seasoned},
    {Place::NewPlayers, Voice::Advisor,
     "Welcome to everyone who joined this week. Ask here: no question is too small."},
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
    {Place::Corporation, Voice::Anyone, "Away for the weekend. Keep my seat warm.", "Enjoy it. We'll hold the lanes."},
    {Place::Corporation, Voice::Seasoned, "The outpost project is past the halfway mark. Thanks for the donations!",
     "Sent another 20k ore."},
    {Place::Corporation, Voice::Seasoned, "Muster at First Light in an hour. Repair before you come.",
     "Ready when you are."},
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
    {Place::Group, Voice::Anyone, "Trading spare pyrite for helium, if an ally needs it.", "Deal. Mail me.",
     Voice::Anyone, "Cambio pirita de sobra por helio, si algún aliado lo necesita."},
    {Place::Group, Voice::Anyone, "Our convoy leaves at the top of the hour. Two escorts would be welcome.",
     "We can spare a destroyer wing. Meet at the gate."},
    {Place::Group, Voice::Anyone, "Meridian scouts are probing Lamplight again. Eyes open.",
     "Noted. We'll keep a fleet near."},
    {Place::Group, Voice::Seasoned, "Keep the joint operation's talk to this channel, please.", "Understood."},
};

/// What a question asks of its topic.
enum class Asked { About, Use, Get, Trade };

/// What an advisor says to a question that names any of the words: by what it asks of them where the topic has an
/// answer for it, else what is said of the topic as a whole.
struct Topic {
    std::array<std::string_view, 14> words;
    std::string_view about;
    std::string_view use = {};
    std::string_view get = {};
    std::string_view trade = {};

    std::string_view To(Asked asked) const {
        const std::string_view answer = asked == Asked::Use     ? use
                                        : asked == Asked::Get   ? get
                                        : asked == Asked::Trade ? trade
                                                                : about;
        return answer.empty() ? about : answer;
    }
};

/// The resources come first, so that "how do I get more ore from drones" is a question of ore.
constexpr Topic Topics[] = {
    {{"ore", "ores", "mineral", "minerales"},
     "Ore pays for nearly everything: module upgrades, new ships, research, crafting and repairs. Drones from the "
     "drone bay gather it.",
     "Ore pays for nearly everything: upgrading your station's modules, building ships in the fleet bay, research, "
     "crafting in the workshop and repairs. Spend it on the control centre and the fleet bay first.",
     "Send drones from the drone bay to gather it, and collect them when they're back. Ore rocks in the regions pay "
     "more, but don't mine alone.",
     "The market buys and sells ore for chips, less its tax. Prices move through the day, so sell when they climb."},
    {{"pyrite", "pirita"},
     "Pyrite goes into upgrades, new ships, weapons, fittings and repairs. Drones mine it once the drone bay has been "
     "upgraded a couple of times.",
     "Pyrite goes into module upgrades past the first level, new ships, weapons and fittings crafted in the workshop, "
     "fitting subsystems, and repairs, so keep some back after a fight.",
     "Drones mine it: the drone bay's pyrite missions open once the bay has been upgraded a couple of times. Pyrite "
     "rocks in the regions pay more, and the market sells it for chips.",
     "The market buys and sells pyrite for chips, less its tax. Prices move through the day, so sell when they "
     "climb."},
    {{"helium", "helium3", "he3", "h3", "helio"},
     "Helium-3 pays for research, riggings, power cells and the forge. Drones skim it once the drone bay has been "
     "upgraded a couple of times.",
     "Helium-3 pays for research in the research lab, riggings, power cells and subsystem kits in the workshop, the "
     "forge, and modules for outposts.",
     "Drones skim it: the drone bay's helium missions open once the bay has been upgraded a couple of times. The "
     "helium clouds in the regions give more, and the market sells it for chips.",
     "The market buys and sells helium-3 for chips, less its tax. Prices move through the day, so sell when they "
     "climb."},
    {{"chip", "chips", "fichas"},
     "Chips are the market's money. Sell ore, pyrite or helium-3 there to earn them.",
     "Chips are the market's money: buy ore, pyrite and helium-3 with them, or spend them in the Black Market on "
     "weapons and boosts.",
     "Sell ore, pyrite or helium-3 on the market for chips. The pirate hunts on the galaxy map pay chips too, and a "
     "well upgraded drone bay sends drones on trade runs for them.",
     "Chips are what the market pays and takes: sell resources for them, or buy resources with them. Chips themselves "
     "aren't for sale there."},
    {{"credit", "credits", "creditos"},
     "Credits speed up upgrades, builds and repairs, and the store takes them. They come from the Purchases window.",
     "Credits speed up upgrades, builds and repairs, and buy resources, crates and hull parts in the store.",
     "Credits come from the Purchases window: tap your credits and choose to get more.",
     "Credits aren't traded on the market. The store takes them for resources, crates and hull parts."},
    {{"fleet", "fleets", "ship", "ships", "repair", "refit", "fit", "fitting", "hull", "hulls", "flota", "flotas",
      "nave", "naves"},
     "Keep one fleet full before you start another. Tap a ship in the fleet bay to refit it, and repair the fleet "
     "there after a fight.",
     {},
     "Build ships in the fleet bay, then put them in a fleet there. Keep one fleet full before you start another.",
     "Ships aren't sold on the market: build them in the fleet bay. Shipyard Supply in the store sells hull parts for "
     "credits."},
    {{"mine", "mines", "mining", "miner", "miners", "drone", "drones", "minar", "mineria"},
     "Send drones from the drone bay for ore, pyrite and helium-3, and collect them when they're back. The rocks in "
     "the regions pay more, but don't mine alone."},
    {{"tutorial", "training", "pirate", "pirates", "gate", "region", "bronze", "warp", "pirata", "piratas"},
     "Start with the tutorial region on the galaxy map. Its pirates are beatable, and its gate takes you on to "
     "Bronze when you're ready."},
    {{"corp", "corps", "corporation", "corporations", "guild", "alliance", "join", "clan", "corporacion"},
     "Open Corp from the menu to search and apply. Lantern Guild takes in new miners, and Aurora Vanguard is "
     "recruiting."},
    {{"market", "sell", "selling", "buy", "buying", "trade", "trading", "price", "prices", "mercado", "vender",
      "comprar"},
     "The market trades ore, pyrite and helium-3 for chips. Prices move through the day, so sell when they climb."},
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
    "That one is beyond me, I'm afraid. I can help with fleets and repairs, mining, what each resource is for, the "
    "regions and their pirates, corporations, the market, events and bounties.";

/// The words, or runs of words, that tell what a question asks of its topic, in English and Spanish.
struct Asking {
    std::array<std::string_view, 2> words;
    Asked asked;
};

constexpr Asking Askings[] = {
    {{"sell"}, Asked::Trade},      {{"selling"}, Asked::Trade},   {{"sold"}, Asked::Trade},
    {{"buy"}, Asked::Trade},       {{"buying"}, Asked::Trade},    {{"trade"}, Asked::Trade},
    {{"trading"}, Asked::Trade},   {{"market"}, Asked::Trade},    {{"price"}, Asked::Trade},
    {{"prices"}, Asked::Trade},    {{"worth"}, Asked::Trade},     {{"vender"}, Asked::Trade},
    {{"vendo"}, Asked::Trade},     {{"comprar"}, Asked::Trade},   {{"compro"}, Asked::Trade},
    {{"mercado"}, Asked::Trade},   {{"precio"}, Asked::Trade},    {{"do", "with"}, Asked::Use},
    {{"use"}, Asked::Use},         {{"used"}, Asked::Use},        {{"using"}, Asked::Use},
    {{"uses"}, Asked::Use},        {{"spend"}, Asked::Use},       {{"spending"}, Asked::Use},
    {{"good", "for"}, Asked::Use}, {{"why"}, Asked::Use},         {{"sirve"}, Asked::Use},
    {{"sirven"}, Asked::Use},      {{"usar"}, Asked::Use},        {{"uso"}, Asked::Use},
    {{"gastar"}, Asked::Use},      {{"para", "que"}, Asked::Use}, {{"hago", "con"}, Asked::Use},
    {{"get"}, Asked::Get},         {{"getting"}, Asked::Get},     {{"find"}, Asked::Get},
    {{"mine"}, Asked::Get},        {{"mining"}, Asked::Get},      {{"farm"}, Asked::Get},
    {{"earn"}, Asked::Get},        {{"obtain"}, Asked::Get},      {{"gather"}, Asked::Get},
    {{"collect"}, Asked::Get},     {{"where"}, Asked::Get},       {{"build"}, Asked::Get},
    {{"conseguir"}, Asked::Get},   {{"consigo"}, Asked::Get},     {{"obtener"}, Asked::Get},
    {{"obtengo"}, Asked::Get},     {{"encontrar"}, Asked::Get},   {{"encuentro"}, Asked::Get},
    {{"minar"}, Asked::Get},       {{"donde"}, Asked::Get},       {{"construir"}, Asked::Get},
};

/// The letter without its accent, for the accented letters of the languages that players write here.
char32_t WithoutAccent(char32_t letter) {
    constexpr std::pair<std::u32string_view, char32_t> Plain[] = {
        {U"àáâãäå", U'a'}, {U"çć", U'c'},    {U"èéêë", U'e'}, {U"ìíîï", U'i'},
        {U"ñ", U'n'},      {U"òóôõö", U'o'}, {U"ùúûü", U'u'}, {U"ýÿ", U'y'},
    };
    for (const auto& [accented, plain] : Plain) {
        if (accented.find(letter) != std::u32string_view::npos) {
            return plain;
        }
    }
    return letter;
}

/// The words of a line, in lower case and without accents, so that "Corporación" is "corporacion". Letters beyond
/// ASCII count as letters.
std::vector<std::string> WordsOf(std::string_view text) {
    std::vector<std::string> words(1);
    for (const char32_t letter : Utf8::Decode(Utf8::ToLower(text))) {
        const char32_t plain = WithoutAccent(letter);
        // Beyond ASCII, spaces, the Spanish opening marks and general punctuation such as a curly apostrophe part
        // words.
        const bool isLetter = plain < 0x80 ? std::isalnum(static_cast<int>(plain)) != 0
                                           : !Utf8::IsWhiteSpace(plain) && plain != U'¿' && plain != U'¡' &&
                                                 (plain < 0x2000 || plain > 0x206F);
        if (isLetter) {
            Utf8::Append(words.back(), plain);
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    if (words.back().empty()) {
        words.pop_back();
    }
    return words;
}

/// What the asking that begins at that word asks, if one does.
std::optional<Asked> AskingAt(const std::vector<std::string>& words, std::size_t at) {
    for (const Asking& asking : Askings) {
        const std::size_t length = asking.words[1].empty() ? 1 : 2;
        if (at + length <= words.size() && words[at] == asking.words[0] &&
            (length == 1 || words[at + 1] == asking.words[1])) {
            return asking.asked;
        }
    }
    return std::nullopt;
}

/// What the question asks of the topic named at that word: the asking nearest before it, else the first after it.
/// "What is pyrite for?" asks what it is for.
Asked AskedOf(const std::vector<std::string>& words, std::size_t topic) {
    if (topic + 1 < words.size() && words[topic + 1] == "for") {
        return Asked::Use;
    }
    for (std::size_t at = topic; at-- > 0;) {
        if (const std::optional<Asked> asked = AskingAt(words, at)) {
            return *asked;
        }
    }
    for (std::size_t at = topic + 1; at < words.size(); ++at) {
        if (const std::optional<Asked> asked = AskingAt(words, at)) {
            return *asked;
        }
    }
    return words.back() == "for" ? Asked::Use : Asked::About;
}

std::string_view AnswerTo(std::string_view question) {
    const std::vector<std::string> words = WordsOf(question);
    for (const Topic& topic : Topics) {
        for (std::size_t at = 0; at < words.size(); ++at) {
            if (std::ranges::count(topic.words, words[at]) > 0) {
                return topic.To(AskedOf(words, at));
            }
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

/// The residents who are at hand then and may be in the channel with that voice.
std::vector<const Account*> Present(World& world, std::string_view channelId, Voice voice, DateTime at) {
    std::vector<const Account*> present;
    for (const Account& account : world.accounts) {
        if (IsResident(account.Id()) && IsAtHand(account, at) && CanBeIn(account, channelId) && Suits(account, voice)) {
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

/// The last lines of the channel among those said, newest first.
std::vector<const ChatMessage*> Latest(const std::vector<ChatMessage>& said, std::string_view channelId,
                                       std::size_t count) {
    std::vector<const ChatMessage*> latest;
    for (auto line = said.rbegin(); line != said.rend() && latest.size() < count; ++line) {
        if (line->channel_id == channelId) {
            latest.push_back(&*line);
        }
    }
    return latest;
}

bool WritesInSpanish(const Account* speaker) {
    return std::ranges::count(WritesSpanish, speaker->Id()) > 0;
}

/// A few lines that residents at hand at that time say in the channel, after the lines it heard before: the first
/// then, and a reply from another who is still there a little after. Nothing that the channel heard lately is said
/// again, in either language.
std::vector<ChatMessage> TalkAt(World& world, const std::vector<ChatMessage>& before, const std::string& channelId,
                                DateTime at, Random& random) {
    const Place place = PlaceOf(channelId);
    const std::vector<const ChatMessage*> latest = Latest(before, channelId, 12);
    const auto heard = [&](std::string_view text) {
        return !text.empty() &&
               std::ranges::any_of(latest, [&](const ChatMessage* line) { return line->message == text; });
    };
    // One who writes in Spanish says only what they can say in it, and is the one who says it when they are there.
    const auto speakersOf = [&](const Remark& remark) {
        std::vector<const Account*> speakers = Present(world, channelId, remark.voice, at);
        const bool inSpanish = !remark.spanish.empty() && std::ranges::any_of(speakers, WritesInSpanish);
        std::erase_if(speakers, [&](const Account* speaker) { return WritesInSpanish(speaker) != inSpanish; });
        return speakers;
    };
    std::vector<const Remark*> open;
    for (const Remark& remark : Remarks) {
        if (remark.place == place && !heard(remark.text) && !heard(remark.spanish) && !heard(remark.reply) &&
            !speakersOf(remark).empty()) {
            open.push_back(&remark);
        }
    }
    if (open.empty()) {
        return {};
    }
    // One who writes in Spanish speaks up as often as the others do, though few remarks have a Spanish wording.
    const auto saidInSpanish = [&](const Remark* remark) {
        return !remark->spanish.empty() && std::ranges::any_of(speakersOf(*remark), WritesInSpanish);
    };
    if (std::ranges::any_of(open, saidInSpanish) && random.Chance(0.5f)) {
        std::erase_if(open, std::not_fn(saidInSpanish));
    }
    const Remark& remark = *random.Pick(open);
    const Account& speaker = OneOf(speakersOf(remark), latest.empty() ? "" : latest.front()->sender_id, random);
    const bool inSpanish = WritesInSpanish(&speaker) && !remark.spanish.empty();
    std::vector<ChatMessage> talk{
        LineBy(speaker, channelId, std::string(inSpanish ? remark.spanish : remark.text), at, inSpanish ? "ES" : "EN")};
    if (remark.reply.empty()) {
        return talk;
    }
    const DateTime replyAt = at.AddSeconds(random.Range(20.0f, 80.0f));
    std::vector<const Account*> others = Present(world, channelId, remark.replyVoice, replyAt);
    std::erase_if(others, [&](const Account* other) { return other == &speaker || WritesInSpanish(other); });
    if (!others.empty()) {
        talk.push_back(LineBy(*random.Pick(others), channelId, std::string(remark.reply), replyAt));
    }
    return talk;
}

/// The channels that the history fills, with how long it waits between one talk and the next in each, in minutes: the
/// galaxy's is the busiest.
struct Talkative {
    const char* channelId;
    float shortest;
    float longest;
};

constexpr Talkative HistoryChannels[] = {
    {Global, 40, 110},
    {NewPlayers, 60, 150},
    {Vanguard, 50, 140},
    {Alliance, 70, 170},
};

} // namespace

void AddChatHistory(World& world) {
    const DateTime now = DateTime::UtcNow();
    // Each world has a past of its own, made at the time that it is.
    Random random(NameSeed("The residents' chat " + std::to_string(now.Ticks())));
    std::vector<ChatMessage> said;
    for (const auto& [channelId, shortest, longest] : HistoryChannels) {
        std::vector<ChatMessage> heard;
        for (DateTime at = now.AddHours(-HistoryHours).AddMinutes(random.Range(0.0f, longest)); at < now;
             at = at.AddMinutes(random.Range(shortest, longest))) {
            for (ChatMessage& line : TalkAt(world, heard, channelId, at, random)) {
                if (line.dateAdded <= now) {
                    heard.push_back(std::move(line));
                }
            }
        }
        // As many as the channel keeps.
        const std::size_t kept = std::min(heard.size(), LinesKeptPerChannel);
        std::move(heard.end() - static_cast<std::ptrdiff_t>(kept), heard.end(), std::back_inserter(said));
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
    return TalkAt(world, world.chat, channelId, DateTime::UtcNow(), random);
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
    const Remark* remark = FindBy(Remarks, &Remark::spanish, text);
    return remark && !text.empty() && targetLanguage == "EN" ? std::optional<std::string>(remark->text) : std::nullopt;
}

} // namespace Com::Brenmoor::Talvane::Sandbox
